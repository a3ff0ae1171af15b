// The Boeing 737 CDU look: light green lines, centre lines, page families with a page number. Its
// pages are the rows of the table in boeing_page_table.cpp, one file each (route_page.cpp, ...).
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "core/field_entries.h"
#include "core/fmc.h"
#include "pages/boeing/route_list_rows.h"

namespace corvela {

class BoeingFMC : public FMC {
 public:
  BoeingFMC();
  ~BoeingFMC() override;

  void Update() override;
  bool IsActiveLegLineShown() override;
  void OnLineSelectKey(int index) override;
  void OnClearKey() override;
  void FromAirportEntry() override;
  void DrawPage() override;
  void ClearDataLines() override;
  void ClearLabelLines() override;
  void ClearScreen() override;
  void InsertWaypointByIcao(const char* icao) override;
  void DrawDataPage() override;
  void DrawAirportRunwaysPage() override;
  void DrawAirportFrequenciesPage() override;
  void DataPageCommand(std::uint32_t line) override;
  void OnAirportInfoPageKey(int index) override;

  virtual void OnDeleteKey();
  virtual void OnInitRefKey();
  virtual void OnMenuKey();
  virtual void OnRouteKey();
  virtual void OnLegsKey();
  virtual void OnPrevPageKey();
  virtual void OnNextPageKey();
  virtual void OnDepArrKey();
  virtual void OnProgressKey();
  virtual void DrawInitRefIndexPage();
  virtual void DrawIdentPage();
  virtual void DrawPosInitPage();
  virtual void DrawRoutePage();
  virtual void DrawPerfInitPage();
  virtual void DrawLegsPage();
  virtual void DrawProgressPage();
  virtual void DrawSelectWaypointPage();
  virtual void DrawDepArrIndexPage();
  virtual void DrawDepArrPage();
  virtual void OnRoutePageKey(int index);
  virtual void OnSelectWaypointKey(int index);
  virtual void OnPerfInitKey(int index);
  virtual void OnLegsPageKey(int index);
  virtual void OnDepArrPageKey(int index);

  // Keys of the pages of the table without a virtual operation of their own.
  void OnIndexOrRouteKey(int index);  // POS INIT and PROGRESS
  void OnDepArrIndexPageKey(int index);
  // TAKEOFF REF and APPROACH REF, reached from INIT/REF INDEX.
  void DrawTakeoffRefPage();
  void OnTakeoffRefKey(int index);
  void DrawApproachRefPage();
  void OnApproachRefKey(int index);

  std::uint32_t PageIndex() const { return pageIndex; }
  std::uint32_t PageCount() const { return pageCount; }

  // Shown in the middle of data row i, in the display colour of data line i.
  const char* GetCentreLineText(int index) const { return centreLines[index].text.c_str(); }
  ScreenLine& CentreLine(int index) { return centreLines[index]; }

  std::unique_ptr<ScreenLine[]> centreLines;
  std::uint32_t pageIndex = 0;
  std::uint32_t pageCount = 0;
  std::int32_t savedPage = 0;
  std::uint32_t savedPageIndex = 0;
  std::uint32_t pendingCopyIndex = 0;
  // TAKEOFF REF and APPROACH REF: the flaps chosen and the weights entered, in pounds; a weight
  // of 0 is the simulator's gross weight.
  std::int32_t takeoffFlaps = 5;
  double takeoffWeightLb = 0;
  std::int32_t landingFlaps = 30;
  double landingWeightLb = 0;
  // An airway typed on the VIA of the RTE row after the last entry, waiting for its exit fix,
  // and the route it was typed on: its origin, destination and the last entry before it.
  FixedText<20> heldAirway;
  struct HeldAirwayRoute {
    FixedText<50> origin;
    FixedText<50> from;
    Position fromPosition;
    FixedText<50> destination;
  } heldAirwayRoute;

 private:
  // Right rows R1-R6 are line indexes 6-11.
  static constexpr int kRightRows = kLineCount / 2;

  // A family's page count can shrink under the shown page (the route flown or edited).
  void KeepPageIndexInFamily() {
    if (pageIndex >= pageCount) pageIndex = pageCount - 1;
  }
  // The GPS module's active waypoint index; 0 when it reads as no index.
  std::uint32_t ActiveWaypointIndex();
  void OpenRouteFrame();

  void DrawRouteFrame();
  void DrawRouteList();
  void OnRouteFrameKey(Row row);
  void OnRouteListKey(Row row);
  void EnterDepartureRunway();
  void SaveRoute();
  std::vector<RouteListRow> RouteRows() const;
  void EnterBeforeEntry(std::uint32_t entry);
  // The VIA column: an airway into a listed row, or held on the row after the last one; the
  // TO column of an airway row: its exit changed, or its fixes deleted. The held airway's exit
  // fix goes on the TO key of its row.
  void EnterRouteVia(const RouteListRow& row);
  void EnterRouteTo(const RouteListRow& row);
  void HoldRouteAirway();
  bool EnterHeldAirwayExit();
  bool DrawHeldAirway(int row);
  // A held airway belongs to the route it was typed on: a new route (another plan, another
  // origin or destination) or another last entry drops it.
  HeldAirwayRoute CurrentHeldAirwayRoute() const;
  void ForgetHeldAirwayOfOtherRoute();

  void DrawLegInto(std::uint32_t i, int row, bool active, bool planMode);
  void CloseUpTo(std::uint32_t entry, std::uint32_t active);
  void StepMapCentre();

  void DrawMatch(const IdentMatch& match, int row);
  void ReturnFromSelectWaypoint();

  void EnterPositive(std::int32_t& field, bool altitude);
  void EnterWithinLimits(std::int32_t& field, FieldEntry<std::int32_t> entry);

  void ShowRunways(const AirportRecord& airport, std::int32_t page);
  void LookUpOtherAirport(CompletionHandler completion);
  // The completion of LookUpOtherAirport: the airport's DEPARTURES or ARRIVALS page.
  template <std::int32_t Page>
  void CompleteRunwayListAirport(const void* record);
  void OnRunwayListKey(Row row);

  void EnterIlsFrequency();
  void EnterIlsCourse();
};

}  // namespace corvela
