/*
 * Checks how numbers are shortened to a given count of characters, and how doubles become whole
 * numbers.
 */
#include "core/TextFormatter.h"

#include <gtest/gtest.h>

#include "core/Rounding.h"

namespace Brindlecove::Core {
namespace {

TEST(TextFormatterTest, FitsAnAmountIntoItsRoom) {
    // Each case is number, room, text. Spaces take room as well: 1234567 needs nine characters in
    // full, and three leave just "1M".
    const std::tuple<int, int, const char*> cases[] = {
        {0, 1, "0"},         {999, 3, "999"},   {1000, 5, "1 000"},       {1234567, 9, "1 234 567"},
        {1234567, 3, "1M"},  {1500, 4, "1.5K"}, {1000, 4, "1K"},          {1999, 4, "2K"},
        {999999, 4, "999K"}, {12, 1, "1"},      {1234, 1, "K"},           {12250, 5, "12.3K"},
        {100000, 5, "100K"}, {10000, 4, "10K"}, {2147483647, 5, "2.15B"},
    };
    for (const auto& [number, room, text] : cases) EXPECT_EQ(TextFormatter::FormatNumber(number, room), text) << number;
    EXPECT_THROW(TextFormatter::FormatNumber(1, 0), std::invalid_argument);
}

TEST(RoundingTest, TiesGoToEvenAndNothingOverflows) {
    // 2.5 and 3.5 both go to the even neighbour.
    EXPECT_EQ(RoundToInt(2.5), 2);
    EXPECT_EQ(RoundToInt(3.5), 4);
    EXPECT_EQ(TruncateToInt(-2.9), -2);
    // Too large a value stops at the int limit, and NaN becomes 0.
    EXPECT_EQ(RoundToInt(1e30), std::numeric_limits<int>::max());
    EXPECT_EQ(TruncateToInt(std::nan("")), 0);
}

}  // namespace
}  // namespace Brindlecove::Core
