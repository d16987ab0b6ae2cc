/*
 * Draws how often each die face came up as a row of bars, scaled against the most frequent face
 * rather than the total. The builder lays out full-height bars once; each Show then rescales and
 * recolours them and rewrites the labels from a tally. Labels are optional, while every bar must
 * exist.
 */
#include "ui/screens/DiceChart.h"

#include <algorithm>
#include <string>
#include <utility>

#include "platform/scene/SceneObject.h"
#include "ui/screens/ScreenParts.h"

namespace ludo {

namespace {

// A face never shown still gets a sliver, so the chart keeps its six places.
constexpr float LEAST_SHARE = 0.04f;
constexpr float COUNTS_ABOVE = 0.13f;  // from the top of the tallest bar to the counts' middle

// An empty reference is skipped, so Show can write to every label whether or not this chart has
// it.
void SetText(platform::ObjectRef label, std::string text) {
    if (platform::SceneObject* o = label.Get()) o->text->text = std::move(text);
}

std::string Counted(std::uint64_t count, const char* one, const char* many) {
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

}  // namespace

DiceChart& BuildDiceChart(const ScreenKit& kit, platform::ObjectRef parent, const ChartLook& look) {
    platform::ObjectRef holder = CreateHolder(kit, parent, "DiceChart", look.at);
    DiceChart& chart = holder->AddComponent<DiceChart>();
    // Show needs the full height again to place a shortened bar.
    chart.barHeight = look.barHeight;
    const LabelStyle digits{.height = DIGITS_HEIGHT, .bold = false, .onAccent = false};
    for (int face = 0; face < rules::DIE_FACES; ++face) {
        const std::string name = std::to_string(face + 1);
        // Centres the row on the holder: with six faces the offsets run from -2.5 to 2.5 pitches.
        const float x = (static_cast<float>(face) - 0.5f * (rules::DIE_FACES - 1)) * look.pitch;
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

void DiceChart::Show(const rules::DiceTally& tally, platform::Color color) {
    const std::uint64_t most = *std::max_element(tally.faces.begin(), tally.faces.end());
    for (std::size_t face = 0; face < bars.size(); ++face) {
        // With a highest count of 6, a face seen 3 times gets 0.5 and the top one 1. An empty
        // tally takes the zero branch, which avoids dividing zero by zero, and all bars become
        // slivers.
        const float share =
            most == 0 ? 0.0f : static_cast<float>(tally.faces[face]) / static_cast<float>(most);
        platform::SceneObject& bar = *bars[face];
        bar.localScale.y = std::max(share, LEAST_SHARE);
        // The bar scales about its middle, so the middle moves to keep the foot in place: at share
        // 0.5 it sits a quarter of barHeight above barFoot.
        bar.localPosition.y = barFoot + 0.5f * bar.localScale.y * barHeight;
        bar.sprite->tint = color;
        SetText(counts[face], std::to_string(tally.faces[face]));
    }
    SetText(sixes, std::to_string(tally.Sixes()));
    SetText(rolls, Counted(tally.Rolls(), "roll", "rolls") + ", " +
                       Counted(tally.Sixes(), "six", "sixes"));
    // A full yard's six is among the sixes; a third six in a row is rolled again, so it never
    // showed and is not.
    SetText(sixesLine, Counted(tally.forcedSixes, "six", "sixes") + " for a full yard, " +
                           std::to_string(tally.redrawnSixes) + " rerolled");
}

std::unique_ptr<platform::Component> DiceChart::Clone(const platform::RefMap& map) const {
    // The plain copy still refers to the original's objects; each reference is mapped, or showing
    // a tally on the copy would redraw the original.
    auto copy = std::make_unique<DiceChart>(*this);
    for (std::size_t face = 0; face < bars.size(); ++face) {
        copy->bars[face] = map.Map(bars[face]);
        copy->counts[face] = map.Map(counts[face]);
    }
    copy->sixes = map.Map(sixes);
    copy->rolls = map.Map(rolls);
    copy->sixesLine = map.Map(sixesLine);
    return copy;
}

}  // namespace ludo
