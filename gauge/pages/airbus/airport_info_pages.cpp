// The navaid information (3), airport information (4), runways (5) and frequencies (6) pages in
// the Airbus colours; what they show is shared (navdata/airport_pages.cpp).
#include <initializer_list>

#include "pages/airbus/airbus_fmc.h"

namespace corvela {

namespace {

void Colour(ScreenLine* lines, std::initializer_list<Row> rows, Color color) {
  for (Row row : rows) lines[LineIndex(row)].color = color;
}

}  // namespace

void AirbusFMC::DrawNavaidInfoPage() {
  FMC::DrawNavaidInfoPage();
  Colour(labelLines.get(), {Row::L1, Row::L4, Row::R4}, kWhite);
  Colour(dataLines.get(), {Row::L1, Row::L4, Row::R4}, kCyan);
  Colour(dataLines.get(), {Row::L6}, kWhite);
}

void AirbusFMC::DrawAirportInfoPage() {
  FMC::DrawAirportInfoPage();
  Colour(labelLines.get(), {Row::L1, Row::L4, Row::R4}, kWhite);
  Colour(dataLines.get(), {Row::L1, Row::L4, Row::R4}, kCyan);
  Colour(dataLines.get(), {Row::L5, Row::R5, Row::L6}, kWhite);
}

void AirbusFMC::DrawAirportRunwaysPage() {
  FMC::DrawAirportRunwaysPage();
  for (int row = 0; row < ListRows(); ++row) {
    labelLines[row + 1].color = kCyan;
    dataLines[row].color = kCyan;
    dataLines[row + 6].color = kCyan;
  }
  Colour(dataLines.get(), {Row::L6}, kWhite);
}

void AirbusFMC::DrawAirportFrequenciesPage() {
  FMC::DrawAirportFrequenciesPage();
  for (int row = 0; row < ListRows(); ++row) {
    dataLines[row].color = kCyan;
    dataLines[row + 6].color = kCyan;
  }
  Colour(dataLines.get(), {Row::L6}, kWhite);
}

}  // namespace corvela
