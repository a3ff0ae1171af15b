# corvela-sim.exe, the Windows build of the stand-in: the script front end over the same host,
# GPS module, world and navigation data, loading Corvela.dll with the system's loader. Plan files
# (pugixml), pictures and the window (SDL2) and the terminal (ncurses) need libraries that have no
# mingw-w64 build among the system's packages: left out, see windows/left_out.cpp.
add_subdirectory(navdb)

# CLI11 and nlohmann-json are header-only: the build machine's headers serve, through a folder
# that holds them alone (its whole include folder would hide the Windows system headers).
set(host_headers "${CMAKE_CURRENT_BINARY_DIR}/host-headers")
foreach(header IN ITEMS CLI/CLI.hpp nlohmann/json.hpp)
  string(MAKE_C_IDENTIFIER "${header}" variable)
  find_path(corvela_${variable}_dir "${header}" PATHS /usr/include NO_CMAKE_FIND_ROOT_PATH
            NO_DEFAULT_PATH)
  if(NOT corvela_${variable}_dir)
    message(FATAL_ERROR "${header} not found: run scripts/setup")
  endif()
  get_filename_component(folder "${header}" DIRECTORY)
  file(MAKE_DIRECTORY "${host_headers}")
  file(CREATE_LINK "${corvela_${variable}_dir}/${folder}" "${host_headers}/${folder}" SYMBOLIC)
endforeach()

file(GLOB sim_sources CONFIGURE_DEPENDS
  "${CMAKE_CURRENT_SOURCE_DIR}/session.cpp"
  "${CMAKE_CURRENT_SOURCE_DIR}/host/*.cpp"
  "${CMAKE_CURRENT_SOURCE_DIR}/gps/*.cpp"
  "${CMAKE_CURRENT_SOURCE_DIR}/world/*.cpp")
list(FILTER sim_sources EXCLUDE REGEX "_posix\\.cpp$")
list(FILTER sim_sources EXCLUDE REGEX "/world/pln_file\\.cpp$")
foreach(frontend IN ITEMS script screen_json screen_text navdb_query flight_commands flight_log_commands
                         radio_readout)
  list(APPEND sim_sources "${CMAKE_CURRENT_SOURCE_DIR}/frontends/${frontend}.cpp")
endforeach()

add_executable(corvela-sim ${sim_sources} windows/left_out.cpp windows/main.cpp)
target_include_directories(corvela-sim PRIVATE "${CMAKE_CURRENT_SOURCE_DIR}" "${host_headers}")
target_link_libraries(corvela-sim PRIVATE corvela_gauge_headers corvela_navdb
  corvela_performance_profile gdi32 user32 shell32)
target_compile_definitions(corvela-sim PRIVATE CORVELA_VERSION="${PROJECT_VERSION}")
# One file that runs in any Windows process, beside the module it loads by default.
target_link_options(corvela-sim PRIVATE -static)
set_target_properties(corvela-sim PROPERTIES RUNTIME_OUTPUT_DIRECTORY "$<TARGET_FILE_DIR:Corvela>")
add_dependencies(corvela-sim Corvela corvela_route_file)

# For the tests under Wine: a simulator's language library, string resources and no code.
enable_language(RC)
add_library(Language SHARED "${PROJECT_SOURCE_DIR}/tests/windows/fixtures/language.rc")
set_target_properties(Language PROPERTIES PREFIX "" LINKER_LANGUAGE C
  RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/test-fixtures")
target_link_options(Language PRIVATE -nostdlib -Wl,--entry=0)
