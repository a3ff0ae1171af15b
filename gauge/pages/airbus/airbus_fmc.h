// The Airbus MCDU look: white labels over green data, the MENU page first. Its pages are the rows
// of the table in airbus_page_table.cpp, one file each (init_page.cpp, flight_plan_page.cpp, ...).
#pragma once

#include <cstdint>

#include "core/fmc.h"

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
};

}  // namespace corvela
