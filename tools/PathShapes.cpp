/*
 * Turns points, circles, arcs and boxes into SVG path data, and computes the points of stars,
 * gears and thick lines. The point builders return plain lists, which OutlinePath or HolePath then
 * put into the turning direction that the fill rule needs. Round shapes all go through
 * CurvesAlong, which continues from the current point, so its callers first write a move or line
 * to the arc's start. Angles grow clockwise because y points down.
 */
#include "tools/PathShapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/text/ReadDouble.h"

namespace ludo {

namespace {

// Twice the signed area; positive when the points turn clockwise on the picture (y down).
double TurnOf(const std::vector<SvgPoint>& points) {
    // The shoelace sum. The unit square 0,0 1,0 1,1 0,1 gives 2, twice its area, and the reverse
    // order gives -2.
    double sum = 0.0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const SvgPoint& a = points[i];
        // The modulo joins the last point back to the first, closing the shape.
        const SvgPoint& b = points[(i + 1) % points.size()];
        sum += a.x * b.y - b.x * a.y;
    }
    return sum;
}

// "x,y" of a path's command.
std::string Pair(SvgPoint point) { return Svg::Number(point.x) + "," + Svg::Number(point.y); }

// Cubic curves along the circle of `radius` about `centre`, from angle `from` to `to` (clockwise
// on the picture while `to` is the larger), a quarter turn at most each. Curves, not the arc
// command: the rasteriser turns an arc into curves with its own sines and cosines, which differ
// from one C library to the next, while curves come out the same everywhere.
std::string CurvesAlong(SvgPoint centre, double radius, double from, double to) {
    // A full turn gives 4 pieces. The 1e-9 stops rounding from splitting an exact quarter in two,
    // and the minimum of 1 avoids dividing by zero when both angles are equal.
    const int pieces = std::max(1, static_cast<int>(std::ceil(std::abs(to - from) /
                                                              (std::numbers::pi / 2) - 1e-9)));
    const double sweep = (to - from) / pieces;
    // The usual handle length for a cubic that follows an arc, about 0.552 of the radius for a
    // quarter turn. An anticlockwise sweep makes it negative, which flips the handles to match.
    const double reach = 4.0 / 3.0 * std::tan(sweep / 4) * radius;
    std::string data;
    for (int i = 0; i < pieces; ++i) {
        const double a = from + i * sweep;
        const double b = a + sweep;
        const SvgPoint start = Polar(centre, radius, a);
        const SvgPoint end = Polar(centre, radius, b);
        // The handles lie along the tangents at both ends, forward from the start and back from
        // the end, so neighbouring pieces join smoothly.
        data += " C" + Pair({start.x - reach * std::sin(a), start.y + reach * std::cos(a)}) + " " +
                Pair({end.x + reach * std::sin(b), end.y - reach * std::cos(b)}) + " " + Pair(end);
    }
    return data;
}

std::string PointsPath(const std::vector<SvgPoint>& points) {
    std::string data;
    for (std::size_t i = 0; i < points.size(); ++i) {
        data += i == 0 ? "M" : " L";
        data += Pair(points[i]);
    }
    return data + " Z";
}

// The unit direction turned by a quarter: going right, 1,0, gives 0,1, which is down. The points
// must differ, since the length divides.
SvgPoint Normal(SvgPoint from, SvgPoint to) {
    const double dx = to.x - from.x;
    const double dy = to.y - from.y;
    const double length = std::hypot(dx, dy);
    return {-dy / length, dx / length};
}

}  // namespace

std::string OutlinePath(std::vector<SvgPoint> points) {
    // The points came by value, so reversing them leaves the caller's list alone.
    if (TurnOf(points) < 0) std::reverse(points.begin(), points.end());
    return PointsPath(points);
}

std::string HolePath(std::vector<SvgPoint> points) {
    if (TurnOf(points) > 0) std::reverse(points.begin(), points.end());
    return PointsPath(points);
}

std::string CirclePath(SvgPoint centre, double radius, bool hole) {
    std::string data = "M";
    data += Pair({centre.x + radius, centre.y});
    const double turn = 2 * std::numbers::pi;
    // Both directions start at the rightmost point; a hole runs to minus a full turn and so goes
    // anticlockwise.
    return data + CurvesAlong(centre, radius, 0.0, hole ? -turn : turn) + " Z";
}

std::string ArcPath(SvgPoint centre, double radius, double from, double to) {
    std::string data = "M";
    data += Pair(Polar(centre, radius, from));
    // No Z here, so a stroke leaves the two ends unjoined.
    return data + CurvesAlong(centre, radius, from, to);
}

std::string RoundedBoxPath(double x, double y, double width, double height, double radius) {
    const double right = x + width;
    const double bottom = y + height;
    std::string data = "M";
    data += Pair({x + radius, y});
    // Each side, then the quarter turn round the corner's centre, clockwise from straight up.
    const double quarter = std::numbers::pi / 2;
    // Each pair holds where a straight side ends and the centre of the corner after it. The radius
    // may be at most half the shorter side, or the sides would run backwards.
    const std::pair<SvgPoint, SvgPoint> sides[] = {
        {{right - radius, y}, {right - radius, y + radius}},
        {{right, bottom - radius}, {right - radius, bottom - radius}},
        {{x + radius, bottom}, {x + radius, bottom - radius}},
        {{x, y + radius}, {x + radius, y + radius}}};
    for (int side = 0; side < 4; ++side) {
        data += " L";
        data += Pair(sides[side].first);
        // Side 0 turns from -90 to 0 degrees round the top right corner; side 3 ends at 270, back
        // at the starting point.
        const double from = -quarter + side * quarter;
        data += CurvesAlong(sides[side].second, radius, from, from + quarter);
    }
    return data + " Z";
}

SvgPoint Polar(SvgPoint centre, double radius, double angle) {
    return {centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)};
}

std::vector<SvgPoint> RadialOutline(SvgPoint centre, int samples,
                                    const std::function<double(double)>& radius) {
    std::vector<SvgPoint> points;
    // Stops one step short of the full turn, so the first point isn't repeated; the path's Z
    // closes the gap.
    for (int i = 0; i < samples; ++i) {
        const double angle = 2 * std::numbers::pi * i / samples;
        points.push_back(Polar(centre, radius(angle), angle));
    }
    return points;
}

std::vector<SvgPoint> StarPoints(SvgPoint centre, double outer, double inner) {
    std::vector<SvgPoint> points;
    // Ten points 36 degrees apart, starting straight up, with even ones on the outer radius and
    // odd ones on the inner.
    for (int i = 0; i < 10; ++i) {
        const double angle = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
        points.push_back(Polar(centre, i % 2 == 0 ? outer : inner, angle));
    }
    return points;
}

std::vector<SvgPoint> ThickPolyline(const std::vector<SvgPoint>& points, double width) {
    // Needs at least two points, with neighbours that differ and no segment doubling straight
    // back, which would leave a mitre of zero length.
    const double half = width / 2;
    std::vector<SvgPoint> left;
    std::vector<SvgPoint> right;
    for (std::size_t i = 0; i < points.size(); ++i) {
        // The first point has no segment before it and borrows the one after; the last does the
        // reverse. Equal normals there give the flat ends.
        const SvgPoint before = Normal(points[i == 0 ? 0 : i - 1], points[i == 0 ? 1 : i]);
        const SvgPoint after = i + 1 < points.size() ? Normal(points[i], points[i + 1]) : before;
        // The mitre: the mean of the two normals, lengthened so each side stays `half` away.
        SvgPoint mitre{before.x + after.x, before.y + after.y};
        const double length = std::hypot(mitre.x, mitre.y);
        mitre = {mitre.x / length, mitre.y / length};
        // Divides by the cosine of half the bend. For a width of 13 and a right angle, 6.5 / 0.707
        // is about 9.19; sharper bends reach further, without limit.
        const double reach = half / (mitre.x * before.x + mitre.y * before.y);
        left.push_back({points[i].x + mitre.x * reach, points[i].y + mitre.y * reach});
        right.push_back({points[i].x - mitre.x * reach, points[i].y - mitre.y * reach});
    }
    // Going out along one side and back along the other makes a single closed outline, two points
    // for each one given.
    left.insert(left.end(), right.rbegin(), right.rend());
    return left;
}

std::string PlacedPath(std::string_view data, SvgPoint origin, double scale) {
    std::string out;
    // Flips with each number read, whatever the command letter, so commands with single
    // coordinates or flags would put x and y out of step.
    bool isX = true;
    std::size_t i = 0;
    while (i < data.size()) {
        const char c = data[i];
        double value = 0.0;
        const char* end =
            platform::ReadDouble(data.data() + i, data.data() + data.size(), value).ptr;
        // The end moves only if a number was read here. With origin 50,50 and scale 0.5, the pair
        // 10,20 becomes 55,60.
        if (end != data.data() + i) {
            out += Svg::Number((isX ? origin.x : origin.y) + value * scale);
            isX = !isX;
            i = static_cast<std::size_t>(end - data.data());
            continue;
        }
        // Letters, commas and spaces pass through unchanged.
        out += c;
        ++i;
    }
    return out;
}

}  // namespace ludo
