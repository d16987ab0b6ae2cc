/*
 * Reads a stream whole, asking for one byte beyond the limit so that an oversized text differs
 * from one exactly at it.
 */
#include "platform/files/KeptFileText.h"

namespace platform {

std::optional<std::string> ReadKeptFileText(std::istream& in) {
    std::string text(KEPT_FILE_BYTES + 1, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    if (static_cast<std::size_t>(in.gcount()) > KEPT_FILE_BYTES) return std::nullopt;
    text.resize(static_cast<std::size_t>(in.gcount()));
    return text;
}

}  // namespace platform
