#pragma once

#include <array>
#include <memory>

#include "core/rules/DiceTally.h"
#include "platform/scene/Component.h"
#include "platform/scene/Math.h"
#include "platform/scene/ObjectRef.h"

namespace ludo {

struct ScreenKit;

// A small bar chart of what one player's die did: a bar per face, as tall as the face's share
// of the face shown most, in the player's colour, and the figures beside it. BuildDiceChart
// makes every bar at full height standing on `barFoot`. Each label is optional.
class DiceChart final : public platform::Component {
public:
    std::array<platform::ObjectRef, rules::DIE_FACES> bars;    // face k + 1: a sprite
    std::array<platform::ObjectRef, rules::DIE_FACES> counts;  // how often face k + 1 showed
    platform::ObjectRef sixes;      // the sixes shown, the number alone
    platform::ObjectRef rolls;      // "12 rolls, 3 sixes"
    platform::ObjectRef sixesLine;  // "1 six for a full yard, 0 rerolled"
    float barFoot = 0.0f;    // in the chart's units
    float barHeight = 0.0f;  // the bar of the face shown most

    void Show(const rules::DiceTally& tally, platform::Color color);

    std::unique_ptr<platform::Component> Clone(const platform::RefMap& map) const override;
};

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
