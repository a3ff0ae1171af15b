// The Airbus MCDU look: white labels over green data, the MENU page first. Its pages are the rows
// of the table in airbus_page_table.cpp, one file each (init_page.cpp, flight_plan_page.cpp, ...).
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/fmc.h"
#include "pages/airbus/procedure_column.h"

namespace corvela {

class AirbusFMC : public FMC {
 public:
  AirbusFMC();
  ~AirbusFMC() override;

  bool IsActiveLegLineShown() override;
  void OnLineSelectKey(int index) override;
  void OnClearKey() override;
  void CreateRouteFromAirports() override;
  void OpenRouteEntryDetail(std::int32_t index) override;
  void DrawPage() override;
  void ClearLabelLines() override;
  void DrawDataPage() override;
  void DrawNavaidInfoPage() override;
  void DrawAirportInfoPage() override;
  void DrawAirportRunwaysPage() override;
  void DrawAirportFrequenciesPage() override;

  virtual void DrawInitPage();
  virtual void DrawFlightPlanPage();
  virtual void DrawDirectToPage();
  virtual void DrawMultiplesPage();
  virtual void DrawWaypointDetailPage();

  // Pages of the table without a virtual operation of their own.
  void DrawMenuPage();
  void DrawRadioNavPage();
  void OnMenuPageKey(int index);
  void OnInitPageKey(int index);
  void OnFlightPlanPageKey(int index);
  void OnDirectToPageKey(int index);
  void OnRadioNavPageKey(int index);
  void OnMultiplesPageKey(int index);
  void OnWaypointDetailPageKey(int index);

  // Page keys of the Airbus panel.
  void OnInitKey();
  void OnDirToKey();
  void OnFlightPlanKey();
  void OnRadNavKey();
  void OnDataKey();
  void OnMenuKey();
  void OnAirportKey();
  void OnScrollUpKey();
  void OnScrollDownKey();

  // Read every frame by the gauge's scroll arrows.
  bool CanScrollForward();
  bool CanScrollBack();

  std::uint32_t routeListFirst = 0;  // first route entry shown on F-PLN and DIR TO
  // The airway taken on an intermediate entry's detail page (R1 VIA), waiting for its exit (R2).
  FixedText<20> detailAirway;

 private:
  // The list a scroll key moves on the current page: its first index shown, the number of
  // entries, the rows shown and the lowest first index.
  struct ScrollList {
    std::uint32_t* first;
    std::uint32_t count;
    std::uint32_t rows;
    std::uint32_t lowest;
  };
  // Which route entry the detail page shows.
  enum class RouteEnd { kNone, kDeparture, kArrival, kIntermediate };

  std::optional<ScrollList> CurrentScrollList();
  RouteEnd DetailRouteEnd() const;
  // The departure or arrival airport the detail page lists; null for any other entry.
  AirportRecord* DetailAirport();

  void DrawFromTo();
  void EnterCruiseLevel();
  void EnterFromTo();
  void DrawRouteRow(int row, std::uint32_t entry, std::uint32_t active);
  void EnterVorFrequencyOrIdent(std::uint32_t event, FixedText<10>& ident, SearchPurpose purpose);
  void EnterVorCourse(std::uint32_t event);
  void EnterAdfFrequencyOrIdent(void (FMC::*tune)(double), FixedText<10>& ident,
                                SearchPurpose purpose);
  void DrawMatchRow(int row, const IdentMatch& match);
  void DrawIntermediateDetail(const RouteWaypoint& entry);
  void DrawRunwayEnds(const AirportRecord& airport);
  // The departure's SIDs or the arrival's STARs, on the right of the runways.
  std::vector<ProcedureRow> DetailProcedureColumn();
  void DrawProcedureColumn(const std::vector<ProcedureRow>& rows);
  void OnProcedureColumnKey(int row);
  void DrawAirwayEntry();
  void OnAirwayEntryKey(int index);
};

}  // namespace corvela
