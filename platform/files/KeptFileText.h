#pragma once

#include <cstddef>
#include <istream>
#include <optional>
#include <string>

namespace platform {

// The most a file the game keeps (its settings, a saved match) holds. A real one holds a few
// hundred bytes; a larger one is damaged, and is not read into memory.
inline constexpr std::size_t KEPT_FILE_BYTES = std::size_t{1} << 20;
inline constexpr const char* KEPT_FILE_LIMIT = "1 MB";

// The whole text of `in` when it holds at most KEPT_FILE_BYTES, reading no more than one byte
// past that; nothing when it holds more.
std::optional<std::string> ReadKeptFileText(std::istream& in);

}  // namespace platform
