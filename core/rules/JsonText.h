#pragma once

#include <charconv>
#include <string>
#include <string_view>
#include <system_error>

namespace ludo::rules {

// Writing the records' JSON forms straight into a text, without building a document first.

inline void AppendNumber(std::string& text, int number) {
    char digits[16];
    const std::to_chars_result written = std::to_chars(digits, digits + sizeof digits, number);
    text.append(digits, written.ptr);
}

// A word of the forms' own ("bot", "dark"): letters only, so nothing in it needs escaping.
inline void AppendWord(std::string& text, std::string_view word) {
    text.push_back('"');
    text.append(word);
    text.push_back('"');
}

}  // namespace ludo::rules
