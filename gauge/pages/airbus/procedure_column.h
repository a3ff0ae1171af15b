// The right column of the departure's and the arrival's route entry detail page: the SIDs of the
// departure runway, or the STARs of the arrival, then the chosen one's transitions; on the
// arrival the approach that the runway chose above them. Each row says what its key does.
#pragma once

#include <cstdint>
#include <vector>

#include "base/colors.h"
#include "base/fixed_text.h"

namespace corvela {

class FMC;
struct RunwayEnd;

struct ProcedureRow {
  const char* label = nullptr;  // drawn above the row; null for none
  FixedText<24> text;
  Color color = kCyan;
  // What the row's key does with `index` (a procedure or transition of the route file); null
  // for nothing.
  void (*act)(FMC& fmc, std::uint32_t index) = nullptr;
  std::uint32_t index = 0;
};

std::vector<ProcedureRow> DepartureProcedureColumn(FMC& fmc);
std::vector<ProcedureRow> ArrivalProcedureColumn(FMC& fmc);

// The arrival runway, and the approach to it that the page chooses with it: an ILS, else a
// localizer, else an RNAV approach; none when the runway has none of these.
void ChooseArrivalRunwayAndApproach(FMC& fmc, const RunwayEnd& end);

}  // namespace corvela
