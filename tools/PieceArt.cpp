/*
 * Builds three SVG pictures on a 100 by 100 canvas and returns each as text. Later shapes cover
 * earlier ones, so each picture is painted back to front; the pawn is drawn twice, white and wide
 * first, then in colour, with translucent highlights on top.
 */
#include "tools/PieceArt.h"

#include "tools/Svg.h"

namespace ludo {

namespace {

constexpr double SIZE = PIECE_PICTURE_PIXELS;
constexpr Rgb INK{0x1E, 0x22, 0x30};
constexpr double RIM = 9.0;  // the white rim that keeps a piece readable on its own colour
constexpr double OUTLINE = 2.5;

// The pawn's parts, bottom up: base, body, collar, head.
constexpr SvgPoint HEAD{50, 24};
constexpr double HEAD_RADIUS = 16.0;
constexpr const char* BODY =
    "M41,37.7 C40,53.4 32,64.6 24.2,74.6 L75.8,74.6 C68,64.6 60,53.4 59,37.7 Z";
constexpr SvgPoint COLLAR{50, 41};
constexpr double COLLAR_RX = 14.6;
constexpr double COLLAR_RY = 5.0;

void DrawPawn(Svg& svg, const Paint& paint) {
    svg.Path(BODY, paint);
    svg.Rect(16.4, 71.3, 67.2, 16.8, 8.4, paint);
    svg.Ellipse(COLLAR, COLLAR_RX, COLLAR_RY, paint);
    svg.Circle(HEAD, HEAD_RADIUS, paint);
}

}  // namespace

std::string PieceSvg(Rgb color) {
    Svg svg(SIZE);
    // The whole white pawn comes first, as a rim drawn part by part would cut across neighbouring
    // parts. A stroke straddles its edge: 4.5 of the 9 lie outside and the darker outline covers
    // 1.25, leaving 3.25 of white.
    DrawPawn(svg, Paint::Outlined(WHITE, WHITE, RIM));
    DrawPawn(svg, Paint::Outlined(color, Mix(color, BLACK, 0.35), OUTLINE));
    // Light from the upper left.
    svg.Ellipse({44.4, 19.6}, 6.2, 4.5, Paint::Fill(WHITE, 0.55));
    svg.Path(
        "M44.4,44.4 C43.3,55.6 38.8,63.4 33.2,70.2 L39.9,70.2 C44.4,63.4 47.8,55.6 48.3,44.4 Z",
        Paint::Fill(WHITE, 0.3));
    svg.Rect(22, 74.5, 22.4, 4.5, 2.2, Paint::Fill(WHITE, 0.3));
    return svg.Text();
}

std::string PieceShadowSvg() {
    Svg svg(SIZE);
    // Where both ellipses overlap, the opacities combine to 1 - 0.88 * 0.82, about 0.28, against
    // 0.12 at the rim.
    svg.Ellipse({50, 86}, 39, 11, Paint::Fill(BLACK, 0.12));
    svg.Ellipse({50, 86}, 31, 8, Paint::Fill(BLACK, 0.18));
    return svg.Text();
}

std::string PlusSignSvg() {
    Svg svg(SIZE);
    const char* cross = "M50,28 L50,72 M28,50 L72,50";
    // 8 wider than the white cross, so a border of 4 shows on each side.
    svg.Path(cross, Paint::Line(INK, 20, 0.55));
    svg.Path(cross, Paint::Line(WHITE, 12));
    return svg.Text();
}

}  // namespace ludo
