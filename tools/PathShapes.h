#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/Svg.h"

namespace ludo {

// Path data for the shapes of the icons and badges. The rasteriser fills by the non-zero
// rule, so a hole is a second outline in the same path that turns the other way: outlines
// turn clockwise on the picture, holes anticlockwise.
std::string OutlinePath(std::vector<SvgPoint> points);
std::string HolePath(std::vector<SvgPoint> points);
std::string CirclePath(SvgPoint centre, double radius, bool hole = false);
// An open arc, clockwise from angle `from` to `to` (angles as for `Polar`).
std::string ArcPath(SvgPoint centre, double radius, double from, double to);
std::string RoundedBoxPath(double x, double y, double width, double height, double radius);

// The point `radius` from `centre` at `angle`, radians from the right, clockwise on the picture.
SvgPoint Polar(SvgPoint centre, double radius, double angle);
// Points around `centre` at `radius(angle)`: a burst, a rosette or a gear.
std::vector<SvgPoint> RadialOutline(SvgPoint centre, int samples,
                                    const std::function<double(double)>& radius);
// A five-pointed star, one point straight up.
std::vector<SvgPoint> StarPoints(SvgPoint centre, double outer, double inner);
// The outline of a polyline drawn `width` wide, with mitred corners and flat ends.
std::vector<SvgPoint> ThickPolyline(const std::vector<SvgPoint>& points, double width);
// Path data of absolute M, L, C and Z commands, every coordinate pair scaled by `scale` and
// moved to `origin`: a glyph drawn once and placed anywhere.
std::string PlacedPath(std::string_view data, SvgPoint origin, double scale);

}  // namespace ludo
