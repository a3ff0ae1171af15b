// The IcaoSearch family: kinds, then the entered ident; the match count reads at once; a match
// is selected by index and read as its key.
#include <array>

#include "gps/property_handlers.h"

namespace corvela::sim {

namespace {

void StartCursor(GpsState& state, Property, std::string_view kindLetters) {
  state.search.StartCursor(kindLetters);
}

void EnterChar(GpsState& state, Property, std::string_view ident) {
  state.search.EnterIdent(state.database(), ident);
}

double MatchedIcaosNumber(const GpsState& state, Property) {
  return static_cast<double>(state.search.MatchCount());
}

void MatchedIcao(GpsState& state, Property, double index) {
  state.search.SelectMatch(index);
}

std::optional<std::string> CurrentIcao(const GpsState& state, Property) {
  return state.search.CurrentKey();
}

const std::array kRows = {
    PropertyRow{Property::kIcaoSearchStartCursor, {.writeText = StartCursor}},
    PropertyRow{Property::kIcaoSearchEnterChar, {.writeText = EnterChar}},
    PropertyRow{Property::kIcaoSearchMatchedIcaosNumber, {.readNumber = MatchedIcaosNumber}},
    PropertyRow{Property::kIcaoSearchMatchedIcao, {.writeNumber = MatchedIcao}},
    PropertyRow{Property::kIcaoSearchCurrentIcao, {.readText = CurrentIcao}},
};

}  // namespace

std::span<const PropertyRow> IcaoSearchPropertyRows() {
  return kRows;
}

}  // namespace corvela::sim
