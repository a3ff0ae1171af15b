#include "pages/airbus/procedure_column.h"

#include "core/fmc.h"
#include "core/messages.h"
#include "flightplan/procedure_choice.h"
#include "navdata/route_data.h"

namespace corvela {

namespace {

using routes::ApproachType;

// The approaches a chosen arrival runway brings with it, best first.
constexpr ApproachType kApproachPreference[] = {ApproachType::kIls, ApproachType::kLoc,
                                                ApproachType::kRnav, ApproachType::kRnavRnp};

void ShowNotInDataBase(FMC& fmc, std::uint32_t) {
  fmc.message.Set(messages::kNotInDataBase);
}

template <bool (*Chooser)(FMC&, std::uint32_t)>
void Choose(FMC& fmc, std::uint32_t index) {
  Chooser(fmc, index);
}

template <ProcedureSlot Slot>
void Clear(FMC& fmc, std::uint32_t) {
  ClearProcedure(fmc, Slot);
}

// A side of the route: its procedures and their transitions, and how their keys choose. The
// key of the chosen one takes it out again, so that another can be chosen.
struct ProcedureSide {
  const char* label;
  ProcedureSlot slot;
  ProcedureSlot transitionSlot;
  void (*choose)(FMC&, std::uint32_t);
  void (*chooseTransition)(FMC&, std::uint32_t);
  void (*clear)(FMC&, std::uint32_t);
  void (*clearTransition)(FMC&, std::uint32_t);
};

constexpr ProcedureSide kDepartureSide = {"SIDS",
                                          ProcedureSlot::kSid,
                                          ProcedureSlot::kSidTransition,
                                          Choose<ChooseSid>,
                                          Choose<ChooseSidTransition>,
                                          Clear<ProcedureSlot::kSid>,
                                          Clear<ProcedureSlot::kSidTransition>};
constexpr ProcedureSide kArrivalSide = {"STARS",
                                        ProcedureSlot::kStar,
                                        ProcedureSlot::kStarTransition,
                                        Choose<ChooseStar>,
                                        Choose<ChooseStarTransition>,
                                        Clear<ProcedureSlot::kStar>,
                                        Clear<ProcedureSlot::kStarTransition>};

// A choice offered in cyan with the arrow of a right-column prompt; the one chosen in green.
ProcedureRow OptionRow(const ProcedureOption& option, bool chosen) {
  ProcedureRow row;
  row.index = option.index;
  row.color = chosen ? kGreen : kCyan;
  if (chosen) {
    row.text.Set(option.name.view());
  } else {
    row.text.Format("%s>", option.name.c_str());
  }
  return row;
}

void LabelFirst(std::vector<ProcedureRow>& rows, std::size_t from, const char* label) {
  if (from < rows.size()) rows[from].label = label;
}

void AppendTransitions(FMC& fmc, const ProcedureSide& side, std::uint32_t procedure,
                       std::vector<ProcedureRow>& rows) {
  const ChosenProcedure transition = ChosenIn(fmc, side.transitionSlot);
  const std::size_t first = rows.size();
  for (const ProcedureOption& option : ListTransitions(procedure)) {
    const bool chosen = transition.chosen && transition.index == option.index;
    ProcedureRow row = OptionRow(option, chosen);
    row.act = chosen ? side.clearTransition : side.chooseTransition;
    rows.push_back(row);
  }
  LabelFirst(rows, first, "TRANS");
}

// Without the route file the first row asks for one and is told "NOT IN DATA BASE"; with it, an
// airport without procedures (outside the US) says "NONE". Once one is chosen it stands alone
// with its transitions under it.
void AppendProcedures(FMC& fmc, const ProcedureSide& side,
                      const std::vector<ProcedureOption>& options,
                      std::vector<ProcedureRow>& rows) {
  const std::size_t first = rows.size();
  if (!HasProcedureData()) {
    ProcedureRow ask;
    ask.act = ShowNotInDataBase;
    rows.push_back(ask);
    LabelFirst(rows, first, side.label);
    return;
  }
  const ChosenProcedure chosen = ChosenIn(fmc, side.slot);
  for (const ProcedureOption& option : options) {
    if (chosen.chosen && option.index != chosen.index) continue;
    ProcedureRow row = OptionRow(option, chosen.chosen);
    row.act = chosen.chosen ? side.clear : side.choose;
    rows.push_back(row);
  }
  if (rows.size() == first) {
    ProcedureRow none;
    none.text.Set("NONE");
    rows.push_back(none);
  }
  LabelFirst(rows, first, side.label);
  if (chosen.chosen) AppendTransitions(fmc, side, chosen.index, rows);
}

bool IsApproachOfType(std::uint32_t procedure, ApproachType type) {
  const routes::RouteFile* file = RouteData();
  return file != nullptr && procedure < file->procedureCount() &&
         file->procedure(procedure).approachType == type;
}

}  // namespace

std::vector<ProcedureRow> DepartureProcedureColumn(FMC& fmc) {
  std::vector<ProcedureRow> rows;
  AppendProcedures(fmc, kDepartureSide,
                   ListSids(fmc.departureAirport.ident.view(), fmc.departureRunway.view()), rows);
  return rows;
}

std::vector<ProcedureRow> ArrivalProcedureColumn(FMC& fmc) {
  std::vector<ProcedureRow> rows;
  const ChosenProcedure approach = ChosenIn(fmc, ProcedureSlot::kApproach);
  if (approach.chosen) {
    ProcedureRow row;
    row.label = "APPR";
    row.text.Set(approach.name.view());
    row.color = kGreen;
    rows.push_back(row);
  }
  AppendProcedures(fmc, kArrivalSide,
                   ListStars(fmc.arrivalAirport.ident.view(), fmc.arrivalRunway.view()), rows);
  return rows;
}

void ChooseArrivalRunwayAndApproach(FMC& fmc, const RunwayEnd& end) {
  ChooseArrivalRunway(fmc, end);
  const ChosenProcedure before = ChosenIn(fmc, ProcedureSlot::kApproach);
  const std::vector<ProcedureOption> approaches =
      ListApproaches(fmc.arrivalAirport.ident.view(), end.designation.view());
  for (ApproachType type : kApproachPreference) {
    for (const ProcedureOption& option : approaches) {
      if (!IsApproachOfType(option.index, type)) continue;
      // The same approach again keeps its transition.
      if (!(before.chosen && before.index == option.index)) ChooseApproach(fmc, option.index);
      return;
    }
  }
}

}  // namespace corvela
