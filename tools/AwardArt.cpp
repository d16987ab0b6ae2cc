#include "tools/AwardArt.h"

#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "tools/PathShapes.h"
#include "tools/Svg.h"

namespace ludo {

namespace {

constexpr double PI = std::numbers::pi;

// The medals of places 1 to 3 have a scalloped rim; the place without a medal a plain one.
constexpr int LAST_MEDAL = 3;

// The digits 1 to 4 as strokes on a 40 high box around the middle.
constexpr std::array<const char*, 4> DIGITS{
    "M-6,-12 L3,-19 L3,19",
    "M-11,-10 C-11,-17 -5,-20 1,-20 C8,-20 12,-15 12,-10 C12,-3 6,2 -11,19 L13,19",
    "M-11,-15 C-8,-18 -4,-20 1,-20 C8,-20 12,-16 12,-10 C12,-4 7,-1 0,-1 C8,-1 13,3 13,9 "
    "C13,16 7,20 0,20 C-6,20 -10,17 -12,14",
    "M6,19 L6,-19 L-13,8 L14,8",
};

// A crown about `middle`, 46 pixels wide: three points with a ball on each, on a band.
void Crown(Svg& svg, SvgPoint middle, Rgb ink) {
    constexpr double SCALE = 0.62;
    const SvgPoint origin{middle.x - 50 * SCALE, middle.y - 52 * SCALE};
    const auto at = [&](double x, double y) { return SvgPoint{origin.x + x * SCALE, origin.y + y * SCALE}; };
    svg.Path(PlacedPath("M18,72 L13,36 L34,52 L50,26 L66,52 L87,36 L82,72 Z", origin, SCALE),
             Paint::Outlined(ink, ink, 4 * SCALE));
    const SvgPoint band = at(17, 68);
    svg.Rect(band.x, band.y, 66 * SCALE, 13 * SCALE, 3 * SCALE, Paint::Fill(ink));
    for (const SvgPoint tip : {at(13, 34), at(50, 23), at(87, 34)})
        svg.Circle(tip, 6.5 * SCALE, Paint::Fill(ink));
}

}  // namespace

std::string BadgeBackgroundSvg() {
    constexpr double SIZE = BADGE_PIXELS;
    Svg svg(SIZE);
    const SvgPoint centre{SIZE / 2, SIZE / 2};
    // A soft edge: faint rims outside the disc.
    svg.Circle(centre, SIZE / 2 - 1, Paint::Fill(WHITE, 0.25));
    svg.Circle(centre, SIZE / 2 - 4, Paint::Fill(WHITE, 0.45));
    svg.Circle(centre, SIZE / 2 - 7, Paint::Fill(WHITE));
    // Grey tints deeper: a ring in the seat's darker shade.
    svg.Circle(centre, SIZE / 2 - 15, Paint::Line(TINTED_RING, 4));
    return svg.Text();
}

std::string RankMedalSvg(int rank) {
    constexpr double SIZE = MEDAL_PIXELS;
    constexpr int BUMPS = 16;
    const Metal& metal = METALS[static_cast<std::size_t>(rank - 1)];
    Svg svg(SIZE);
    const SvgPoint centre{SIZE / 2, SIZE / 2};
    svg.Circle({centre.x, centre.y + 3}, 45, Paint::Fill(BLACK, 0.15));
    const double bumps = rank <= LAST_MEDAL ? 3 : 0;
    const auto rosette = [bumps](double angle) { return 44 + bumps * std::cos(BUMPS * angle); };
    svg.Path(OutlinePath(RadialOutline(centre, BUMPS * 8, rosette)), Paint::Fill(metal.deep));
    svg.Circle(centre, 36, Paint::Fill(metal.face));
    svg.Circle(centre, 30, Paint::Line(metal.light, 3));
    svg.Ellipse({centre.x - 14, centre.y - 20}, 10, 5.5, Paint::Fill(WHITE, 0.35));
    if (rank == 1) {
        // The winner's medal carries the crown: the only crown of the game.
        Crown(svg, centre, metal.digit);
        return svg.Text();
    }
    const std::string digit = PlacedPath(DIGITS[static_cast<std::size_t>(rank - 1)], centre, 0.95);
    svg.Path(digit, Paint::Line(metal.digit, 9));
    return svg.Text();
}

std::string GameOverBurstSvg() {
    constexpr double SIZE = BURST_PIXELS;
    constexpr int RAYS = 16;
    Svg svg(SIZE);
    const SvgPoint centre{SIZE / 2, SIZE / 2};
    // Rays in layers of falling length, so they fade toward their ends.
    constexpr int LAYERS = 6;
    // Layer 0 reaches 160 pixels and layer 5 about 93. Inside that, six coats of 0.16 build up to
    // 1 - 0.84^6, about 0.65, while the tips keep a single coat.
    for (int layer = 0; layer < LAYERS; ++layer) {
        const double length = SIZE / 2 * (1.0 - 0.5 * layer / LAYERS);
        std::string rays;
        for (int ray = 0; ray < RAYS; ++ray) {
            const double angle = ray * 2 * PI / RAYS;
            // A ray takes half of its 22.5 degree share: 5.625 degrees to either side, then an
            // equal gap.
            const double half = PI / RAYS / 2;
            if (ray > 0) rays += " ";
            rays += OutlinePath(
                {centre, Polar(centre, length, angle - half), Polar(centre, length, angle + half)});
        }
        svg.Path(rays, Paint::Fill(RAY, 0.16));
    }
    svg.Circle(centre, 0.22 * SIZE, Paint::Fill(RAY, 0.25));
    svg.Circle(centre, 0.15 * SIZE, Paint::Fill(WHITE, 0.3));
    return svg.Text();
}

std::string TrophySvg() {
    constexpr double SIZE = TROPHY_PIXELS;
    constexpr double SCALE = SIZE / 100;
    Svg svg(SIZE);
    const auto place = [&](const char* data) { return PlacedPath(data, {0, 0}, SCALE); };
    const double outline = 3 * SCALE;
    svg.Path(place("M31,92 L69,92 L66,83 L34,83 Z"), Paint::Fill(BLACK, 0.15));
    // Handles: a gold stroke on a wider deep one.
    const std::string handles = place(
        "M29,26 C15,26 12,36 16,44 C19,50 26,52 32,52 M71,26 C85,26 88,36 84,44 "
        "C81,50 74,52 68,52");
    svg.Path(handles, Paint::Line(GOLD.deep, 11 * SCALE));
    svg.Path(handles, Paint::Line(GOLD.face, 5 * SCALE));
    svg.Path(place("M44,62 L56,62 L55,74 L45,74 Z"),
             Paint::Outlined(GOLD_BAND, GOLD.deep, outline));
    svg.Path(place("M25,14 L75,14 L73,40 C71,57 62,65 50,65 C38,65 29,57 27,40 Z"),
             Paint::Outlined(GOLD.face, GOLD.deep, outline));
    svg.Rect(34 * SCALE, 72 * SCALE, 32 * SCALE, 9 * SCALE, 3 * SCALE,
             Paint::Outlined(GOLD_BAND, GOLD.deep, outline));
    svg.Rect(27 * SCALE, 80 * SCALE, 46 * SCALE, 11 * SCALE, 4 * SCALE,
             Paint::Outlined(GOLD.face, GOLD.deep, outline));
    svg.Path(OutlinePath(StarPoints({50 * SCALE, 37 * SCALE}, 10 * SCALE, 4.3 * SCALE)),
             Paint::Outlined(WHITE, WHITE, SCALE));
    svg.Path(place("M32,20 L38,20 L38.5,40 C39,47 41,52 43,55 C37,53 34,47 33,40 Z"),
             Paint::Fill(WHITE, 0.4));
    return svg.Text();
}

}  // namespace ludo
