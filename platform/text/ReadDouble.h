#pragma once

#include <charconv>

namespace platform {

// std::from_chars(first, last, value) for a double, in its general format: an optional '-',
// digits with at most one '.' among them and an optional exponent, or "inf", "infinity" or
// "nan" in any case; no '+', no blank, no hexadecimal, whatever the locale. The value is left
// as it was when nothing is read or the number is out of range. libc++ (the web toolchain's,
// the NDK's, clang's) has no from_chars for doubles, so there it is read by our own reader
// below; elsewhere it is the standard library's.
std::from_chars_result ReadDouble(const char* first, const char* last, double& value);

}  // namespace platform
