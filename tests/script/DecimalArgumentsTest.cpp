/*
 * Runs decimalInteger over a table of texts and expects either the exact 64-bit value or nothing,
 * with no partial reading of a text that only starts well.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "script/DecimalArguments.h"

namespace skerrowin {
namespace {

TEST(DecimalArguments, TakeOneSignAndDigitsWithinSixtyFourBits) {
    constexpr auto max = std::numeric_limits<std::int64_t>::max();
    constexpr auto min = std::numeric_limits<std::int64_t>::min();
    // The two limits are not symmetric: 9223372036854775808 is refused as a positive number but
    // accepted with a minus sign. Reading the digits as a positive value and negating it
    // afterwards would therefore lose the lowest number.
    const std::vector<std::pair<std::string, std::optional<std::int64_t>>> cases{
        {"0", 0},
        {"+16", 16},
        {"-1", -1},
        {"007", 7},
        {"9223372036854775807", max},
        {"-9223372036854775808", min},
        {"9223372036854775808", std::nullopt},
        {"-9223372036854775809", std::nullopt},
        {"99999999999999999999999", std::nullopt},
        {"", std::nullopt},
        {"+", std::nullopt},
        {"-", std::nullopt},
        {"+-1", std::nullopt},
        {"--1", std::nullopt},
        {" 1", std::nullopt},
        {"1 ", std::nullopt},
        {"1.0", std::nullopt},
        {"1e3", std::nullopt},
        {"0x10", std::nullopt},
        {"١", std::nullopt},  // an Arabic-Indic digit is no ASCII digit
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(decimalInteger(text), expected) << '"' << text << '"';
}

}  // namespace
}  // namespace skerrowin
