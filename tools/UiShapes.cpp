/*
 * Draws the shared building blocks of the controls into an Svg the caller owns. Later shapes cover
 * earlier ones, so a caller draws the shadow first and the raised shape over it.
 */
#include "tools/UiShapes.h"

namespace ludo {

namespace {

constexpr int SHADOW_STEPS = 3;
constexpr double SHADOW_SPREAD = 1.5;  // pixels a step grows
constexpr double SHADOW_DROP = 3.0;

}  // namespace

void SoftShadow(Svg& svg, const Box& box, double opacity) {
    // The steps grow by 4.5, 3 and 1.5 pixels, each with a third of the opacity. For 0.4 that is
    // about 0.13 a step, and about 0.35 where all three overlap.
    for (int step = SHADOW_STEPS; step >= 1; --step) {
        const double spread = step * SHADOW_SPREAD;
        svg.Rect(box.x - spread, box.y + SHADOW_DROP - spread, box.width + 2 * spread,
                 box.height + 2 * spread, box.radius + spread,
                 Paint::Fill(BLACK, opacity / SHADOW_STEPS));
    }
}

void SoftShadow(Svg& svg, SvgPoint centre, double radius, double opacity) {
    for (int step = SHADOW_STEPS; step >= 1; --step)
        svg.Circle({centre.x, centre.y + SHADOW_DROP}, radius + step * SHADOW_SPREAD,
                   Paint::Fill(BLACK, opacity / SHADOW_STEPS));
}

void RaisedBox(Svg& svg, const Box& box, Rgb face, Rgb lip, double lipHeight) {
    svg.Rect(box.x, box.y, box.width, box.height, box.radius, Paint::Fill(lip));
    svg.Rect(box.x, box.y, box.width, box.height - lipHeight, box.radius, Paint::Fill(face));
}

void RaisedDisc(Svg& svg, SvgPoint centre, double radius, Rgb face, Rgb lip, double lipHeight) {
    // Lip and face move half the height each way: with a lip of 6, the whole is 6 taller than one
    // disc.
    svg.Circle({centre.x, centre.y + lipHeight / 2}, radius, Paint::Fill(lip));
    svg.Circle({centre.x, centre.y - lipHeight / 2}, radius, Paint::Fill(face));
}

}  // namespace ludo
