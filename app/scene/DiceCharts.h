#pragma once

#include "app/scene/ScreenParts.h"
#include "platform/scene/Math.h"
#include "platform/scene/ObjectRef.h"
#include "ui/DiceChart.h"

namespace ludo {

// Where a dice chart puts its bars and labels, in its parent's units: six bars side by side,
// the face under each, and optionally how often each face showed over it.
struct ChartLook {
    platform::Vec2 at;      // the middle of the bars' feet
    float pitch = 0.0f;     // from one bar to the next
    float barWidth = 0.0f;
    float barHeight = 0.0f;  // the face shown most
    float facesBelow = 0.0f;  // from the feet down to the middle of the face digits
    bool withCounts = false;  // the counts over the bars, above the tallest
};

// A chart on its own holder under `parent`: its bars at full height, to be prewarmed so, and
// its labels on the "UI" layer.
DiceChart& BuildDiceChart(const ScreenKit& kit, platform::ObjectRef parent, const ChartLook& look);

}  // namespace ludo
