#include "platform/services/Excerpt.h"

namespace platform {

namespace {

bool ContinuesACharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

}  // namespace

std::string Excerpt(std::string_view text) {
    if (text.size() <= EXCERPT_BYTES) return std::string(text);
    std::size_t cut = EXCERPT_BYTES;
    while (cut > 0 && ContinuesACharacter(text[cut])) --cut;
    return std::string(text.substr(0, cut)) + "...";
}

}  // namespace platform
