#include "tools/DiceArt.h"

#include <array>
#include <vector>

#include "tools/ColorMath.h"
#include "tools/Svg.h"

namespace ludo {

namespace {

constexpr double SIZE = DIE_PICTURE_PIXELS;

constexpr double BODY_X = 8;
constexpr double BODY_SIZE = 84;
constexpr double BODY_TOP = 6;
constexpr double LIP = 5;  // the darker lower edge that gives the die its thickness
constexpr double RADIUS = 18;
constexpr SvgPoint FACE_CENTRE{50, BODY_TOP + (BODY_SIZE - LIP) / 2};
constexpr double PIP_STEP = 21;
constexpr double PIP_RADIUS = 8;
constexpr double ACE_RADIUS = 11;
constexpr double OUTLINE_WIDTH = 2.5;
constexpr double RESTING_PIP_RADIUS = 11;
constexpr double RESTING_PIP_STEP = 25;
constexpr double RESTING_PIP_RING = 5;

Svg Body() {
    Svg svg(SIZE);
    svg.Rect(BODY_X, BODY_TOP + 5, BODY_SIZE, BODY_SIZE, RADIUS, Paint::Fill(BLACK, 0.2));
    svg.Rect(BODY_X, BODY_TOP, BODY_SIZE, BODY_SIZE, RADIUS,
             Paint::Outlined(DIE_EDGE, DIE_OUTLINE, OUTLINE_WIDTH));
    svg.Rect(BODY_X, BODY_TOP, BODY_SIZE, BODY_SIZE - LIP, RADIUS, Paint::Fill(DIE_BODY));
    return svg;
}

// Pip places on a 3 x 3 grid, -1 to 1 on each axis.
std::vector<std::array<int, 2>> Pips(int value) {
    switch (value) {
        case 1: return {{0, 0}};
        case 2: return {{-1, -1}, {1, 1}};
        case 3: return {{-1, -1}, {0, 0}, {1, 1}};
        case 4: return {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}};
        case 5: return {{-1, -1}, {1, -1}, {0, 0}, {-1, 1}, {1, 1}};
        // Six, and also whatever value has no case above.
        default: return {{-1, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {1, 1}};
    }
}

}  // namespace

std::string DieFaceSvg(int value) {
    Svg svg = Body();
    if (value == 1) {
        svg.Circle(FACE_CENTRE, ACE_RADIUS, Paint::Fill(DIE_ACE));
        return svg.Text();
    }
    for (const auto& [col, row] : Pips(value))
        svg.Circle({FACE_CENTRE.x + col * PIP_STEP, FACE_CENTRE.y + row * PIP_STEP}, PIP_RADIUS,
                   Paint::Fill(DIE_PIP));
    return svg.Text();
}

std::string BlankDieSvg() { return Body().Text(); }

std::string TurnGlowSvg() {
    Svg svg(SIZE);
    svg.Rect(4, 4, 92, 92, 24, Paint::Fill(WHITE, 0.3));
    svg.Rect(9, 9, 82, 82, 21, Paint::Fill(WHITE));
    return svg.Text();
}

std::string DieIconSvg() {
    // Three open pips across the face: plainly a die, and plainly not a face rolled.
    Svg svg(SIZE);
    // Each a disc with a white one inside, not a stroke: a stroke's round ends are drawn with
    // sines that differ between C libraries, and at a die's size they show.
    for (const int step : {-1, 0, 1}) {
        const SvgPoint pip{50.0 + step * RESTING_PIP_STEP, 50.0 + step * RESTING_PIP_STEP};
        svg.Circle(pip, RESTING_PIP_RADIUS, Paint::Fill(RESTING_PIP));
        svg.Circle(pip, RESTING_PIP_RADIUS - RESTING_PIP_RING, Paint::Fill(WHITE));
    }
    return svg.Text();
}

}  // namespace ludo
