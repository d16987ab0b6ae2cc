#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

// The most of a text from outside that a message quotes.
inline constexpr std::size_t EXCERPT_BYTES = 40;

// `text` as a message quotes it: whole when it is short, otherwise its first EXCERPT_BYTES
// bytes (never half a UTF-8 character) and "...", every control character shown as '?', so
// that no file, however large or strange, makes a message long or more than one line.
std::string Excerpt(std::string_view text);

}  // namespace platform
