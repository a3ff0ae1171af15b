// POS INIT: the aircraft's present position, as the last position and as the IRS position.
#include "pages/boeing/boeing_fmc.h"
#include "pages/boeing/boeing_pages.h"
#include "pages/boeing/boeing_rows.h"

namespace corvela {

namespace pages = boeing_pages;
using boeing_rows::kRule;

void BoeingFMC::DrawPosInitPage() {
  pageIndex = 0;
  pageCount = 1;
  title.Set("POS INIT");
  Position present = GetAircraftPosition();
  // The two texts share one buffer each: copy before the next call.
  SetData(Row::L1, LatitudeText(present.latitude));
  SetData(Row::L5, LatitudeText(present.latitude));
  SetData(Row::R1, LongitudeText(present.longitude));
  SetData(Row::R5, LongitudeText(present.longitude));
  SetLabel(Row::R1, "LAST POS");
  SetLabel(Row::R5, "SET IRS POS");
  SetLabel(Row::L6, kRule);
  SetLabel(Row::R6, kRule);
  SetData(Row::L6, "<INDEX");
  SetData(Row::R6, "ROUTE>");
}

}  // namespace corvela
