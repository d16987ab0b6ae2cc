/*
 * Draws the backgrounds, buttons, toggles and rings of the screens as SVG text. Each function
 * starts a new Svg, adds its shapes from back to front and returns the text, so no state passes
 * between calls. Later shapes cover earlier ones, which is why a shadow goes in before the body
 * that casts it. Margins inside the picture keep the shadow and the lip from being cut off at its
 * edge.
 */
#include "tools/ControlArt.h"

#include "tools/Svg.h"
#include "tools/UiShapes.h"

namespace ludo {

namespace {

constexpr double BUTTON_SHADOW = 0.14;
constexpr double ROUNDING = 0.32;  // of the height
constexpr double LIP = 6.0;
constexpr double SIDE_MARGIN = 5.0;  // room for the shadow's spread
constexpr double TOP_MARGIN = 2.0;
constexpr double BOTTOM_MARGIN = 8.0;  // room for the shadow's drop
constexpr double RING_WIDTH = 5.0;
constexpr double SELECTED_WASH = 0.14;
constexpr double SELECTED_OUTLINE = 4.0;
constexpr double DIM_OPACITY = 0.55;

// The body of a control within its picture, leaving room for the shadow.
Box BodyOf(PictureSize size, double radius) {
    // A 380 by 80 picture gives a body at 5,2 of 370 by 70. The radius is used as passed; callers
    // take it from the full picture height, here 25.6.
    return {SIDE_MARGIN, TOP_MARGIN, size.width - 2 * SIDE_MARGIN,
            size.height - TOP_MARGIN - BOTTOM_MARGIN, radius};
}

}  // namespace

std::string PanelSvg(const UiStyle& style, PictureSize size) {
    Svg svg(size.width, size.height);
    // Leaves 8 pixels at each side, 6 above and 12 below, so 480 by 300 holds a card of 464 by
    // 282.
    const Box card{8, 6, size.width - 16, size.height - 18, 28};
    SoftShadow(svg, card, style.shadowOpacity);
    svg.Rect(card.x, card.y, card.width, card.height, card.radius, Paint::Fill(style.panel));
    return svg.Text();
}

std::string ButtonSvg(Rgb face, Rgb lip, PictureSize size) {
    Svg svg(size.width, size.height);
    const Box body = BodyOf(size, ROUNDING * size.height);
    SoftShadow(svg, body, BUTTON_SHADOW);
    RaisedBox(svg, body, face, lip, LIP);
    return svg.Text();
}

std::string SelectedButtonSvg(const UiStyle& style, PictureSize size) {
    Svg svg(size.width, size.height);
    const Box body = BodyOf(size, ROUNDING * size.height);
    // A stroke is centred on its path, so moving the path in by half the stroke keeps the outer
    // edge on the body's edge.
    const double inset = SELECTED_OUTLINE / 2;
    // Stops LIP short of the body's foot, so the lip stays unwashed: 380 by 80 gives 366 by 60 at
    // 7,4.
    svg.Rect(body.x + inset, body.y + inset, body.width - 2 * inset, body.height - LIP - 2 * inset,
             body.radius - inset, Paint::Fill(style.selection, SELECTED_WASH));
    // The same box again, after the wash, so the outline's inner half covers it at full strength.
    svg.Rect(body.x + inset, body.y + inset, body.width - 2 * inset, body.height - LIP - 2 * inset,
             body.radius - inset, Paint::Line(style.selection, SELECTED_OUTLINE));
    return svg.Text();
}

std::string RoundButtonSvg(const UiStyle& style) {
    constexpr double SIZE = ROUND_BUTTON_PIXELS;
    Svg svg(SIZE);
    const SvgPoint centre{SIZE / 2, SIZE / 2 - 2};
    // For 75 pixels this is 37.5 - 5 - 3 = 29.5. With the centre raised by 2, 6 pixels stay free
    // above the disc and 10 below.
    const double radius = SIZE / 2 - SIDE_MARGIN - LIP / 2;
    SoftShadow(svg, {centre.x, centre.y + LIP / 2}, radius, BUTTON_SHADOW);
    RaisedDisc(svg, centre, radius, style.face, style.lip, LIP);
    return svg.Text();
}

std::string SquareButtonSvg(const UiStyle& style) {
    constexpr double SIZE = SQUARE_BUTTON_PIXELS;
    Svg svg(SIZE);
    // Inset so the square ring, drawn at the same size, frames it with a gap.
    const Box body{9, 8, SIZE - 18, SIZE - 18, 16};
    SoftShadow(svg, body, BUTTON_SHADOW);
    RaisedBox(svg, body, style.face, style.lip, LIP);
    return svg.Text();
}

std::string RowSvg(const UiStyle& style) {
    Svg svg(ROW_SIZE.width, ROW_SIZE.height);
    const Box body = BodyOf(ROW_SIZE, ROUNDING * ROW_SIZE.height);
    SoftShadow(svg, body, style.shadowOpacity);
    svg.Rect(body.x, body.y, body.width, body.height, body.radius, Paint::Fill(style.row));
    return svg.Text();
}

std::string DimSvg() {
    Svg svg(100);
    // Fills the picture to its edges with square corners, so stretching shows no clear border or
    // distorted rounding.
    svg.Rect(0, 0, 100, 100, 0, Paint::Fill(BLACK, DIM_OPACITY));
    return svg.Text();
}

std::string BarSvg() {
    Svg svg(100);
    svg.Rect(0, 0, 100, 100, 0, Paint::Fill(WHITE));
    return svg.Text();
}

std::string RingSvg(const UiStyle& style) {
    constexpr double SIZE = RING_PIXELS;
    Svg svg(SIZE);
    // The radius is 45 - 2.5 - 1 = 41.5, so the stroke ends at 44, a pixel inside the picture.
    svg.Circle({SIZE / 2, SIZE / 2}, SIZE / 2 - RING_WIDTH / 2 - 1,
               Paint::Line(style.selection, RING_WIDTH));
    return svg.Text();
}

std::string SquareRingSvg(const UiStyle& style) {
    constexpr double SIZE = SQUARE_BUTTON_PIXELS;
    Svg svg(SIZE);
    // The stroke runs from 1 to 6 pixels in, clear of the square button's body, which starts at 9
    // across and 8 down.
    const double inset = RING_WIDTH / 2 + 1;
    svg.Rect(inset, inset, SIZE - 2 * inset, SIZE - 2 * inset, 20,
             Paint::Line(style.selection, RING_WIDTH));
    return svg.Text();
}

}  // namespace ludo
