// The departure, arrival and approach procedures of the module's route file as the pages offer
// them, and the choice of one: its legs go into the GPS module's flight plan in place of the
// procedure chosen before in the same slot.
//
//   for (const ProcedureOption& sid : ListSids("KSEA", "16L")) page.Add(sid.name);
//   ChooseSid(fmc, sids[2].procedure);          // its legs after the origin
//   ChooseSidTransition(fmc, "PANGL");         // the transition's legs after the SID's
//   ChooseApproach(fmc, approaches[0].procedure);  // also the arrival runway and its ILS
//
// Every list is empty without a route file or outside the US; `ProcedureDataProblem` tells the
// pages which of the two it is ("NOT IN DATA BASE" against "NONE").
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "base/fixed_text.h"
#include "core/records.h"
#include "flightplan/procedure_state.h"
#include "navdata/routes/route_file.h"

namespace corvela {

class FMC;

// One procedure or transition as a page lists it.
struct ProcedureOption {
  std::uint32_t index = 0;  // of the procedure (or transition) in the route file
  FixedText<12> name;       // "BANGR9", "ILS16L", "ILS26L-Y", "PANGL"
};

// Whether the module's route file could be read; the pages refuse a procedure without it.
bool HasProcedureData();

// The SIDs of an airport, by name; with a runway only those that serve it.
std::vector<ProcedureOption> ListSids(std::string_view airport, std::string_view runway = {});
// The STARs of an airport, by name; with a runway only those that serve it (a STAR without
// runway transitions serves every runway).
std::vector<ProcedureOption> ListStars(std::string_view airport, std::string_view runway = {});
// The approaches of an airport with their short names (ILS16L, RNV16C, LOC28L; same-named
// approaches told apart by the letter their identifier ends with: ILS26L-Y, ILS26L-Z); with a
// runway only those to it.
std::vector<ProcedureOption> ListApproaches(std::string_view airport, std::string_view runway = {});
// The transitions a pilot chooses after the procedure: the en-route transitions of a SID or a
// STAR, the approach transitions of an approach.
std::vector<ProcedureOption> ListTransitions(std::uint32_t procedure);

// Whether a procedure serves a runway: a runway transition "RW16L" serves 16L, "RW16B" every
// runway 16 (16L, 16C, 16R), "RW16" runway 16; an approach serves its runway; a procedure
// without runway transitions serves every runway.
bool ProcedureServesRunway(std::uint32_t procedure, std::string_view runway);
// The runway ends of the airport (indexes into its runwayEnds) that a procedure serves.
std::vector<std::uint32_t> RunwaysServedBy(std::uint32_t procedure, const AirportRecord& airport);
// The short name of an approach as ListApproaches gives it.
FixedText<12> ApproachDisplayName(std::uint32_t procedure);

ChosenProcedure ChosenIn(FMC& fmc, ProcedureSlot slot);

// Each choice replaces what the FMC inserted for that side of the route (departure: the SID and
// its transition after the origin; arrival: the STAR, its transition, the approach and its
// transition before the destination) with the legs of the choices now made; fixes where two
// parts join, or where the procedure meets the route, go in once. A transition belongs to the
// procedure of its slot: choosing another procedure drops it. False, with the message set
// ("NOT IN DATA BASE", "INVALID ENTRY"), when nothing changed.
bool ChooseSid(FMC& fmc, std::uint32_t procedure);
bool ChooseSidTransition(FMC& fmc, std::uint32_t transition);
bool ChooseStar(FMC& fmc, std::uint32_t procedure);
bool ChooseStarTransition(FMC& fmc, std::uint32_t transition);
// Also makes the approach's runway the arrival runway, with its ILS frequency and course, as
// choosing that runway does.
bool ChooseApproach(FMC& fmc, std::uint32_t procedure);
bool ChooseApproachTransition(FMC& fmc, std::uint32_t transition);

// Takes the procedure of a slot out of the route (with its transition when it is a procedure's
// slot); nothing when the slot is empty.
void ClearProcedure(FMC& fmc, ProcedureSlot slot);

// The departure runway chosen on a page: a SID that does not serve it is taken out (with its
// transition), and a chosen SID's legs are inserted again for that runway's transition.
void ChooseDepartureRunway(FMC& fmc, const RunwayEnd& end);
// The same for a departure runway set otherwise (typed on RTE): the chosen SID is fitted to it.
void FitSidToDepartureRunway(FMC& fmc);
// The arrival runway with its ILS frequency and course; an approach to another runway is taken
// out (with its transition).
void ChooseArrivalRunway(FMC& fmc, const RunwayEnd& end);

// Forgets every choice and what the FMC inserted, without touching the plan: a new route.
void ForgetProcedures(FMC& fmc);

}  // namespace corvela
