/*
 * Builds one dice chart: a holder with a DiceChart component and, for each die face, a bar, a
 * digit and optionally a count. The component keeps references to the bars and counts, so they can
 * be updated later without searching the scene.
 */
#include "app/scene/DiceCharts.h"

#include <string>

#include "platform/scene/SceneObject.h"

namespace ludo {

namespace {

constexpr float COUNTS_ABOVE = 0.13f;  // from the top of the tallest bar to the counts' middle

}  // namespace

// Leaves the chart's rolls, sixes and sixesLine alone: the caller creates those labels and sets
// the ones its screen shows.
DiceChart& BuildDiceChart(const ScreenKit& kit, platform::ObjectRef parent, const ChartLook& look) {
    platform::ObjectRef holder = CreateHolder(kit, parent, "DiceChart", look.at);
    DiceChart& chart = holder->AddComponent<DiceChart>();
    chart.barHeight = look.barHeight;
    const LabelStyle digits{.height = DIGITS_HEIGHT, .bold = false, .onAccent = false};
    for (int face = 0; face < rules::DIE_FACES; ++face) {
        const std::string name = std::to_string(face + 1);
        // Spreads the bars evenly around the holder's middle. With six faces and a pitch of 0.36,
        // x runs from -0.9 to 0.9.
        const float x = (static_cast<float>(face) - 0.5f * (rules::DIE_FACES - 1)) * look.pitch;
        // Pictures are placed by their middle, so half the height is added to rest the foot on
        // barFoot.
        chart.bars[face] = CreatePicture(kit, holder, "Bar" + name, "ui/bar",
                                         {look.barWidth, look.barHeight},
                                         {x, chart.barFoot + 0.5f * look.barHeight});
        CreateLabel(kit, holder, "Face" + name, name, {x, -look.facesBelow}, digits);
        if (look.withCounts)
            chart.counts[face] = CreateLabel(kit, holder, "Count" + name, "0",
                                             {x, look.barHeight + COUNTS_ABOVE}, digits);
    }
    return chart;
}

}  // namespace ludo
