#include "tools/IconArt.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "tools/PathShapes.h"
#include "tools/Svg.h"

namespace ludo {

namespace {

constexpr double SIZE = ICON_PICTURE_PIXELS;
constexpr SvgPoint MIDDLE{SIZE / 2, SIZE / 2};
constexpr double ROUNDING = 6.0;  // an outline of the fill's own colour rounds its corners
constexpr double PI = std::numbers::pi;

Paint Rounded(Rgb ink) { return Paint::Outlined(ink, ink, ROUNDING); }

void Home(Svg& svg, Rgb ink) {
    svg.Path(OutlinePath({{50, 16},
                          {86, 48},
                          {76, 48},
                          {76, 84},
                          {59, 84},
                          {59, 64},
                          {41, 64},
                          {41, 84},
                          {24, 84},
                          {24, 48},
                          {14, 48}}),
             Rounded(ink));
}

void Settings(Svg& svg, Rgb ink) {
    constexpr int TEETH = 8;
    constexpr double TIP = 38;
    constexpr double ROOT = 29;
    // Half a tooth's top and half its foot, as shares of the turn from one tooth to the next.
    constexpr double TOP = 0.17;
    constexpr double FOOT = 0.3;
    const auto radius = [](double angle) {
        // How far from the middle of the nearest tooth, as a share of that turn.
        const double off = std::abs(std::fmod(angle * TEETH / (2 * PI) + 0.25, 1.0) - 0.5);
        if (off <= TOP) return TIP;
        if (off >= FOOT) return ROOT;
        return TIP - (TIP - ROOT) * (off - TOP) / (FOOT - TOP);
    };
    svg.Path(
        OutlinePath(RadialOutline(MIDDLE, TEETH * 12, radius)) + " " + CirclePath(MIDDLE, 13, true),
        Paint::Outlined(ink, ink, 3));
}

void Close(Svg& svg, Rgb ink) { svg.Path("M30,30 L70,70 M70,30 L30,70", Paint::Line(ink, 13)); }

void Speaker(Svg& svg, Rgb ink) {
    svg.Path(OutlinePath({{14, 39}, {30, 39}, {50, 21}, {50, 79}, {30, 61}, {14, 61}}),
             Rounded(ink));
}

void SoundOn(Svg& svg, Rgb ink) {
    Speaker(svg, ink);
    for (const double radius : {15.0, 28.0})
        svg.Path(ArcPath({50, 50}, radius, -PI / 4, PI / 4), Paint::Line(ink, 7));
}

void SoundOff(Svg& svg, Rgb ink) {
    Speaker(svg, ink);
    svg.Path("M63,38 L85,62 M85,38 L63,62", Paint::Line(ink, 8));
}

void Star(Svg& svg, Rgb ink) { svg.Path(OutlinePath(StarPoints({50, 53}, 38, 16)), Rounded(ink)); }

void Shield(Svg& svg, Rgb ink) {
    const std::string shield =
        "M50,13 L81,23 L81,46 C81,67 68,81 50,89 C32,81 19,67 19,46 L19,23 Z";
    svg.Path(shield + " " + HolePath(ThickPolyline({{36, 50}, {46, 60}, {65, 40}}, 13)),
             Paint::Outlined(ink, ink, 4));
}

void People(Svg& svg, Rgb ink) {
    // The one behind, fainter; the same colour keeps the icon one colour.
    svg.Circle({64, 33}, 11, Paint::Fill(ink, 0.55));
    svg.Path("M47,77 C47,59 54,50 64,50 C75,50 86,59 86,72 L86,77 Z", Paint::Fill(ink, 0.55));
    svg.Circle({40, 37}, 13.5, Rounded(ink));
    svg.Path("M16,82 C16,64 26,57 40,57 C54,57 64,64 64,82 Z", Rounded(ink));
}

void Robot(Svg& svg, Rgb ink) {
    svg.Path("M50,34 L50,20", Paint::Line(ink, 5));
    svg.Circle({50, 18}, 6, Paint::Fill(ink));
    svg.Rect(12, 48, 9, 18, 4, Paint::Fill(ink));
    svg.Rect(79, 48, 9, 18, 4, Paint::Fill(ink));
    svg.Path(RoundedBoxPath(20, 32, 60, 48, 15) + " " + CirclePath({37, 53}, 7.5, true) + " " +
                 CirclePath({63, 53}, 7.5, true) + " " +
                 HolePath(ThickPolyline({{39, 68}, {61, 68}}, 5)),
             Paint::Fill(ink));
}

void Sun(Svg& svg, Rgb ink) {
    svg.Circle(MIDDLE, 17, Paint::Fill(ink));
    for (int ray = 0; ray < 8; ++ray) {
        const SvgPoint from = Polar(MIDDLE, 27, ray * PI / 4);
        const SvgPoint to = Polar(MIDDLE, 37, ray * PI / 4);
        svg.Line(from, to, Paint::Line(ink, 7));
    }
}

void Moon(Svg& svg, Rgb ink) {
    // The disc less a disc up and to its right: the outer rim where the second leaves it
    // uncovered, then back along the second's rim inside it.
    const SvgPoint disc{48, 52};
    const double radius = 33;
    const SvgPoint bite{66, 36};
    const double biteRadius = 27;
    const auto outside = [&](SvgPoint p) {
        return std::hypot(p.x - bite.x, p.y - bite.y) > biteRadius;
    };
    const auto inside = [&](SvgPoint p) { return std::hypot(p.x - disc.x, p.y - disc.y) < radius; };
    constexpr int SAMPLES = 180;
    std::vector<SvgPoint> rim;
    // Each circle is walked from a point the crescent leaves out, so the stretch it keeps is
    // one run.
    const double towardBite = std::atan2(bite.y - disc.y, bite.x - disc.x);
    for (int i = 0; i <= SAMPLES; ++i) {
        const SvgPoint p = Polar(disc, radius, towardBite + 2 * PI * i / SAMPLES);
        if (outside(p)) rim.push_back(p);
    }
    for (int i = SAMPLES; i >= 0; --i) {
        const SvgPoint p = Polar(bite, biteRadius, towardBite + 2 * PI * i / SAMPLES);
        if (inside(p)) rim.push_back(p);
    }
    svg.Path(OutlinePath(rim), Paint::Outlined(ink, ink, 2));
}

void Play(Svg& svg, Rgb ink) {
    svg.Path(OutlinePath({{37, 24}, {78, 50}, {37, 76}}), Paint::Outlined(ink, ink, 10));
}

// A bar chart: three bars of the dice's counts on a base line.
void Chart(Svg& svg, Rgb ink) {
    constexpr double BASE = 80;
    constexpr double BAR = 15;
    constexpr double BARS[][2] = {{22, 50}, {43, 24}, {64, 38}};  // left edge, top
    for (const auto& [left, top] : BARS) svg.Rect(left, top, BAR, BASE - top, 3, Paint::Fill(ink));
    svg.Path("M15,86 L85,86", Paint::Line(ink, 6));
}

// A play triangle inside an arrow that comes round to where it started: go on from there.
void Resume(Svg& svg, Rgb ink) {
    constexpr double RADIUS = 31;
    constexpr double GAP = 0.5;  // each side of the top, where the arrow ends and starts
    const double from = -PI / 2 + GAP;
    const double to = -PI / 2 - GAP + 2 * PI;
    svg.Path(ArcPath(MIDDLE, RADIUS, from, to), Paint::Line(ink, 8));
    // The head points on round the circle, clockwise.
    const SvgPoint end = Polar(MIDDLE, RADIUS, to);
    const SvgPoint along{-std::sin(to), std::cos(to)};
    const SvgPoint out{std::cos(to), std::sin(to)};
    const auto at = [&](double forward, double outward) {
        return SvgPoint{end.x + forward * along.x + outward * out.x,
                        end.y + forward * along.y + outward * out.y};
    };
    svg.Path(OutlinePath({at(12, 0), at(-4, 11), at(-4, -11)}), Rounded(ink));
    svg.Path(OutlinePath({{43, 37}, {63, 50}, {43, 63}}), Paint::Outlined(ink, ink, 6));
}

}  // namespace

std::string IconSvg(Icon icon, Rgb ink) {
    Svg svg(SIZE);
    switch (icon) {
        case Icon::Home: Home(svg, ink); break;
        case Icon::Settings: Settings(svg, ink); break;
        case Icon::Close: Close(svg, ink); break;
        case Icon::SoundOn: SoundOn(svg, ink); break;
        case Icon::SoundOff: SoundOff(svg, ink); break;
        case Icon::Star: Star(svg, ink); break;
        case Icon::Shield: Shield(svg, ink); break;
        case Icon::People: People(svg, ink); break;
        case Icon::Robot: Robot(svg, ink); break;
        case Icon::Sun: Sun(svg, ink); break;
        case Icon::Moon: Moon(svg, ink); break;
        case Icon::Play: Play(svg, ink); break;
        case Icon::Chart: Chart(svg, ink); break;
        case Icon::Resume: Resume(svg, ink); break;
    }
    return svg.Text();
}

}  // namespace ludo
