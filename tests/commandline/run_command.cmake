# Runs PROGRAM with ARGUMENTS (joined by "|"; @SCRATCH@ stands for a fresh scratch folder) and checks
# its exit status and that its output (standard output and error together) matches
# EXPECTED_OUTPUT. The scratch folder holds "broken": the embedded data with airports.csv
# broken on its third line.
cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE "${SCRATCH}")
file(MAKE_DIRECTORY "${SCRATCH}/broken")
file(GLOB data_files "${NAVDATA}/*.csv" "${NAVDATA}/*.COF")
file(COPY ${data_files} DESTINATION "${SCRATCH}/broken")
file(WRITE "${SCRATCH}/broken/airports.csv"
  "ident,name,latitude,longitude,elevation_m,country,source\n"
  "KAAA,Alpha Field,47.0,-122.0,100.0,US,faa\n"
  "KBBB,Bravo Field,north,-122.5,50.0,US,faa\n")

string(REPLACE "|" ";" arguments "${ARGUMENTS}")
string(REPLACE "@SCRATCH@" "${SCRATCH}" arguments "${arguments}")
execute_process(COMMAND "${PROGRAM}" ${arguments}
  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT status STREQUAL "${EXPECTED_STATUS}")
  message(FATAL_ERROR "exit status ${status}, expected ${EXPECTED_STATUS}; output:\n${output}")
endif()
if(NOT output MATCHES "${EXPECTED_OUTPUT}")
  message(FATAL_ERROR "output does not match \"${EXPECTED_OUTPUT}\":\n${output}")
endif()
