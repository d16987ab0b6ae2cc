#include "tools/SeatMarks.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "tools/PathShapes.h"

namespace ludo {

namespace {

constexpr double PI = std::numbers::pi;
constexpr double CIRCLE_SHARE = 0.86;  // of the reach: a circle looks larger than a polygon
constexpr double SQUARE_HALF = 0.76;
constexpr double CORNER_SHARE = 0.22;  // of the reach: how far a corner is cut and rounded

// Corners `points` in turn, each rounded by a curve from `cut` before it to `cut` after it.
std::string RoundedPolygon(const std::vector<SvgPoint>& points, double cut) {
    const auto toward = [](SvgPoint from, SvgPoint to, double distance) {
        const double length = std::hypot(to.x - from.x, to.y - from.y);
        return SvgPoint{from.x + (to.x - from.x) * distance / length,
                        from.y + (to.y - from.y) * distance / length};
    };
    const auto pair = [](SvgPoint p) { return Svg::Number(p.x) + "," + Svg::Number(p.y); };
    const std::size_t n = points.size();
    std::string data;
    for (std::size_t i = 0; i < n; ++i) {
        const SvgPoint corner = points[i];
        const SvgPoint in = toward(corner, points[(i + n - 1) % n], cut);
        const SvgPoint out = toward(corner, points[(i + 1) % n], cut);
        data += (i == 0 ? "M" : " L") + pair(in);
        data += " C" + pair(corner) + " " + pair(corner) + " " + pair(out);
    }
    return data + " Z";
}

// Corners of a regular polygon of `corners` about `centre`, the first at `angle`, clockwise.
std::vector<SvgPoint> Regular(SvgPoint centre, double radius, int corners, double angle) {
    std::vector<SvgPoint> points;
    for (int i = 0; i < corners; ++i) points.push_back(Polar(centre, radius, angle + 2 * PI * i / corners));
    return points;
}

}  // namespace

std::string MarkPath(SeatMark mark, SvgPoint centre, double reach) {
    const double cut = CORNER_SHARE * reach;
    switch (mark) {
        case SeatMark::Circle: return CirclePath(centre, CIRCLE_SHARE * reach);
        case SeatMark::Square: {
            const double half = SQUARE_HALF * reach;
            return RoundedPolygon({{centre.x - half, centre.y - half},
                                   {centre.x + half, centre.y - half},
                                   {centre.x + half, centre.y + half},
                                   {centre.x - half, centre.y + half}},
                                  cut);
        }
        case SeatMark::Triangle: {
            // Point up; its middle a little below the centre, so it sits where the others do.
            const SvgPoint middle{centre.x, centre.y + 0.12 * reach};
            return RoundedPolygon(Regular(middle, 1.12 * reach, 3, -PI / 2), cut);
        }
        case SeatMark::Diamond: return RoundedPolygon(Regular(centre, 1.02 * reach, 4, -PI / 2), cut);
    }
    return {};
}

}  // namespace ludo
