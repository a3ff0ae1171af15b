#include "pages/boeing/dep_arr_lists.h"

#include <algorithm>

#include "core/fmc.h"
#include "core/messages.h"
#include "flightplan/procedure_choice.h"

namespace corvela {

namespace {

constexpr const char* kChosenMark = "<ACT>";

bool IsRouteAirport(const FMC& fmc, const AirportRecord& airport) {
  return airport.loaded && airport.ident == fmc.lookedUpAirport.ident.view();
}

std::uint32_t RunwayEndCount(const AirportRecord& airport) {
  return std::min<std::uint32_t>(airport.runwayEndCount, kMaxRunwayEnds);
}

void ShowNotInDataBase(FMC& fmc, const DepArrEntry&) {
  fmc.message.Set(messages::kNotInDataBase);
}

template <bool (*Chooser)(FMC&, std::uint32_t)>
void Choose(FMC& fmc, const DepArrEntry& entry) {
  Chooser(fmc, entry.index);
}

template <ProcedureSlot Slot>
void Clear(FMC& fmc, const DepArrEntry&) {
  ClearProcedure(fmc, Slot);
}

void ChooseDeparture(FMC& fmc, const DepArrEntry& entry) {
  if (entry.index < RunwayEndCount(fmc.departureAirport)) {
    ChooseDepartureRunway(fmc, fmc.departureAirport.runwayEnds[entry.index]);
  }
}

void ChooseArrival(FMC& fmc, const DepArrEntry& entry) {
  if (entry.index < RunwayEndCount(fmc.arrivalAirport)) {
    ChooseArrivalRunway(fmc, fmc.arrivalAirport.runwayEnds[entry.index]);
  }
}

// Left-column rows: the name, "<ACT>" after the chosen one.
DepArrEntry NamedEntry(const ProcedureOption& option, bool chosen) {
  DepArrEntry entry;
  entry.text.Set(option.name.view());
  if (chosen) {
    entry.text.Append(" ");
    entry.text.Append(kChosenMark);
  }
  entry.index = option.index;
  return entry;
}

// Right-column rows: "<ACT>" before the chosen one, a blank before the others.
DepArrEntry MarkedEntry(std::string_view name, bool chosen, std::uint32_t index) {
  DepArrEntry entry;
  entry.text.Format("%s %.*s", chosen ? kChosenMark : "", static_cast<int>(name.size()),
                    name.data());
  entry.index = index;
  return entry;
}

void LabelFirst(std::vector<DepArrEntry>& entries, std::size_t from, const char* label) {
  if (from < entries.size()) entries[from].label = label;
}

// What a procedure slot and its transition slot list, and how their keys choose.
struct ProcedureColumn {
  const char* label;
  ProcedureSlot slot;
  ProcedureSlot transitionSlot;
  void (*choose)(FMC&, const DepArrEntry&);
  void (*chooseTransition)(FMC&, const DepArrEntry&);
  void (*clear)(FMC&, const DepArrEntry&);
  void (*clearTransition)(FMC&, const DepArrEntry&);
};

constexpr ProcedureColumn kSidColumn = {"SIDS",
                                        ProcedureSlot::kSid,
                                        ProcedureSlot::kSidTransition,
                                        Choose<ChooseSid>,
                                        Choose<ChooseSidTransition>,
                                        Clear<ProcedureSlot::kSid>,
                                        Clear<ProcedureSlot::kSidTransition>};
constexpr ProcedureColumn kStarColumn = {"STARS",
                                         ProcedureSlot::kStar,
                                         ProcedureSlot::kStarTransition,
                                         Choose<ChooseStar>,
                                         Choose<ChooseStarTransition>,
                                         Clear<ProcedureSlot::kStar>,
                                         Clear<ProcedureSlot::kStarTransition>};
constexpr ProcedureColumn kApproachColumn = {"APPROACHES",
                                             ProcedureSlot::kApproach,
                                             ProcedureSlot::kApproachTransition,
                                             Choose<ChooseApproach>,
                                             Choose<ChooseApproachTransition>,
                                             Clear<ProcedureSlot::kApproach>,
                                             Clear<ProcedureSlot::kApproachTransition>};

// The transitions of the chosen procedure, "TRANS" above the first; the chosen one's key takes
// it out again.
void AppendTransitions(FMC& fmc, const ProcedureColumn& column, bool markRight,
                       std::vector<DepArrEntry>& entries) {
  const ChosenProcedure procedure = ChosenIn(fmc, column.slot);
  const ChosenProcedure transition = ChosenIn(fmc, column.transitionSlot);
  const std::size_t first = entries.size();
  for (const ProcedureOption& option : ListTransitions(procedure.index)) {
    const bool chosen = transition.chosen && transition.index == option.index;
    DepArrEntry entry = markRight ? MarkedEntry(option.name.view(), chosen, option.index)
                                  : NamedEntry(option, chosen);
    entry.act = chosen ? column.clearTransition : column.chooseTransition;
    entries.push_back(entry);
  }
  LabelFirst(entries, first, "TRANS");
}

// SIDs or STARs: all of them (narrowed to a runway), or the chosen one and its transitions.
std::vector<DepArrEntry> ProcedureList(FMC& fmc, const ProcedureColumn& column,
                                       const std::vector<ProcedureOption>& options, bool forRoute) {
  std::vector<DepArrEntry> entries;
  if (!HasProcedureData()) {
    DepArrEntry entry;
    entry.act = ShowNotInDataBase;
    entries.push_back(entry);
  }
  const ChosenProcedure chosen = forRoute ? ChosenIn(fmc, column.slot) : ChosenProcedure{};
  for (const ProcedureOption& option : options) {
    if (chosen.chosen && option.index != chosen.index) continue;
    DepArrEntry entry = NamedEntry(option, chosen.chosen);
    if (forRoute) entry.act = chosen.chosen ? column.clear : column.choose;
    entries.push_back(entry);
  }
  if (entries.empty()) {
    DepArrEntry none;
    none.text.Set("NONE");
    entries.push_back(none);
  }
  LabelFirst(entries, 0, column.label);
  if (chosen.chosen) AppendTransitions(fmc, column, false, entries);
  return entries;
}

std::string_view RunwayFilter(bool forRoute, const FixedText<10>& runway) {
  return forRoute ? runway.view() : std::string_view{};
}

}  // namespace

DepArrColumns DepartureColumns(FMC& fmc) {
  DepArrColumns columns;
  const AirportRecord& airport = fmc.lookedUpAirport;
  const bool forRoute = IsRouteAirport(fmc, fmc.departureAirport);
  columns.left = ProcedureList(
      fmc, kSidColumn, ListSids(airport.ident.view(), RunwayFilter(forRoute, fmc.departureRunway)),
      forRoute);
  const ChosenProcedure sid = forRoute ? ChosenIn(fmc, ProcedureSlot::kSid) : ChosenProcedure{};
  for (std::uint32_t j = 0; j < RunwayEndCount(airport); ++j) {
    const RunwayEnd& end = airport.runwayEnds[j];
    // A chosen SID narrows the runways to those it serves.
    if (sid.chosen && !ProcedureServesRunway(sid.index, end.designation.view())) continue;
    DepArrEntry entry =
        MarkedEntry(end.designation.view(), end.designation == fmc.departureRunway.view(), j);
    if (forRoute) entry.act = ChooseDeparture;
    columns.right.push_back(entry);
  }
  LabelFirst(columns.right, 0, "RUNWAYS");
  return columns;
}

DepArrColumns ArrivalColumns(FMC& fmc) {
  DepArrColumns columns;
  const AirportRecord& airport = fmc.lookedUpAirport;
  const bool forRoute = IsRouteAirport(fmc, fmc.arrivalAirport);
  columns.left = ProcedureList(fmc, kStarColumn, ListStars(airport.ident.view()), forRoute);
  const ChosenProcedure approach =
      forRoute ? ChosenIn(fmc, ProcedureSlot::kApproach) : ChosenProcedure{};
  const std::vector<ProcedureOption> approaches = ListApproaches(airport.ident.view());
  for (const ProcedureOption& option : approaches) {
    const bool chosen = approach.chosen && approach.index == option.index;
    DepArrEntry entry = MarkedEntry(option.name.view(), chosen, option.index);
    if (forRoute) entry.act = chosen ? kApproachColumn.clear : kApproachColumn.choose;
    columns.right.push_back(entry);
    if (chosen) AppendTransitions(fmc, kApproachColumn, true, columns.right);
  }
  LabelFirst(columns.right, 0, "APPROACHES");
  // Then the runways no approach leads to.
  const std::size_t firstRunway = columns.right.size();
  for (std::uint32_t j = 0; j < RunwayEndCount(airport); ++j) {
    const RunwayEnd& end = airport.runwayEnds[j];
    const bool served = std::any_of(approaches.begin(), approaches.end(), [&](const auto& option) {
      return ProcedureServesRunway(option.index, end.designation.view());
    });
    if (served) continue;
    DepArrEntry entry =
        MarkedEntry(end.designation.view(), end.designation == fmc.arrivalRunway.view(), j);
    if (forRoute) entry.act = ChooseArrival;
    columns.right.push_back(entry);
  }
  LabelFirst(columns.right, firstRunway, "RUNWAYS");
  return columns;
}

}  // namespace corvela
