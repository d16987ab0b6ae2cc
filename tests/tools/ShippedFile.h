#pragma once

#include <fstream>
#include <optional>
#include <sstream>
#include <string>

namespace ludo {

// The bytes of a file of the repository, by its path from the top; nothing when it is missing.
inline std::optional<std::string> ReadShippedFile(const std::string& path) {
    std::ifstream in(std::string(LUDO_SOURCE_DIR) + "/" + path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The lookup name of a seat's yard file: "01" to "04".
inline std::string YardFileName(int seat) { return {'0', static_cast<char>('0' + seat)}; }

}  // namespace ludo
