// Numbers typed into the scratchpad: the leading number as "%d" and "%lf" read it, without the
// values those conversions let through (overflow, NaN, infinity).
#include "core/number_entry.h"

#include <gtest/gtest.h>

namespace corvela {
namespace {

TEST(NumberText, WholeNumbersAreTheLeadingNumberOfTheText) {
  struct Case {
    const char* text;
    std::optional<std::int32_t> value;
  };
  const Case cases[] = {
      {"350", 350},
      {"  350", 350},
      {"+35", 35},
      {"-350", -350},
      {"35000FT", 35000},
      {"12.7", 12},
      {"", std::nullopt},
      {"FL350", std::nullopt},
      {"-", std::nullopt},
      {"+-5", std::nullopt},
      {"99999999999", std::nullopt},
      {"2147483647", 2147483647},
  };
  for (const Case& c : cases) EXPECT_EQ(LeadingWholeNumber(c.text), c.value) << c.text;
}

TEST(NumberText, DecimalNumbersRefuseNanInfinityAndOverflow) {
  struct Case {
    const char* text;
    std::optional<double> value;
  };
  const Case cases[] = {
      {"108", 108.0},        {"110.35", 110.35},    {" .5", 0.5},          {"117.95MHZ", 117.95},
      {"NAN", std::nullopt}, {"nan", std::nullopt}, {"inf", std::nullopt}, {"1e999", std::nullopt},
      {"ILS", std::nullopt}, {"", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(LeadingDecimalNumber(c.text), c.value) << c.text;
}

}  // namespace
}  // namespace corvela
