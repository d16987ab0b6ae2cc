/*
 * Draws the die faces, a die without pips and a gold crown as SVG text. The dice start from Body,
 * which returns a fresh Svg with the shadow, edge and white face already painted, and DieFaceSvg
 * adds the pips on top. The crown is drawn on its own, without a die behind it. Coordinates are
 * fixed pixels centred on x = 50, so they do not follow a change of SIZE.
 */
#include "tools/DiceArt.h"

#include <array>
#include <vector>

#include "tools/Palette.h"
#include "tools/Svg.h"

namespace ludo {

namespace {

constexpr double SIZE = DIE_PICTURE_PIXELS;
constexpr Rgb EDGE{0xD9, 0xDE, 0xE8};
constexpr Rgb PIP{0x2B, 0x2F, 0x3A};
constexpr Rgb ACE{0xEA, 0x43, 0x35};
constexpr Rgb GOLD{0xFF, 0xC5, 0x31};
constexpr Rgb GOLD_DEEP{0xE0, 0x96, 0x00};
constexpr Rgb GOLD_BAND{0xFF, 0xAE, 0x1A};

constexpr double BODY_X = 8;
constexpr double BODY_SIZE = 84;
constexpr double BODY_TOP = 6;
constexpr double LIP = 5;  // the darker lower edge that gives the die its thickness
constexpr double RADIUS = 18;
// The middle of the white face without the lip, at y = 6 + 79 / 2 = 45.5; centring on the whole
// body would set the pips too low.
constexpr SvgPoint FACE_CENTRE{50, BODY_TOP + (BODY_SIZE - LIP) / 2};
constexpr double PIP_STEP = 21;
constexpr double PIP_RADIUS = 8;
constexpr double ACE_RADIUS = 11;

Svg Body() {
    Svg svg(SIZE);
    svg.Rect(BODY_X, BODY_TOP + 5, BODY_SIZE, BODY_SIZE, RADIUS, Paint::Fill(BLACK, 0.2));
    svg.Rect(BODY_X, BODY_TOP, BODY_SIZE, BODY_SIZE, RADIUS, Paint::Fill(EDGE));
    // Shorter than the edge below it by LIP, so a 5 pixel strip of the darker colour stays visible
    // at the bottom.
    svg.Rect(BODY_X, BODY_TOP, BODY_SIZE, BODY_SIZE - LIP, RADIUS, Paint::Fill(WHITE));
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
        svg.Circle(FACE_CENTRE, ACE_RADIUS, Paint::Fill(ACE));
        return svg.Text();
    }
    // Row -1 is the top. Columns fall on x = 29, 50 and 71, and a step of 21 keeps pips 16 wide
    // apart.
    for (const auto& [col, row] : Pips(value))
        svg.Circle({FACE_CENTRE.x + col * PIP_STEP, FACE_CENTRE.y + row * PIP_STEP}, PIP_RADIUS,
                   Paint::Fill(PIP));
    return svg.Text();
}

std::string BlankDieSvg() { return Body().Text(); }

std::string DieIconSvg() {
    Svg svg(SIZE);
    svg.Path("M18,72 L13,36 L34,52 L50,26 L66,52 L87,36 L82,72 Z",
             Paint::Outlined(GOLD, GOLD_DEEP, 4));
    // The band overlaps the crown's lower edge at y = 72 and hides it, so it has to come after the
    // path.
    svg.Rect(17, 68, 66, 13, 4, Paint::Outlined(GOLD_BAND, GOLD_DEEP, 3));
    for (const SvgPoint tip : {SvgPoint{13, 34}, SvgPoint{50, 23}, SvgPoint{87, 34}})
        svg.Circle(tip, 6.5, Paint::Outlined(GOLD, GOLD_DEEP, 3));
    svg.Circle({50, 74.5}, 3.5, Paint::Fill(WHITE, 0.85));
    svg.Circle({33, 74.5}, 2.5, Paint::Fill(WHITE, 0.6));
    svg.Circle({67, 74.5}, 2.5, Paint::Fill(WHITE, 0.6));
    svg.Path("M24,64 L21,44 L33,56 Z", Paint::Fill(WHITE, 0.35));
    return svg.Text();
}

}  // namespace ludo
