// The ICAO search as the gauge drives it: kinds, then the ident, then the count, then each
// match by index.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "gps/gps_fixture.h"

namespace corvela::sim::testing {
namespace {

std::vector<std::string> Search(GpsModuleEmulation& gps, std::string_view kinds,
                                std::string_view ident) {
  GpsClient client(gps);
  client.SetText("IcaoSearchStartCursor", kinds);
  client.SetText("IcaoSearchEnterChar", ident);
  std::vector<std::string> keys;
  const int count = static_cast<int>(client.Number("IcaoSearchMatchedIcaosNumber"));
  for (int i = 0; i < count; ++i) {
    client.SetNumber("IcaoSearchMatchedIcao", i);
    keys.push_back(client.Text("IcaoSearchCurrentIcao").value_or("<null>"));
  }
  return keys;
}

struct SearchCase {
  std::string kinds;
  std::string ident;
  std::vector<std::string> keys;
};

void PrintTo(const SearchCase& c, std::ostream* out) {
  *out << '"' << c.kinds << "\" \"" << c.ident << '"';
}

class IcaoSearchCases : public ::testing::TestWithParam<SearchCase> {};

TEST_P(IcaoSearchCases, FindsTheKeysInKeyOrder) {
  GpsModuleEmulation gps(GpsWorld(), 2);
  EXPECT_EQ(Search(gps, GetParam().kinds, GetParam().ident), GetParam().keys);
}

INSTANTIATE_TEST_SUITE_P(
    GpsIcaoSearch, IcaoSearchCases,
    ::testing::Values(
        // Equal idents across kinds, in key order: the kind letter, then the region.
        SearchCase{
            "AVNW",
            "ABC",
            {"A      ABC  ", "NK1    ABC  ", "VK1    ABC  ", "VK2    ABC  ", "WK1    ABC  "}},
        SearchCase{"VNW", "ABC", {"NK1    ABC  ", "VK1    ABC  ", "VK2    ABC  ", "WK1    ABC  "}},
        // The kinds filter.
        SearchCase{"V", "ABC", {"VK1    ABC  ", "VK2    ABC  "}},
        SearchCase{"N", "ABC", {"NK1    ABC  "}}, SearchCase{"A", "ABC", {"A      ABC  "}},
        SearchCase{"A", "KAAA", {"A      KAAA "}},
        // No equal ident: the cursor rests on the first ident after the entered one.
        SearchCase{"W", "ABCD", {"WK1    ABCDE"}}, SearchCase{"V", "AB", {"VK1    ABC  "}},
        SearchCase{"V", "ABD", {"VK1    SEA  "}}, SearchCase{"A", "B", {"A      KAAA "}},
        // ...which need not begin with the entered text.
        SearchCase{"VNW", "ABCDF", {"VK1    SEA  "}},
        // Nothing sorts after it.
        SearchCase{"AVNW", "ZZZ", {}}, SearchCase{"W", "ABCDF", {}},
        // Letters that are no kind find nothing.
        SearchCase{"X", "ABC", {}}));

TEST(GpsIcaoSearch, CountReadsRightAfterTheTwoWritesAndANewSearchReplacesTheOld) {
  GpsModuleEmulation gps(GpsWorld(), 5);
  GpsClient client(gps);
  client.SetText("IcaoSearchStartCursor", "V");
  client.SetText("IcaoSearchEnterChar", "ABC");
  EXPECT_EQ(client.Number("IcaoSearchMatchedIcaosNumber"), 2);
  client.SetText("IcaoSearchStartCursor", "N");
  EXPECT_EQ(client.Number("IcaoSearchMatchedIcaosNumber"), 0) << "a new cursor has no match yet";
  client.SetText("IcaoSearchEnterChar", "ABC");
  EXPECT_EQ(client.Number("IcaoSearchMatchedIcaosNumber"), 1);
}

TEST(GpsIcaoSearch, AnIndexOutsideTheMatchesReadsAnEmptyKey) {
  GpsModuleEmulation gps(GpsWorld(), 2);
  GpsClient client(gps);
  client.SetText("IcaoSearchStartCursor", "V");
  client.SetText("IcaoSearchEnterChar", "ABC");
  for (double index : {2.0, -1.0, 1e30}) {
    client.SetNumber("IcaoSearchMatchedIcao", index);
    EXPECT_EQ(client.Text("IcaoSearchCurrentIcao"), "") << index;
  }
  client.SetNumber("IcaoSearchMatchedIcao", 1.9);  // truncated, as the gauge's indexes are
  EXPECT_EQ(client.Text("IcaoSearchCurrentIcao"), "VK2    ABC  ");
}

TEST(GpsIcaoSearch, KeysAreTwelveCharactersWithTheIdentFromIndexSeven) {
  GpsModuleEmulation gps(GpsWorld(), 2);
  for (const std::string& key : Search(gps, "AVNW", "ABC")) {
    ASSERT_EQ(key.size(), 12u) << key;
    EXPECT_EQ(key.substr(7, 3), "ABC") << key;
  }
}

}  // namespace
}  // namespace corvela::sim::testing
