/*
 * These tests feed text and values to the JSON helpers and compare the exact wording of each
 * complaint, so a changed message fails here. FaultOf turns the parser's two-way result into one
 * string that the case table can compare.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <variant>

#include "platform/json/JsonReading.h"

namespace {

// The variant holds either the parsed value or a fault as a string; "" stands for a successful
// parse.
std::string FaultOf(std::string_view text) {
    const auto read = platform::ParseJson(text);
    return std::holds_alternative<std::string>(read) ? std::get<std::string>(read) : "";
}

// A place is where an editor shows the byte the parser stopped at, lines and columns from 1.
TEST(JsonReading, ATextThatIsNoJsonIsNamedWithThePlaceItStops) {
    const struct {
        std::string text;
        std::string fault;
    } cases[] = {
        {"", "empty"},
        {"{\"a\": [1,", "cut short at line 1, column 10"},
        {"  ", "cut short at line 1, column 3"},
        {"{\n  \"a\": ,\n}", "not JSON at line 2, column 8"},
        {"{}\n\nx", "not JSON at line 3, column 1"},
        {"[1e400]", "a number too large to read"},
        {"{\"a\": 1}", ""},
    };
    // In the second case the text has 9 characters, so the end is reported one past them, at
    // column 10.
    for (const auto& c : cases) EXPECT_EQ(FaultOf(c.text), c.fault) << c.text;
}

TEST(JsonReading, MembersAreNamedInSingleQuotesAndCutShortWhenLong) {
    EXPECT_EQ(platform::MemberName("ads.fillSeconds"), "'ads.fillSeconds'");
    EXPECT_EQ(platform::MemberName(std::string(100, 'm')), "'" + std::string(40, 'm') + "...'");
    const std::string_view members[] = {"turn", "winners"};
    EXPECT_EQ(platform::ExactMembers(nlohmann::json{{"turn", 1}}, members, "a record"),
              "missing member 'winners'");
    // The newline in the unknown name comes out as '?', which keeps the message on one line.
    EXPECT_EQ(platform::ExactMembers(nlohmann::json{{"turn", 1}, {"winners", 2}, {"x\n", 3}},
                                     members, "a record"),
              "unknown member 'x?'");
    EXPECT_EQ(platform::ExactMembers(nlohmann::json::array(), members, "a record"),
              "a record is a JSON object");
}

TEST(JsonReading, AnIntIsAWholeNumberThatFitsOne) {
    constexpr auto MOST = std::numeric_limits<int>::max();
    constexpr auto LEAST = std::numeric_limits<int>::min();
    EXPECT_EQ(platform::IntOf(MOST), MOST);
    EXPECT_EQ(platform::IntOf(LEAST), LEAST);
    // Widening to 64 bits before adding 1 avoids overflowing int in the test itself.
    EXPECT_EQ(platform::IntOf(static_cast<std::int64_t>(MOST) + 1), std::nullopt);
    EXPECT_EQ(platform::IntOf(static_cast<std::int64_t>(LEAST) - 1), std::nullopt);
    // 1.0 is stored as a floating-point number and is refused although its value is whole.
    EXPECT_EQ(platform::IntOf(1.0), std::nullopt);
    EXPECT_EQ(platform::IntOf("1"), std::nullopt);
}

}  // namespace
