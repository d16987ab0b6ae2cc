#pragma once

#include <vector>

#include "platform/scene/Math.h"

namespace platform {

// A 2D click target in its object's local space. A click on it calls OnClick of every
// component of that object.
struct ClickArea {
    enum class Shape { Circle, Polygon };
    Shape shape = Shape::Circle;
    Vec2 offset{};               // circle centre
    float radius = 0.5f;         // circle
    std::vector<Vec2> points;    // polygon, in order, either winding
    bool enabled = true;
    // Areas that reach past what they draw overlap where they stand close together; of two
    // such areas hit at the same draw rank, the one whose centre is nearer the tap wins.
    bool nearestCentreWins = false;

    bool Contains(Vec2 localPoint) const;
};

}  // namespace platform
