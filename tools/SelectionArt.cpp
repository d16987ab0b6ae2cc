/*
 * Draws the selection screen's pictures as SVG text: the colour swatches, the three layers of the
 * play button and the plate under the logo. Each function builds its own `Svg` and returns its
 * text, sharing only constants with the others, so they can be called in any order. Later shapes
 * cover earlier ones, so shadows are added first and glyphs last.
 */
#include "tools/SelectionArt.h"

#include <cmath>

#include "tools/ControlArt.h"
#include "tools/PathShapes.h"
#include "tools/Svg.h"
#include "tools/UiShapes.h"

namespace ludo {

namespace {

constexpr double SWATCH_RADIUS = 33;
constexpr double SWATCH_LIP = 5;
constexpr double SHADOW = 0.16;
// A pawn glyph on a 40 high box around its middle.
constexpr const char* PAWN_HEAD_BODY = "M-4.5,-7 C-5,2 -9,9 -13,13 L13,13 C9,9 5,2 4.5,-7 Z";
constexpr double PAWN_SCALE = 1.0;

}  // namespace

std::string SwatchSvg(Rgb color, SeatMark mark) {
    constexpr double SIZE = RING_PIXELS;
    Svg svg(SIZE);
    const SvgPoint centre{SIZE / 2, SIZE / 2};
    const auto at = [&](double drop) { return SvgPoint{centre.x, centre.y + drop}; };
    // Three copies of one outline, from the bottom up: the shadow 5.5 below the centre and 2
    // larger, the lip 2.5 below, the face 2.5 above. That leaves `SWATCH_LIP` = 5 of the darker
    // lip showing under the face.
    svg.Path(MarkPath(mark, at(SWATCH_LIP / 2 + 3), SWATCH_RADIUS + 2), Paint::Fill(BLACK, SHADOW));
    svg.Path(MarkPath(mark, at(SWATCH_LIP / 2), SWATCH_RADIUS),
             Paint::Fill(Mix(color, BLACK, 0.3)));
    svg.Path(MarkPath(mark, at(-SWATCH_LIP / 2), SWATCH_RADIUS), Paint::Fill(color));
    const SvgPoint face{centre.x, centre.y - SWATCH_LIP / 2 + 3};
    const Paint pawn = Paint::Fill(WHITE);
    svg.Path(PlacedPath(PAWN_HEAD_BODY, face, PAWN_SCALE), pawn);
    svg.Rect(face.x - 15 * PAWN_SCALE, face.y + 11 * PAWN_SCALE, 30 * PAWN_SCALE, 7 * PAWN_SCALE,
             3.5 * PAWN_SCALE, pawn);
    svg.Ellipse({face.x, face.y - 7 * PAWN_SCALE}, 7.5 * PAWN_SCALE, 2.6 * PAWN_SCALE, pawn);
    svg.Circle({face.x, face.y - 14 * PAWN_SCALE}, 7 * PAWN_SCALE, pawn);
    return svg.Text();
}

std::string PlayBackgroundSvg() {
    constexpr double SIZE = PLAY_BACKGROUND_PIXELS;
    constexpr double LIP = 9;
    Svg svg(SIZE);
    const SvgPoint centre{SIZE / 2, SIZE / 2 - 3};
    const double radius = SIZE / 2 - 10;
    SoftShadow(svg, {centre.x, centre.y + LIP / 2}, radius, SHADOW);
    // Grey tints darker than white: the lip shows in the tint's own deeper shade.
    RaisedDisc(svg, centre, radius, WHITE, TINTED_LIP, LIP);
    return svg.Text();
}

std::string PlayButtonSvg() {
    constexpr double SIZE = PLAY_BUTTON_PIXELS;
    constexpr int SCALLOPS = 18;
    Svg svg(SIZE);
    const SvgPoint centre{SIZE / 2, SIZE / 2};
    // The rim waves between 73 and 81, within the picture's half width of 85, so no turn cuts it
    // off. It repeats every 360 / 18 = 20 degrees.
    const auto burst = [](double angle) { return 77 + 4 * std::cos(SCALLOPS * angle); };
    svg.Path(OutlinePath(RadialOutline(centre, SCALLOPS * 10, burst)) + " " +
                 CirclePath(centre, 62, true),
             Paint::Fill(WHITE));
    svg.Circle(centre, 55, Paint::Line(WHITE, 3, 0.45));
    return svg.Text();
}

std::string PlayArrowSvg() {
    constexpr double SIZE = PLAY_BUTTON_PIXELS;
    Svg svg(SIZE);
    const SvgPoint centre{SIZE / 2, SIZE / 2};
    // The triangle's centroid on the middle, where the ring turns.
    const double reach = 30;
    // Corners at +30, -15 and -15 across sum to zero, which keeps the centroid on `centre`; `drop`
    // only moves the triangle down.
    const auto triangle = [&](double drop) {
        return OutlinePath({{centre.x + reach, centre.y + drop},
                            {centre.x - reach / 2, centre.y + drop - reach * std::sqrt(3.0) / 2},
                            {centre.x - reach / 2, centre.y + drop + reach * std::sqrt(3.0) / 2}});
    };
    // Written out because `Paint::Outlined` takes no opacity. The stroke is as wide as the white
    // triangle's, so the shadow has the same outline, 3 lower.
    svg.Path(triangle(3), Paint{BLACK, SHADOW, BLACK, 12});
    svg.Path(triangle(0), Paint::Outlined(WHITE, WHITE, 12));
    return svg.Text();
}

std::string LogoPlateSvg() {
    Svg svg(LOGO_PLATE_WIDTH, LOGO_PLATE_HEIGHT);
    // Margins of 8 at each side, 6 above and 140 - 6 - 122 = 12 below, where the shadow drops.
    const Box plate{8, 6, LOGO_PLATE_WIDTH - 16, LOGO_PLATE_HEIGHT - 18, 36};
    SoftShadow(svg, plate, 0.18);
    svg.Rect(plate.x, plate.y, plate.width, plate.height, plate.radius, Paint::Fill(LOGO_PLATE));
    return svg.Text();
}

}  // namespace ludo
