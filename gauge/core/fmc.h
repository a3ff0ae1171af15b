// The flight management computer: the whole state of one FMC and the operations that the gauge,
// the keyboard hook and the update cycle call. AirbusFMC and BoeingFMC derive from it and supply
// the pages.
//
// Fields and virtual operations stand in a fixed order, so the virtual operations are listed as
// the class's shape has them, each with the file that defines it; the other operations are
// grouped by the floor that defines them. Code on one floor calls upwards only through the
// virtual operations: the test gauge_floor_calls checks the objects for any other call up.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "base/colors.h"
#include "base/fixed_text.h"
#include "core/activities.h"
#include "core/records.h"
#include "core/screen_line.h"
#include "core/search_purposes.h"

namespace corvela {

class GpsLinkBase;
class GpsModuleLink;
class RouteAnnotations;
class PredictionState;
class VerticalGuidanceState;

// A runway designation as the published variables carry it, and back
// (navdata/runway_variables.cpp).
double EncodeRunwayDesignation(const char* designation);
FixedText<4> DecodeRunwayDesignation(double code);

using HookHandle = void*;

// What a station ident field holds until the ident of a newly tuned station is learned.
inline constexpr const char* kNoStationIdent = "---";

class FMC {
 public:
  // Called when a GPS answer arrives: the record is an AirportRecord for airport lookups and a
  // NavaidRecord otherwise.
  using CompletionHandler = void (FMC::*)(const void* record);

  virtual ~FMC();
  FMC(const FMC&) = delete;
  FMC& operator=(const FMC&) = delete;

  // The virtual operations, in the order of the class's shape, each run under the file that
  // defines it ("look": each look supplies it, in pages/airbus/ and pages/boeing/). A handler
  // that only one look uses still sits here when it is one of these: the shape fixes the list.
  // core/update_cycle.cpp
  virtual void Update();
  // core/brightness.cpp
  virtual void AdjustBrightness(float delta);
  // core/fmc.cpp
  virtual const char* GetTitle();
  virtual const char* GetScratchpad();
  virtual const char* GetMessage();
  virtual const char* GetDataLineText(int index);
  virtual const char* GetLabelLineText(int index);
  virtual Color GetDataLineDisplayColor(int index);
  virtual Color GetDataLineColor(int index);
  virtual Color GetLabelLineDisplayColor(int index);
  virtual Color GetLabelLineColor(int index);
  virtual Color GetTitleDisplayColor();
  virtual Color GetScratchpadDisplayColor();
  virtual Color GetMessageDisplayColor();
  // core/brightness.cpp
  virtual Color ScaleColor(Color color);
  // look
  virtual bool IsActiveLegLineShown() = 0;
  // core/scratchpad.cpp
  virtual void AppendScratchpadChar(char c);
  // look
  virtual void OnLineSelectKey(int index) = 0;
  virtual void OnClearKey() = 0;
  // core/fmc.cpp, core/keyboard_mode.cpp, core/fmc.cpp, core/presence.cpp
  virtual bool IsClearStateOn();
  virtual void ToggleKeyboardMode();
  virtual bool IsKeyboardMode();
  virtual void PublishPresence(bool on);
  // navdata/ident_search.cpp
  virtual void StartIcaoSearch(const char* ident, SearchKinds kinds);
  virtual void SearchIdent(const char* ident, SearchKinds kinds, SearchPurpose purpose);
  // flightplan/search_dispatch.cpp
  virtual void DispatchSearchResult(SearchPurpose purpose, const char* icao);
  // navdata/departure_arrival.cpp
  virtual void FromAirportEntry();
  virtual void FromAirportCheck();
  virtual void ToAirportEntry();
  virtual void ToAirportDetails();
  virtual bool IsAircraftNear(Position position);
  // flightplan/new_route.cpp
  virtual void CreateRouteFromAirports();
  // navdata/radio_tuning.cpp
  virtual void RefreshRadioIdents();
  // flightplan/flight_plan_export.cpp
  virtual bool ExportFlightPlan();
  // navdata/route_entry_detail.cpp
  virtual void OpenRouteEntryDetail(std::int32_t index);
  // navdata/radio_tuning.cpp
  virtual void ToggleIlsAutoTune();
  virtual void UpdateIlsAutoTune();
  // navdata/runway_variables.cpp
  virtual void PublishDepartureRunway(const RunwayEnd& end);
  virtual void PublishArrivalRunway(const RunwayEnd& end);
  virtual void ClearPublishedRunways();
  virtual void ReadPublishedRunways();
  // core/brightness.cpp
  virtual void ApplyBrightness();
  // look
  virtual void DrawPage() = 0;
  // flightplan/route_cache.cpp
  virtual void RefreshRouteCache();
  // core/fmc.cpp
  virtual void ClearDataLines();
  virtual void ClearLabelLines();
  virtual void ClearScreen();
  // flightplan/waypoint_entry.cpp
  virtual void InsertWaypointEntry(std::uint32_t index);
  virtual void InsertLatLonWaypoint(Position position);
  virtual void InsertWaypointByIcao(const char* icao);
  virtual void RequestBearingDistancePlace(const char* icao);
  virtual void InsertBearingDistanceWaypoint(const char* placeIcao, Position placePosition);
  // flightplan/direct_to.cpp
  virtual void StartDirectToEntry();
  virtual void DirectToRouteWaypoint(std::uint32_t index);
  // flightplan/common_data_page.cpp
  virtual void DrawDataPage();
  // navdata/airport_pages.cpp
  virtual void DrawNavaidInfoPage();
  virtual void DrawAirportInfoPage();
  virtual void DrawAirportRunwaysPage();
  virtual void DrawAirportFrequenciesPage();
  // flightplan/common_data_page.cpp
  virtual void DataPageCommand(std::uint32_t line);
  // navdata/airport_pages.cpp
  virtual void OnAirportInfoPageKey(int index);
  // navdata/geodesy.cpp: three signed 64-bit fixed-point numbers, latitude, longitude, altitude.
  virtual void ConvertPackedPosition(const std::int64_t packed[3], double* latitude,
                                     double* longitude, double* altitudeFeet);

  // ---- core/: log.cpp, fmc.cpp, scratchpad.cpp

  // The debug log: printf-style into a 768-character buffer, sent to the debugger output while
  // enabled. Enabled at load; gauges disable it when they connect.
  static void Log(const char* format, ...) CORVELA_PRINTF_FORMAT(1, 2);
  static void SetLogEnabled(bool enabled);
  static bool IsLogEnabled();

  // Page writing helpers: a page reads like its table.
  void SetData(Row row, const char* text, Color color);
  void SetData(Row row, const char* text);
  void SetLabel(Row row, const char* text, Color color);
  void SetLabel(Row row, const char* text);
  ScreenLine& DataLine(int index) { return dataLines[index]; }
  ScreenLine& LabelLine(int index) { return labelLines[index]; }

  // The erasing keys that clear a message first (Airbus CLR, Boeing DEL): with a message shown
  // it goes; else an empty scratchpad toggles the CLR state; else the scratchpad is erased as
  // asked. True when the scratchpad was erased.
  enum class ScratchpadErase { kLastCharacter, kWhole };
  bool EraseMessageOrScratchpad(ScratchpadErase erase);

  // ---- navdata/: geodesy.cpp. Positions are degrees, distances nautical miles.

  Position GetAircraftPosition();
  static float DistanceNm(Position a, Position b);
  // The angle is the true course negated, in radians (counted from north toward the west).
  static Position ProjectPosition(Position start, double distanceNm, double angle);
  // Each returns a buffer of its own that the next call of the same operation overwrites.
  static const char* LatitudeFileText(double degrees);
  static const char* LongitudeFileText(double degrees);
  static const char* LatitudeText(double degrees);
  static const char* LongitudeText(double degrees);

  // ---- navdata/ident_search.cpp: one match of the search in progress resolved a frame, the
  // step of activity 5 (the update cycle reaches it through the GPS link's StepIdentSearch).
  void ResolveNextMatch();

  // ---- navdata/airport_pages.cpp

  // Completion handlers of the data page lookups.
  void CompleteNavaidInfo(const void* record);
  void CompleteAirportInfo(const void* record);
  // Rows of a list page: half the line count, less one.
  int ListRows() const;
  // L6 back to the DATA page on the navaid, runway and frequency pages of both looks.
  void OnReturnToDataKey(int index);

  // ---- navdata/radio_tuning.cpp

  // Completion handlers of tuning by ident.
  void CompleteNavTuning(const void* record);
  void CompleteAdfTuning(const void* record);
  // The binary-coded decimals the simulator's radio key events take (one decimal digit per four
  // bits), and the two ADF receivers tuned by frequency in kHz.
  static std::uint16_t NavFrequencyCode(double mhz);
  static std::uint16_t AdfShortCode(double khz);
  static std::uint32_t AdfLongCode(double khz);
  void TuneAdf1(double khz);
  void TuneAdf2(double khz);

  // ---- flightplan/common_data_page.cpp: the DATA page's commands, shared by both looks' page
  // tables.
  void OnDataPageKey(int index);

  // ---- The state, fields in their fixed order.
  bool keyboardMode = false;
  HookHandle keyboardHook = nullptr;
  // The link to the GPS module. The FMC owns it through the base that the update cycle drives;
  // gpsLink is the same object as the navigation data floor sees it. AttachGpsModuleLink
  // (navdata) sets both.
  std::unique_ptr<GpsLinkBase> ownedGpsLink;
  GpsModuleLink* gpsLink = nullptr;
  Activity activity = Activity::kNone;
  SearchPurpose searchPurpose = SearchPurpose::kNone;
  AirportRecord departureAirport;
  AirportRecord arrivalAirport;
  AirportRecord lookedUpAirport;
  NavaidRecord lookedUpNavaid;
  FixedText<10> departureRunway;
  FixedText<10> arrivalRunway;
  std::uint32_t routeListMinimum = 0;
  std::uint32_t detailListFirst = 0;
  std::uint32_t multiplesFirst = 0;
  IdentMatch identMatches[kMaxIdentMatches];
  std::uint32_t matchCount = 0;
  std::uint32_t matchBeingResolved = 0;
  std::int32_t insertionIndex = 0;
  std::int32_t pbdBearing = 0;
  float pbdDistance = 0;
  std::uint32_t detailRouteEntry = 0;
  FixedText<10> nav1Ident;
  FixedText<10> nav2Ident;
  FixedText<10> adf1Ident;
  FixedText<10> adf2Ident;
  bool arrivalEntryFollows = false;
  FixedText<10> turnPointName;
  FixedText<50> title;
  FixedText<50> scratchpad;
  FixedText<50> message;
  FixedText<2> fieldSeparator;
  float brightness = 1.0f;
  Color titleColor = 0;
  Color titleDisplayColor = 0;
  Color scratchpadColor = 0;
  Color scratchpadDisplayColor = 0;
  Color messageColor = 0;
  Color messageDisplayColor = 0;
  std::unique_ptr<ScreenLine[]> dataLines;
  std::unique_ptr<ScreenLine[]> labelLines;
  std::unique_ptr<RouteWaypoint[]> waypoints;
  std::uint32_t waypointCount = 0;
  std::uint32_t capacity = 0;
  std::uint32_t lineCount = kLineCount;
  std::int32_t currentPage = 9;
  std::int32_t previousPage = 0;
  bool planActive = false;
  double lastRefreshTime = 0;
  FixedText<10> fromIdent;
  FixedText<10> toIdent;
  FixedText<10> lastDepartureIdent;
  FixedText<10> lastArrivalIdent;
  std::int32_t cruiseAltitude = 33000;  // feet
  // Once the pilot has entered a cruise altitude it is the FMC's: the route cache writes it into
  // the simulator's plan instead of taking the plan's cruising altitude.
  bool cruiseAltitudeEntered = false;
  std::int32_t costIndex = 50;
  std::int32_t transitionAltitude = 18000;  // feet
  FixedText<50> flightNumber;
  float activeWaypointDistance = 0;  // nautical miles
  float remainingDistance = 0;       // nautical miles
  float ilsFrequency = 0;            // MHz
  std::int32_t ilsCourse = -1;       // degrees, -1 when none
  bool ilsTuned = false;
  bool ilsArmed = false;
  bool deleteArmed = false;
  CompletionHandler completionHandler = nullptr;
  // What the FMC knows of its route beyond the GPS module's plan (the airway and constraints of
  // the waypoints it inserted); made by the flight plan floor at first use.
  std::shared_ptr<RouteAnnotations> routeAnnotations;
  // The predictions along the route and what they were computed from; made by the flight plan
  // floor at first use.
  std::shared_ptr<PredictionState> predictionState;
  // The altitude the FMC last selected on the autopilot and whether the descent has begun; made
  // by the flight plan floor at first use.
  std::shared_ptr<VerticalGuidanceState> verticalGuidance;

 protected:
  // ---- core/: fmc.cpp, update_cycle.cpp, keyboard_mode.cpp

  // The look's constructor runs this first, then fills in what the look sets.
  FMC();
  // Gives the look its line arrays: data and label lines, lineCount of each.
  void AllocateLines();
  // One step of the activity in progress; each frame, after the page is drawn.
  void StepActivity();
  void AwaitNavaidAnswer();
  void AwaitAirportAnswer();
  void AwaitBearingDistancePlace();
  // Activity 5: the ident search is on the navigation data floor, reached through the link.
  void StepIdentSearch();
  // When this FMC is the keyboard target, it no longer is; run as it goes away.
  void ForgetKeyboardTarget();

  // ---- flightplan/: waypoint_entry.cpp, direct_to.cpp, common_data_page.cpp

  // Parts of a waypoint entry on a flight-plan line.
  void EnterLatLon(const char* latitudeField, const char* longitudeField);
  void EnterPlaceBearingDistance(const char* place, const char* bearing, const char* distance);
  std::optional<double> ReadCoordinate(const char* field, double maxDegrees, char negative);
  // Whether a waypoint of the route cache, as of the last refresh, has this ident.
  bool RouteHasIdent(std::string_view ident) const;
  void DirectToNewWaypoint(const char* icao);
  void LookUpAirport(const char* ident);
};

}  // namespace corvela
