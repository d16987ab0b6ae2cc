#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/ColorMath.h"

namespace ludo {

// How a shape is filled and outlined. Soft shadows are plain shapes with a low opacity.
struct Paint {
    std::optional<Rgb> fill;
    double opacity = 1.0;
    std::optional<Rgb> stroke;
    double strokeWidth = 0.0;

    static Paint Fill(Rgb color, double opacity = 1.0) { return {color, opacity, {}, 0.0}; }
    static Paint Outlined(Rgb color, Rgb outline, double width) {
        return {color, 1.0, outline, width};
    }
    static Paint Line(Rgb color, double width, double opacity = 1.0) {
        return {{}, opacity, color, width};
    }
};

struct SvgPoint {
    double x = 0.0;
    double y = 0.0;
};

// A picture of plain shapes, in a form the game's small rasteriser draws: no text, no
// references between elements, no filters, no images. The rasteriser keeps the picture's
// aspect, so a picture is drawn in the aspect it is shown at.
class Svg {
public:
    explicit Svg(double size);
    Svg(double width, double height);

    Svg& Rect(double x, double y, double width, double height, double radius, const Paint& paint);
    Svg& Circle(SvgPoint centre, double radius, const Paint& paint);
    Svg& Ellipse(SvgPoint centre, double rx, double ry, const Paint& paint);
    Svg& Line(SvgPoint from, SvgPoint to, const Paint& paint);
    Svg& Polygon(const std::vector<SvgPoint>& points, const Paint& paint);
    // Path data in absolute commands, numbers written with `Number`.
    Svg& Path(std::string_view data, const Paint& paint);

    std::string Text() const;

    // Up to two decimals, no trailing zeros: short files that do not change from run to run.
    static std::string Number(double value);

private:
    void Close(const Paint& paint);

    double width_;
    double height_;
    std::string body_;
};

}  // namespace ludo
