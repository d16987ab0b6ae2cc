#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Math.h"

namespace platform {

// One run of a text with colour markup: text outside any <color=#RRGGBBAA>...</color> has no
// colour of its own and takes the label's.
struct TextRun {
    std::string text;
    std::optional<Color> color;
    friend bool operator==(const TextRun&, const TextRun&) = default;
};

// Splits `text` into runs. Colour tags take #RRGGBB or #RRGGBBAA; a tag that is malformed or
// not closed is kept as plain text, so nothing written is ever lost from the screen. Runs do
// not nest: an inner tag ends at the first </color>.
std::vector<TextRun> ParseColorMarkup(std::string_view text);

// The text without its colour tags.
std::string PlainText(std::string_view text);

}  // namespace platform
