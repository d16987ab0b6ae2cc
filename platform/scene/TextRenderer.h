#pragma once

#include <string>

#include "platform/scene/Math.h"
#include "platform/scene/SortingLayer.h"

namespace platform {

// Draws one line of text at its object's world transform. The text may hold colour runs,
// <color=#RRGGBBAA>...</color>; text outside a run takes `color`.
struct TextRenderer {
    enum class Align { Left, Centre, Right };

    std::string text;
    Color color{0.0f, 0.0f, 0.0f, 1.0f};
    float fontSize = 0.3f;  // line height in local units
    Align align = Align::Centre;
    bool bold = false;
    SortingLayer sortingLayer;
    int orderInLayer = 0;
};

}  // namespace platform
