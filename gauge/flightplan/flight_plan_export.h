// The route written as a flight-plan file of the simulator (AceXML, ".pln").
#pragma once

#include <string>

#include "core/records.h"

namespace corvela {

class FMC;

// The name of the simulator's folder inside the documents folder; null when the simulator's
// language library does not give one.
const char* GetSimDocumentsFolderName(const char* documentsPath);

// Whether a title typed by the pilot can be a file name in the folder: no path separator, no
// "..", no drive colon, no character a Windows file name may not hold.
bool IsSafeFileTitle(std::string_view title);

// The document itself, lines ending in CR LF.
std::string FlightPlanDocument(const FMC& fmc);

}  // namespace corvela
