#include "panel/string_elements.h"

#include <cstring>
#include <string_view>
#include <utility>

#include "base/fixed_text.h"
#include "core/bottom_line.h"
#include "core/fmc.h"
#include "pages/airbus/airbus_fmc.h"
#include "pages/boeing/boeing_fmc.h"
#include "panel/gauge_lifecycle.h"
#include "panel/highlight_band.h"

namespace corvela::elements {

namespace {

constexpr const char* kForwardArrowGlyph = "\xE1";  // in the arrow font
constexpr const char* kBackArrowGlyph = "\xE2";

void SetText(StringElement& element, std::string_view text) {
  std::size_t length = std::min(text.size(), static_cast<std::size_t>(kElementTextSize - 1));
  std::memcpy(element.text, text.data(), length);
  element.text[length] = '\0';
}

void AskForRedraw(StringElement& element) {
  element.element.imageFlags &= ~kElementOnScreen;
}

void Show(StringElement& element, const char* text, Color color) {
  SetText(element, text);
  element.foreground = color;
  AskForRedraw(element);
}

// With no FMC (the other look's last window has closed) the screen is dark: no stale screen
// over keys that now go to the simulator.
void ShowNothing(StringElement& element) {
  if (element.text[0] == '\0') return;
  SetText(element, "");
  AskForRedraw(element);
}

void SetHidden(StringElement& element, bool hidden) {
  if (hidden) {
    element.element.imageFlags |= kElementHidden;
  } else {
    element.element.imageFlags &= ~kElementHidden;
  }
}

// Elements whose colour is their own follow the brightness.
Color OwnColorScaled(FMC& fmc, const StringElement& element) {
  return fmc.ScaleColor(element.initialColor);
}

template <int Index>
std::int32_t CORVELA_HOSTCALL DataLineCallback(StringElement* element) {
  FMC* fmc = CurrentFmc();
  if (fmc == nullptr) {
    ShowNothing(*element);
    return 0;
  }
  if constexpr (Index == 0) {
    bool highlighted = fmc->IsActiveLegLineShown();
    SetHidden(*element, highlighted);
    if (highlighted) return 0;
  }
  Show(*element, fmc->GetDataLineText(Index), fmc->GetDataLineDisplayColor(Index));
  return 0;
}

template <int Index>
std::int32_t CORVELA_HOSTCALL LabelLineCallback(StringElement* element) {
  FMC* fmc = CurrentFmc();
  if (fmc == nullptr) {
    ShowNothing(*element);
    return 0;
  }
  Show(*element, fmc->GetLabelLineText(Index), fmc->GetLabelLineDisplayColor(Index));
  return 0;
}

template <int Index>
std::int32_t CORVELA_HOSTCALL CentreLineCallback(StringElement* element) {
  auto* boeing = dynamic_cast<BoeingFMC*>(CurrentFmc());
  if (boeing == nullptr) {
    ShowNothing(*element);
    return 0;
  }
  Show(*element, boeing->GetCentreLineText(Index), boeing->GetDataLineDisplayColor(Index));
  return 0;
}

template <template <int> class Callback, int... Indexes>
StringCallback Pick(int index, std::integer_sequence<int, Indexes...>) {
  static constexpr StringCallback kCallbacks[] = {Callback<Indexes>::value...};
  return kCallbacks[index];
}

template <int I>
struct DataLineOf {
  static constexpr StringCallback value = DataLineCallback<I>;
};
template <int I>
struct LabelLineOf {
  static constexpr StringCallback value = LabelLineCallback<I>;
};
template <int I>
struct CentreLineOf {
  static constexpr StringCallback value = CentreLineCallback<I>;
};

}  // namespace

StringCallback DataLine(int index) {
  return Pick<DataLineOf>(index, std::make_integer_sequence<int, kLineCount>());
}
StringCallback LabelLine(int index) {
  return Pick<LabelLineOf>(index, std::make_integer_sequence<int, kLineCount>());
}
StringCallback CentreLine(int index) {
  return Pick<CentreLineOf>(index, std::make_integer_sequence<int, kCentreLineCount>());
}

std::int32_t CORVELA_HOSTCALL Title(StringElement* element) {
  FMC* fmc = CurrentFmc();
  if (fmc == nullptr) {
    ShowNothing(*element);
    return 0;
  }
  Show(*element, fmc->GetTitle(), fmc->GetTitleDisplayColor());
  return 0;
}

std::int32_t CORVELA_HOSTCALL KeyboardIndicator(StringElement* element) {
  FMC* fmc = CurrentFmc();
  if (fmc == nullptr) {
    ShowNothing(*element);
    return 0;
  }
  SetText(*element, fmc->IsKeyboardMode() ? "K" : "");
  return 0;
}

std::int32_t CORVELA_HOSTCALL BottomLine(StringElement* element) {
  FMC* fmc = CurrentFmc();
  if (fmc == nullptr) {
    ShowNothing(*element);
    return 0;
  }
  corvela::BottomLine bottom = ComposeBottomLine(*fmc, ClearStateText());
  Show(*element, bottom.text, bottom.displayColor);
  return 0;
}

// A space when scrolling is not possible, so the arrow takes no room and needs no hiding.
std::int32_t CORVELA_HOSTCALL ForwardArrow(StringElement* element) {
  auto* airbus = dynamic_cast<AirbusFMC*>(CurrentFmc());
  if (airbus == nullptr) {
    ShowNothing(*element);
    return 0;
  }
  Show(*element, airbus->CanScrollForward() ? kForwardArrowGlyph : " ",
       OwnColorScaled(*airbus, *element));
  return 0;
}

std::int32_t CORVELA_HOSTCALL BackArrow(StringElement* element) {
  auto* airbus = dynamic_cast<AirbusFMC*>(CurrentFmc());
  if (airbus == nullptr) {
    ShowNothing(*element);
    return 0;
  }
  Show(*element, airbus->CanScrollBack() ? kBackArrowGlyph : " ",
       OwnColorScaled(*airbus, *element));
  return 0;
}

std::int32_t CORVELA_HOSTCALL PageNumber(StringElement* element) {
  auto* boeing = dynamic_cast<BoeingFMC*>(CurrentFmc());
  if (boeing == nullptr) {
    ShowNothing(*element);
    return 0;
  }
  FixedText<kElementTextSize> number;
  number.Format("%u/%u", boeing->PageIndex() + 1, boeing->PageCount());
  Show(*element, number.c_str(), OwnColorScaled(*boeing, *element));
  return 0;
}

// Keeps its dark colour on the band; only shown while the active leg is highlighted.
std::int32_t CORVELA_HOSTCALL HighlightedLine(StringElement* element) {
  RememberHighlightedLine(element);
  FMC* fmc = CurrentFmc();
  if (fmc == nullptr) {
    ShowNothing(*element);
    SetHidden(*element, true);
    return 0;
  }
  SetText(*element, fmc->GetDataLineText(0));
  SetHidden(*element, !fmc->IsActiveLegLineShown());
  AskForRedraw(*element);
  return 0;
}

}  // namespace corvela::elements
