# Writes the coefficients of a NOAA .COF file (first line: epoch and model name; then
# "n m g h gdot hdot" rows up to a line of nines) as the built-in model's C++ table.
file(STRINGS "${COF}" lines)
list(POP_FRONT lines header)
string(STRIP "${header}" header)
string(REGEX REPLACE "[ \t]+" ";" header_fields "${header}")
list(GET header_fields 0 epoch)
list(GET header_fields 1 name)
set(rows "")
set(count 0)
foreach(line IN LISTS lines)
  if(line MATCHES "^9999")
    break()
  endif()
  string(STRIP "${line}" line)
  string(REGEX REPLACE "[ \t]+" ", " fields "${line}")
  string(APPEND rows "    {${fields}},\n")
  math(EXPR count "${count} + 1")
endforeach()
if(NOT count EQUAL 90)
  message(FATAL_ERROR "${COF}: expected 90 coefficient rows, found ${count}")
endif()
file(WRITE "${OUTPUT}.tmp"
"// Generated from ${COF} by embed_coefficients.cmake; do not edit.
#include \"geomag/magnetic_model.h\"

namespace corvela::geomag {

namespace {
constexpr Coefficient kCoefficients[] = {
${rows}};
}  // namespace

const MagneticModel& MagneticModel::Builtin() {
  static const MagneticModel model(${epoch}, \"${name}\", kCoefficients);
  return model;
}

}  // namespace corvela::geomag
")
file(COPY_FILE "${OUTPUT}.tmp" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.tmp")
