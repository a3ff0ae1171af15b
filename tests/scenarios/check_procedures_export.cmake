# The plan that airbus_procedures.txt exported: the SID's fixes from the runway, the airway's fix
# with its airway, the STAR's and the approach's fixes in order, down to the runway.
file(READ "${PLAN}" text)
set(expected
  "<DeparturePosition>16L</DeparturePosition>"
  "<ATCWaypoint id=\"KSEA\">"
  "<ATCWaypoint id=\"(932)\">"
  "<ATCWaypoint id=\"CAVOB\">"
  "<ATCWaypoint id=\"HAROB\">"
  "<ATCWaypoint id=\"ERAVE\">"
  "<ATCWaypoint id=\"EASON\">"
  "<ATCAirway>Q1</ATCAirway>"
  "<ATCWaypoint id=\"TMBRS\">"
  "<ATCWaypoint id=\"FLOWR\">"
  "<ATCWaypoint id=\"SCAPO\">"
  "<ATCWaypoint id=\"RW10R\">"
  "<ATCWaypoint id=\"KPDX\">")
set(from 0)
foreach(piece IN LISTS expected)
  string(SUBSTRING "${text}" ${from} -1 rest)
  string(FIND "${rest}" "${piece}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${PLAN}: ${piece} missing or out of order")
  endif()
  math(EXPR from "${from} + ${at}")
endforeach()
