/*
 * Finds the cut on the original bytes, then copies and masks only what is kept.
 */
#include "platform/services/Excerpt.h"

namespace platform {

namespace {

bool ContinuesACharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

bool IsControl(char byte) { return static_cast<unsigned char>(byte) < 0x20 || byte == 0x7F; }

}  // namespace

std::string Excerpt(std::string_view text) {
    std::size_t cut = text.size();
    if (cut > EXCERPT_BYTES) {
        // text[cut] is in range as the text is longer; if byte 40 continues a character begun at
        // 39, the cut backs to 39.
        cut = EXCERPT_BYTES;
        while (cut > 0 && ContinuesACharacter(text[cut])) --cut;
    }
    std::string shown(text.substr(0, cut));
    for (char& c : shown)
        if (IsControl(c)) c = '?';
    if (cut < text.size()) shown += "...";
    return shown;
}

}  // namespace platform
