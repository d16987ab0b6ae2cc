/*
 * Parses a double with std::from_chars or, under libc++, with a scan that first finds where the
 * number ends and then has a stream convert just that span. The header must be included before the
 * #ifdef: its <charconv> brings in _LIBCPP_VERSION.
 */
#include "platform/text/ReadDouble.h"

#ifdef _LIBCPP_VERSION
#include <cctype>
#include <cstring>
#include <limits>
#include <locale>
#include <sstream>
#include <string>
#endif

namespace platform {

#ifndef _LIBCPP_VERSION

std::from_chars_result ReadDouble(const char* first, const char* last, double& value) {
    return std::from_chars(first, last, value);
}

#else

namespace {

// Reads `name` in any case at `at`, moving past it.
bool Word(const char*& at, const char* last, const char* name) {
    const std::size_t length = std::strlen(name);
    if (static_cast<std::size_t>(last - at) < length) return false;
    // Only the input is lowered, so name must be in lower case; a mismatch leaves at unmoved.
    for (std::size_t i = 0; i < length; ++i)
        if (std::tolower(static_cast<unsigned char>(at[i])) != name[i]) return false;
    at += length;
    return true;
}

std::size_t Digits(const char*& at, const char* last) {
    const char* start = at;
    while (at != last && *at >= '0' && *at <= '9') ++at;
    return static_cast<std::size_t>(at - start);
}

}  // namespace

std::from_chars_result ReadDouble(const char* first, const char* last, double& value) {
    const char* at = first;
    const bool negative = at != last && *at == '-';
    if (negative) ++at;
    // The longer word is tried first, or "infinity" would stop after "inf".
    if (Word(at, last, "infinity") || Word(at, last, "inf")) {
        value = negative ? -std::numeric_limits<double>::infinity()
                         : std::numeric_limits<double>::infinity();
        return {at, std::errc{}};
    }
    if (Word(at, last, "nan")) {
        value = negative ? -std::numeric_limits<double>::quiet_NaN()
                         : std::numeric_limits<double>::quiet_NaN();
        return {at, std::errc{}};
    }
    std::size_t count = Digits(at, last);
    if (at != last && *at == '.') {
        ++at;
        count += Digits(at, last);
    }
    // "-" and "." hold no digit and fail with nothing consumed, while "5." and ".5" pass.
    if (count == 0) return {first, std::errc::invalid_argument};
    const char* mantissaEnd = at;
    if (at != last && (*at == 'e' || *at == 'E')) {
        ++at;
        if (at != last && (*at == '+' || *at == '-')) ++at;
        // An exponent without digits is not part of the number: "2e+" reads as 2 and stops at the
        // 'e'.
        if (Digits(at, last) == 0) at = mantissaEnd;
    }
    // The stream reads the C locale's numbers, correctly rounded; it fails only out of range.
    std::istringstream text(std::string(first, at));
    text.imbue(std::locale::classic());
    // A failed extraction can still write to its target, so a local takes it and value changes
    // only on success.
    double read = 0.0;
    text >> read;
    if (text.fail()) return {at, std::errc::result_out_of_range};
    value = read;
    return {at, std::errc{}};
}

#endif

}  // namespace platform
