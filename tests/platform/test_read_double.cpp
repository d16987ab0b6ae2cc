/*
 * A table of texts goes through ReadDouble, and for each one the stopping point, the error code,
 * the value and its sign are checked. NaN is checked apart from the table because it equals
 * nothing, itself included.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string_view>
#include <system_error>

#include "platform/text/ReadDouble.h"

namespace {

struct Reading {
    std::string_view text;
    std::size_t length;  // characters read
    std::errc error;
    double value;  // what the value holds afterwards; it starts at 7
};

// One table for every standard library: where the library has no from_chars for doubles
// (libc++), our own reader must read exactly what the others' std::from_chars reads.
TEST(ReadDouble, ReadsTheGeneralFormatAndStopsWhereItEnds) {
    // Stopping early is no error: "2e+" has no exponent digits, so 1 character is read and the
    // value is 2. 9007199254740993 is 2^53 + 1, halfway between two doubles, and goes to the even
    // one below. "1e400" counts its 5 characters as read yet leaves the value at 7.
    const Reading readings[] = {
        {"0.36", 4, {}, 0.36},
        {"-12.5e-1", 8, {}, -1.25},
        {"1E3", 3, {}, 1000.0},
        {".5", 2, {}, 0.5},
        {"5.", 2, {}, 5.0},
        {"3,5", 1, {}, 3.0},
        {"2e", 1, {}, 2.0},
        {"2e+", 1, {}, 2.0},
        {"0x1p3", 1, {}, 0.0},
        {"0.1000000000000000055511151231257827", 36, {}, 0.1},
        {"9007199254740993", 16, {}, 9007199254740992.0},
        {"-0", 2, {}, -0.0},
        {"1e400", 5, std::errc::result_out_of_range, 7.0},
        {"", 0, std::errc::invalid_argument, 7.0},
        {"-", 0, std::errc::invalid_argument, 7.0},
        {".", 0, std::errc::invalid_argument, 7.0},
        {"+1", 0, std::errc::invalid_argument, 7.0},
        {" 1", 0, std::errc::invalid_argument, 7.0},
        {"e5", 0, std::errc::invalid_argument, 7.0},
        {"INF", 3, {}, INFINITY},
        {"-infinity", 9, {}, -INFINITY},
    };
    for (const Reading& reading : readings) {
        SCOPED_TRACE(reading.text);
        // Set anew for each case, so an untouched value shows as 7.
        double value = 7.0;
        const char* first = reading.text.data();
        const auto [stop, error] = platform::ReadDouble(first, first + reading.text.size(), value);
        EXPECT_EQ(static_cast<std::size_t>(stop - first), reading.length);
        EXPECT_EQ(error, reading.error);
        EXPECT_EQ(value, reading.value);
        // -0.0 equals 0.0, so the sign needs its own check.
        EXPECT_EQ(std::signbit(value), std::signbit(reading.value));
    }
    double value = 7.0;
    // The bracket is never closed, so reading ends after the three letters.
    const std::string_view nan = "nan(";
    EXPECT_EQ(platform::ReadDouble(nan.data(), nan.data() + nan.size(), value).ptr, nan.data() + 3);
    EXPECT_TRUE(std::isnan(value));
}

}  // namespace
