/*
 * Cuts marked-up text into runs in one pass from left to right. Each accepted tag adds the plain
 * text before it and then its coloured body; a rejected tag gives up only its '<', and the scan
 * goes on right after that. Append joins neighbours of equal colour, so rejected pieces end up in
 * one run with the plain text around them.
 */
#include "platform/widgets/ColorMarkup.h"

namespace platform {

namespace {

constexpr std::string_view OPEN = "<color=#";
constexpr std::string_view CLOSE = "</color>";

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// "RRGGBB" or "RRGGBBAA".
std::optional<Color> ParseHexColor(std::string_view hex) {
    if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
    // Six digits leave alpha at 1, fully opaque.
    float channels[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        const int high = HexDigit(hex[i]);
        const int low = HexDigit(hex[i + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        // "80" gives 8 * 16 + 0 = 128, and 128 / 255 is about 0.5.
        channels[i / 2] = static_cast<float>(high * 16 + low) / 255.0f;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

void Append(std::vector<TextRun>& runs, std::string_view text, std::optional<Color> color) {
    if (text.empty()) return;
    if (!runs.empty() && runs.back().color == color) {
        runs.back().text.append(text);
        return;
    }
    runs.push_back({std::string(text), color});
}

}  // namespace

std::vector<TextRun> ParseColorMarkup(std::string_view text) {
    std::vector<TextRun> runs;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t open = text.find(OPEN, at);
        if (open == std::string_view::npos) break;
        const std::size_t hexStart = open + OPEN.size();
        const std::size_t tagEnd = text.find('>', hexStart);
        const std::size_t close = tagEnd == std::string_view::npos ? tagEnd : text.find(CLOSE, tagEnd);
        const std::optional<Color> color =
            close == std::string_view::npos ? std::nullopt
                                            : ParseHexColor(text.substr(hexStart, tagEnd - hexStart));
        if (!color) {  // not a colour run: the '<' is plain text
            Append(runs, text.substr(at, open + 1 - at), std::nullopt);
            // Moving on by one character keeps later tags in play: when a malformed tag is
            // directly followed by a good one, the first stays text and the second still colours
            // its body.
            at = open + 1;
            continue;
        }
        Append(runs, text.substr(at, open - at), std::nullopt);
        // A tag with an empty body adds no run, since Append drops empty text.
        Append(runs, text.substr(tagEnd + 1, close - tagEnd - 1), color);
        at = close + CLOSE.size();
    }
    Append(runs, text.substr(std::min(at, text.size())), std::nullopt);
    return runs;
}

std::string PlainText(std::string_view text) {
    std::string plain;
    for (const TextRun& run : ParseColorMarkup(text)) plain += run.text;
    return plain;
}

}  // namespace platform
