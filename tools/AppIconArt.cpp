#include "tools/AppIconArt.h"

#include "tools/ColorMath.h"
#include "tools/Svg.h"

namespace ludo {

namespace {

constexpr double SIZE = ICON_TILE_PIXELS;
constexpr double MARGIN = 14;
constexpr double TRACK = 64;  // the width of the track's cross
constexpr double YARD = (SIZE - 2 * MARGIN - TRACK) / 2;

}  // namespace

std::string AppIconSvg() {
    Svg svg(SIZE);
    svg.Rect(4, 6, SIZE - 8, SIZE - 8, 44, Paint::Fill(BLACK, 0.14));
    svg.Rect(4, 2, SIZE - 8, SIZE - 8, 44, Paint::Outlined(APP_ICON_TILE, APP_ICON_EDGE, 3));
    // The colours clockwise from the top left: red, green, yellow, blue.
    const SvgPoint corners[] = {{MARGIN, MARGIN},
                                {SIZE - MARGIN - YARD, MARGIN},
                                {SIZE - MARGIN - YARD, SIZE - MARGIN - YARD},
                                {MARGIN, SIZE - MARGIN - YARD}};
    for (int seat = 0; seat < 4; ++seat) {
        const Rgb color = BRIGHT_PALETTE.seats[seat];
        const SvgPoint at = corners[seat];
        svg.Rect(at.x, at.y, YARD, YARD, 18, Paint::Fill(color));
        const SvgPoint middle{at.x + YARD / 2, at.y + YARD / 2};
        svg.Circle(middle, YARD * 0.3, Paint::Fill(WHITE));
        svg.Circle(middle, YARD * 0.16, Paint::Fill(Mix(color, BLACK, 0.15)));
    }
    // The home triangles, each pointing in from its seat's side of the centre square.
    const double low = MARGIN + YARD;
    const double high = low + TRACK;
    const SvgPoint centre{SIZE / 2, SIZE / 2};
    const SvgPoint square[] = {{low, low}, {high, low}, {high, high}, {low, high}};
    // Red's on the left, then clockwise: top, right, bottom.
    const int sides[4][2] = {{3, 0}, {0, 1}, {1, 2}, {2, 3}};
    for (int seat = 0; seat < 4; ++seat)
        svg.Polygon({square[sides[seat][0]], square[sides[seat][1]], centre},
                    Paint::Fill(BRIGHT_PALETTE.seats[seat]));
    return svg.Text();
}

}  // namespace ludo
