#include "base/fixed_text.h"

#include <gtest/gtest.h>

namespace corvela {
namespace {

TEST(FixedText, EveryWriterCutsToTheCapacityAndStaysTerminated) {
  FixedText<5> text;
  text.Set("ABCDEFG");
  EXPECT_EQ(text.view(), "ABCD");
  text.Set("AB");
  text.Append("CDEF");
  EXPECT_EQ(text.view(), "ABCD");
  EXPECT_FALSE(text.AppendChar('E'));
  EXPECT_EQ(text.view(), "ABCD");
  text.Format("%d/%s", 12345, "XY");
  EXPECT_EQ(text.view(), "1234");
  text.RemoveLast();
  EXPECT_EQ(text.view(), "123");
  text.Set("ABCD");
  text.Set(text.view().substr(1, 2));  // a part of itself
  EXPECT_EQ(text.view(), "BC");
  text.Clear();
  EXPECT_TRUE(text.Empty());
  text.RemoveLast();
  EXPECT_TRUE(text.Empty());
}

}  // namespace
}  // namespace corvela
