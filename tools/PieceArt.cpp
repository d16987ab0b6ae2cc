#include "tools/PieceArt.h"

#include <numbers>

#include "tools/PathShapes.h"
#include "tools/Svg.h"

namespace ludo {

namespace {

constexpr double SIZE = PIECE_PICTURE_PIXELS;
constexpr SvgPoint MIDDLE{SIZE / 2, SIZE / 2};
constexpr double REACH = 37;        // the body's mark, in picture pixels
constexpr double RIM = 4.5;         // white, either side of the body's edge
constexpr double EDGE_WIDTH = 2.5;  // outside the rim

constexpr double HALO_RADIUS = 43;
constexpr int HALO_ARCS = 6;
constexpr double HALO_GAP = 0.22;  // of an arc's share of the circle

}  // namespace

std::string PieceSvg(Rgb ink, SeatMark mark) {
    Svg svg(SIZE);
    const std::string outline = MarkPath(mark, MIDDLE, REACH);
    // Strokes centred on the body's edge: the dark edge reaches past the white rim, and the
    // body fills what the rim leaves inside.
    svg.Path(outline, Paint::Line(PIECE_EDGE, 2 * (RIM + EDGE_WIDTH)));
    svg.Path(outline, Paint::Outlined(ink, WHITE, 2 * RIM));
    // Light from the upper left.
    svg.Path(ArcPath(MIDDLE, 0.62 * REACH, -0.85 * std::numbers::pi, -0.6 * std::numbers::pi),
             Paint::Line(WHITE, 4, 0.45));
    return svg.Text();
}

std::string PieceShadowSvg() {
    Svg svg(SIZE);
    svg.Circle({50, 53}, 42, Paint::Fill(BLACK, 0.08));
    svg.Circle({50, 53}, 38, Paint::Fill(BLACK, 0.12));
    return svg.Text();
}

std::string OfferHaloSvg() {
    Svg svg(SIZE);
    const double share = 2 * std::numbers::pi / HALO_ARCS;
    std::string arcs;
    for (int i = 0; i < HALO_ARCS; ++i) {
        const double from = -std::numbers::pi / 2 + i * share + HALO_GAP * share / 2;
        if (i > 0) arcs += " ";
        arcs += ArcPath(MIDDLE, HALO_RADIUS, from, from + (1 - HALO_GAP) * share);
    }
    svg.Path(arcs, Paint::Line(PIECE_EDGE, 9));
    svg.Path(arcs, Paint::Line(WHITE, 5));
    return svg.Text();
}

}  // namespace ludo
