#include "panel/mouse_handlers.h"

#include <array>
#include <utility>

#include "core/fmc.h"
#include "pages/airbus/airbus_fmc.h"
#include "pages/boeing/boeing_fmc.h"
#include "panel/gauge_lifecycle.h"

namespace corvela::mouse {

namespace {

constexpr std::int32_t kHandled = 1;
constexpr float kBrightnessStep = 0.04f;

template <typename Look>
Look* CurrentLook() {
  return dynamic_cast<Look*>(CurrentFmc());
}

void ClearKey(FMC& fmc) {
  fmc.OnClearKey();
}
void DeleteKey(FMC& fmc) {
  if (auto* boeing = dynamic_cast<BoeingFMC*>(&fmc)) boeing->OnDeleteKey();
}

constexpr KeyCell Char(char c) {
  return {c, nullptr};
}

// Letter cells: A-Z row by row, then four special cells.
constexpr std::array<KeyCell, 30> LetterArea(KeyCell c26, KeyCell c27, KeyCell c28, KeyCell c29) {
  std::array<KeyCell, 30> cells{};
  for (int i = 0; i < 26; ++i) cells[i] = Char(static_cast<char>('A' + i));
  cells[26] = c26;
  cells[27] = c27;
  cells[28] = c28;
  cells[29] = c29;
  return cells;
}

const std::array<KeyCell, 30> kAirbusLetters =
    LetterArea(Char('-'), Char('+'), Char(' '), KeyCell{0, ClearKey});
const std::array<KeyCell, 30> kBoeingLetters =
    LetterArea(Char(' '), KeyCell{0, DeleteKey}, Char('/'), KeyCell{0, ClearKey});

constexpr std::array<KeyCell, 12> kAirbusDigits = {Char('1'), Char('2'), Char('3'), Char('4'),
                                                   Char('5'), Char('6'), Char('7'), Char('8'),
                                                   Char('9'), Char('.'), Char('0'), Char('/')};
constexpr std::array<KeyCell, 12> kBoeingDigits = {Char('1'), Char('2'), Char('3'), Char('4'),
                                                   Char('5'), Char('6'), Char('7'), Char('8'),
                                                   Char('9'), Char('.'), Char('0'), Char('-')};

int ClampCell(int cell, int count) {
  return cell < 0 ? 0 : (cell >= count ? count - 1 : cell);
}

void PressCell(const KeyCell& cell) {
  FMC* fmc = CurrentFmc();
  if (fmc == nullptr) return;
  if (cell.operation != nullptr) {
    cell.operation(*fmc);
  } else {
    fmc->AppendScratchpadChar(cell.character);
  }
}

template <typename Look, void (Look::*Key)()>
std::int32_t PageKey() {
  if (Look* look = CurrentLook<Look>()) (look->*Key)();
  return kHandled;
}

template <int Index>
std::int32_t CORVELA_HOSTCALL LineSelectHandler(const PixelPoint*, const MouseAreaRecord*) {
  if (FMC* fmc = CurrentFmc()) fmc->OnLineSelectKey(Index);
  return kHandled;
}

template <int... I>
constexpr std::array<Handler, sizeof...(I)> LineSelectHandlers(std::integer_sequence<int, I...>) {
  return {LineSelectHandler<I>...};
}

constexpr auto kLineSelectHandlers = LineSelectHandlers(std::make_integer_sequence<int, 12>());

}  // namespace

// Row and column are each kept inside the area, so a click on its right or bottom edge takes
// the last cell of its row or column rather than the first cell of the next row.
int GridCell(PixelPoint point, std::int32_t width, std::int32_t height, int rows, int columns) {
  int row = ClampCell(rows * point.y / height, rows);
  int column = ClampCell(columns * point.x / width, columns);
  return columns * row + column;
}

int LetterCell(PixelPoint point, std::int32_t width, std::int32_t height) {
  return GridCell(point, width, height, 6, 5);
}

int DigitCell(PixelPoint point, std::int32_t width, std::int32_t height) {
  return GridCell(point, width, height, 4, 3);
}

const KeyCell& AirbusLetterCell(int cell) {
  return kAirbusLetters[ClampCell(cell, 30)];
}
const KeyCell& BoeingLetterCell(int cell) {
  return kBoeingLetters[ClampCell(cell, 30)];
}
const KeyCell& AirbusDigitCell(int cell) {
  return kAirbusDigits[ClampCell(cell, 12)];
}
const KeyCell& BoeingDigitCell(int cell) {
  return kBoeingDigits[ClampCell(cell, 12)];
}

Handler LineSelect(int index) {
  return kLineSelectHandlers[index];
}

std::int32_t CORVELA_HOSTCALL BrightnessDown(const PixelPoint*, const MouseAreaRecord*) {
  if (FMC* fmc = CurrentFmc()) fmc->AdjustBrightness(-kBrightnessStep);
  return kHandled;
}

std::int32_t CORVELA_HOSTCALL BrightnessUp(const PixelPoint*, const MouseAreaRecord*) {
  if (FMC* fmc = CurrentFmc()) fmc->AdjustBrightness(kBrightnessStep);
  return kHandled;
}

std::int32_t CORVELA_HOSTCALL KeyboardMode(const PixelPoint*, const MouseAreaRecord*) {
  if (FMC* fmc = CurrentFmc()) fmc->ToggleKeyboardMode();
  return kHandled;
}

#define CORVELA_KEYBOARD_AREA(name, cellOf, cellTable)                                       \
  std::int32_t CORVELA_HOSTCALL name(const PixelPoint* point, const MouseAreaRecord* area) { \
    PressCell(cellTable(cellOf(*point, static_cast<std::int32_t>(area->width),               \
                               static_cast<std::int32_t>(area->height))));                   \
    return kHandled;                                                                         \
  }
CORVELA_KEYBOARD_AREA(AirbusLetters, LetterCell, AirbusLetterCell)
CORVELA_KEYBOARD_AREA(AirbusDigits, DigitCell, AirbusDigitCell)
CORVELA_KEYBOARD_AREA(BoeingLetters, LetterCell, BoeingLetterCell)
CORVELA_KEYBOARD_AREA(BoeingDigits, DigitCell, BoeingDigitCell)
#undef CORVELA_KEYBOARD_AREA

#define CORVELA_PAGE_KEY(name, Look, key)                                         \
  std::int32_t CORVELA_HOSTCALL name(const PixelPoint*, const MouseAreaRecord*) { \
    return PageKey<Look, &Look::key>();                                           \
  }
CORVELA_PAGE_KEY(AirbusInit, AirbusFMC, OnInitKey)
CORVELA_PAGE_KEY(AirbusDirTo, AirbusFMC, OnDirToKey)
CORVELA_PAGE_KEY(AirbusFlightPlan, AirbusFMC, OnFlightPlanKey)
CORVELA_PAGE_KEY(AirbusRadNav, AirbusFMC, OnRadNavKey)
CORVELA_PAGE_KEY(AirbusData, AirbusFMC, OnDataKey)
CORVELA_PAGE_KEY(AirbusMenu, AirbusFMC, OnMenuKey)
CORVELA_PAGE_KEY(AirbusAirport, AirbusFMC, OnAirportKey)
CORVELA_PAGE_KEY(AirbusScrollUp, AirbusFMC, OnScrollUpKey)
CORVELA_PAGE_KEY(AirbusScrollDown, AirbusFMC, OnScrollDownKey)
CORVELA_PAGE_KEY(BoeingInitRef, BoeingFMC, OnInitRefKey)
CORVELA_PAGE_KEY(BoeingMenu, BoeingFMC, OnMenuKey)
CORVELA_PAGE_KEY(BoeingRoute, BoeingFMC, OnRouteKey)
CORVELA_PAGE_KEY(BoeingLegs, BoeingFMC, OnLegsKey)
CORVELA_PAGE_KEY(BoeingDepArr, BoeingFMC, OnDepArrKey)
CORVELA_PAGE_KEY(BoeingProgress, BoeingFMC, OnProgressKey)
CORVELA_PAGE_KEY(BoeingPrevPage, BoeingFMC, OnPrevPageKey)
CORVELA_PAGE_KEY(BoeingNextPage, BoeingFMC, OnNextPageKey)
#undef CORVELA_PAGE_KEY

}  // namespace corvela::mouse
