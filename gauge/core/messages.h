// The messages the FMC shows on its message line.
#pragma once

namespace corvela::messages {

inline constexpr const char* kFormatError = "FORMAT ERROR";
inline constexpr const char* kNotFound = "NOT FOUND";
inline constexpr const char* kInvalidEntry = "INVALID ENTRY";
inline constexpr const char* kEntryOutOfRange = "ENTRY OUT OF RANGE";
inline constexpr const char* kNotInDatabase = "NOT IN DATABASE";
// An airway or procedure the module's route file does not hold (or no route file).
inline constexpr const char* kNotInDataBase = "NOT IN DATA BASE";
inline constexpr const char* kEnterIdent = "ENTER IDENT";
inline constexpr const char* kEnterIcao = "ENTER ICAO";
inline constexpr const char* kInop = "INOP";
inline constexpr const char* kDepartureNotFound = "DEP NOT FOUND";
inline constexpr const char* kArrivalNotFound = "ARR NOT FOUND";
inline constexpr const char* kCheckPosition = "CHECK POSITION";
inline constexpr const char* kEnterIlsFrequency = "ENTER ILS FREQ";
inline constexpr const char* kNoRoute = "NO ROUTE";
inline constexpr const char* kFlightPlanExported = "FPLN EXPORTED";
inline constexpr const char* kExportFailed = "EXPORT FAILED";
inline constexpr const char* kSelectDesiredSystem = "SELECT DESIRED SYSTEM";
// The predicted fuel at the destination is below the reserve: the B737's and the Airbus's words.
inline constexpr const char* kInsufficientFuel = "INSUFFICIENT FUEL";
inline constexpr const char* kDestEfobBelowMin = "DEST EFOB BELOW MIN";

}  // namespace corvela::messages
