/*
 * Collects shapes as SVG elements in one string. Each shape method opens its element and writes
 * the geometry, Close adds the paint and ends it, and Text wraps them all in the root element.
 * Elements are painted in the order of the calls, so later shapes cover earlier ones. The shape
 * methods return the picture itself, so calls can be chained.
 */
#include "tools/Svg.h"

#include <charconv>
#include <cmath>

namespace ludo {

Svg::Svg(double size) : Svg(size, size) {}

Svg::Svg(double width, double height) : width_(width), height_(height) {}

Svg& Svg::Rect(double x, double y, double width, double height, double radius, const Paint& paint) {
    body_ += "<rect x=\"" + Number(x) + "\" y=\"" + Number(y) + "\" width=\"" + Number(width) +
             "\" height=\"" + Number(height) + "\"";
    // SVG takes a missing `ry` from `rx`, so one radius rounds the corners evenly.
    if (radius > 0.0) body_ += " rx=\"" + Number(radius) + "\"";
    Close(paint);
    return *this;
}

Svg& Svg::Circle(SvgPoint centre, double radius, const Paint& paint) {
    body_ += "<circle cx=\"" + Number(centre.x) + "\" cy=\"" + Number(centre.y) + "\" r=\"" +
             Number(radius) + "\"";
    Close(paint);
    return *this;
}

Svg& Svg::Ellipse(SvgPoint centre, double rx, double ry, const Paint& paint) {
    body_ += "<ellipse cx=\"" + Number(centre.x) + "\" cy=\"" + Number(centre.y) + "\" rx=\"" +
             Number(rx) + "\" ry=\"" + Number(ry) + "\"";
    Close(paint);
    return *this;
}

Svg& Svg::Line(SvgPoint from, SvgPoint to, const Paint& paint) {
    body_ += "<line x1=\"" + Number(from.x) + "\" y1=\"" + Number(from.y) + "\" x2=\"" +
             Number(to.x) + "\" y2=\"" + Number(to.y) + "\"";
    Close(paint);
    return *this;
}

Svg& Svg::Polygon(const std::vector<SvgPoint>& points, const Paint& paint) {
    body_ += "<polygon points=\"";
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (i > 0) body_ += ' ';
        body_ += Number(points[i].x) + "," + Number(points[i].y);
    }
    body_ += "\"";
    Close(paint);
    return *this;
}

Svg& Svg::Path(std::string_view data, const Paint& paint) {
    body_ += "<path d=\"";
    body_ += data;
    body_ += "\"";
    Close(paint);
    return *this;
}

// Leaves the body untouched, so more shapes may follow and the text be taken again. The viewBox
// repeats the size, which makes one unit one pixel.
std::string Svg::Text() const {
    const std::string width = Number(width_);
    const std::string height = Number(height_);
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + width + "\" height=\"" + height +
           "\" viewBox=\"0 0 " + width + " " + height + "\">\n" + body_ + "</svg>\n";
}

std::string Svg::Number(double value) {
    char buffer[32];
    const double rounded = std::round(value * 100.0) / 100.0;
    // A value such as -0.001 rounds to minus zero, which would print with its sign; it compares
    // equal to 0.0 and is replaced by plain zero. to_chars ignores the locale, so the decimal sign
    // stays a point.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer,
                                      rounded == 0.0 ? 0.0 : rounded, std::chars_format::fixed, 2);
    // 37.70 becomes 37.7. For 100.00 the stripping stops at the point, which is then removed as
    // well, so the zeros of the whole part survive.
    std::string text(buffer, result.ptr);
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
    return text;
}

void Svg::Close(const Paint& paint) {
    // SVG fills with black when `fill` is absent, so a shape without one has to say "none".
    body_ += " fill=\"" + (paint.fill ? Hex(*paint.fill) : std::string("none")) + "\"";
    if (paint.stroke) {
        body_ += " stroke=\"" + Hex(*paint.stroke) + "\" stroke-width=\"" +
                 Number(paint.strokeWidth) +
                 "\" stroke-linejoin=\"round\" stroke-linecap=\"round\"";
    }
    // Applies to fill and stroke as one layer, so the stroke does not look denser where it
    // overlaps the fill.
    if (paint.opacity < 1.0) body_ += " opacity=\"" + Number(paint.opacity) + "\"";
    body_ += "/>\n";
}

}  // namespace ludo
