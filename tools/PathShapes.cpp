#include "tools/PathShapes.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>

namespace ludo {

namespace {

// Twice the signed area; positive when the points turn clockwise on the picture (y down).
double TurnOf(const std::vector<SvgPoint>& points) {
    double sum = 0.0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const SvgPoint& a = points[i];
        const SvgPoint& b = points[(i + 1) % points.size()];
        sum += a.x * b.y - b.x * a.y;
    }
    return sum;
}

std::string PointsPath(const std::vector<SvgPoint>& points) {
    std::string data;
    for (std::size_t i = 0; i < points.size(); ++i)
        data += (i == 0 ? "M" : " L") + Svg::Number(points[i].x) + "," + Svg::Number(points[i].y);
    return data + " Z";
}

SvgPoint Normal(SvgPoint from, SvgPoint to) {
    const double dx = to.x - from.x;
    const double dy = to.y - from.y;
    const double length = std::hypot(dx, dy);
    return {-dy / length, dx / length};
}

}  // namespace

std::string OutlinePath(std::vector<SvgPoint> points) {
    if (TurnOf(points) < 0) std::reverse(points.begin(), points.end());
    return PointsPath(points);
}

std::string HolePath(std::vector<SvgPoint> points) {
    if (TurnOf(points) > 0) std::reverse(points.begin(), points.end());
    return PointsPath(points);
}

std::string CirclePath(SvgPoint centre, double radius, bool hole) {
    const std::string r = Svg::Number(radius);
    const std::string arc = " A" + r + "," + r + " 0 1 " + (hole ? "0 " : "1 ");
    const std::string y = "," + Svg::Number(centre.y);
    return "M" + Svg::Number(centre.x + radius) + y + arc + Svg::Number(centre.x - radius) + y +
           arc + Svg::Number(centre.x + radius) + y + " Z";
}

std::string ArcPath(SvgPoint centre, double radius, double from, double to) {
    const auto at = [&](double angle) {
        const SvgPoint point = Polar(centre, radius, angle);
        return Svg::Number(point.x) + "," + Svg::Number(point.y);
    };
    const std::string r = Svg::Number(radius);
    const char* large = to - from > std::numbers::pi ? "1" : "0";
    return "M" + at(from) + " A" + r + "," + r + " 0 " + large + " 1 " + at(to);
}

std::string RoundedBoxPath(double x, double y, double width, double height, double radius) {
    const auto at = [](double px, double py) { return Svg::Number(px) + "," + Svg::Number(py); };
    const std::string r = Svg::Number(radius);
    const std::string corner = " A" + r + "," + r + " 0 0 1 ";
    return "M" + at(x + radius, y) + " L" + at(x + width - radius, y) + corner +
           at(x + width, y + radius) + " L" + at(x + width, y + height - radius) + corner +
           at(x + width - radius, y + height) + " L" + at(x + radius, y + height) + corner +
           at(x, y + height - radius) + " L" + at(x, y + radius) + corner + at(x + radius, y) +
           " Z";
}

SvgPoint Polar(SvgPoint centre, double radius, double angle) {
    return {centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)};
}

std::vector<SvgPoint> RadialOutline(SvgPoint centre, int samples,
                                    const std::function<double(double)>& radius) {
    std::vector<SvgPoint> points;
    for (int i = 0; i < samples; ++i) {
        const double angle = 2 * std::numbers::pi * i / samples;
        points.push_back(Polar(centre, radius(angle), angle));
    }
    return points;
}

std::vector<SvgPoint> StarPoints(SvgPoint centre, double outer, double inner) {
    std::vector<SvgPoint> points;
    for (int i = 0; i < 10; ++i) {
        const double angle = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
        points.push_back(Polar(centre, i % 2 == 0 ? outer : inner, angle));
    }
    return points;
}

std::vector<SvgPoint> ThickPolyline(const std::vector<SvgPoint>& points, double width) {
    const double half = width / 2;
    std::vector<SvgPoint> left;
    std::vector<SvgPoint> right;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const SvgPoint before = Normal(points[i == 0 ? 0 : i - 1], points[i == 0 ? 1 : i]);
        const SvgPoint after = i + 1 < points.size() ? Normal(points[i], points[i + 1]) : before;
        // The mitre: the mean of the two normals, lengthened so each side stays `half` away.
        SvgPoint mitre{before.x + after.x, before.y + after.y};
        const double length = std::hypot(mitre.x, mitre.y);
        mitre = {mitre.x / length, mitre.y / length};
        const double reach = half / (mitre.x * before.x + mitre.y * before.y);
        left.push_back({points[i].x + mitre.x * reach, points[i].y + mitre.y * reach});
        right.push_back({points[i].x - mitre.x * reach, points[i].y - mitre.y * reach});
    }
    left.insert(left.end(), right.rbegin(), right.rend());
    return left;
}

std::string PlacedPath(std::string_view data, SvgPoint origin, double scale) {
    std::string out;
    bool isX = true;
    std::size_t i = 0;
    while (i < data.size()) {
        const char c = data[i];
        double value = 0.0;
        const char* end = std::from_chars(data.data() + i, data.data() + data.size(), value).ptr;
        if (end != data.data() + i) {
            out += Svg::Number((isX ? origin.x : origin.y) + value * scale);
            isX = !isX;
            i = static_cast<std::size_t>(end - data.data());
            continue;
        }
        out += c;
        ++i;
    }
    return out;
}

}  // namespace ludo
