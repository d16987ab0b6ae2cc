/*
 * Decides whether a point in an object's local space lies in its circle or polygon.
 */
#include "platform/scene/ClickArea.h"

namespace platform {

bool ClickArea::Contains(Vec2 localPoint) const {
    if (shape == Shape::Circle) {
        const float dx = localPoint.x - offset.x;
        const float dy = localPoint.y - offset.y;
        return dx * dx + dy * dy <= radius * radius;
    }
    // Even-odd crossings of a ray towards +x; the winding does not matter.
    bool inside = false;
    const std::size_t n = points.size();
    if (n < 3) return false;
    for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
        const Vec2 a = points[i];
        const Vec2 b = points[j];
        // Skips edges whose ends lie on the same side of the ray. Since a vertex level with the
        // point counts as below it, a shared corner is not counted twice, and the division below
        // never meets a zero height.
        if ((a.y > localPoint.y) == (b.y > localPoint.y)) continue;
        const float crossX = a.x + (localPoint.y - a.y) * (b.x - a.x) / (b.y - a.y);
        if (localPoint.x < crossX) inside = !inside;
    }
    return inside;
}

}  // namespace platform
