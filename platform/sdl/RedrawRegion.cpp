#include "platform/sdl/RedrawRegion.h"

#include <algorithm>

namespace platform {

namespace {

bool IsEmpty(const SDL_Rect& rect) { return rect.w <= 0 || rect.h <= 0; }

// The smallest rectangle holding both; an empty one holds nothing.
SDL_Rect Union(const SDL_Rect& a, const SDL_Rect& b) {
    if (IsEmpty(a)) return b;
    if (IsEmpty(b)) return a;
    const int left = std::min(a.x, b.x);
    const int top = std::min(a.y, b.y);
    return {left, top, std::max(a.x + a.w, b.x + b.w) - left, std::max(a.y + a.h, b.y + b.h) - top};
}

SDL_Rect Intersection(const SDL_Rect& a, const SDL_Rect& b) {
    const int left = std::max(a.x, b.x);
    const int top = std::max(a.y, b.y);
    return {left, top, std::min(a.x + a.w, b.x + b.w) - left, std::min(a.y + a.h, b.y + b.h) - top};
}

bool Holds(const SDL_Rect& outer, const SDL_Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

}  // namespace

std::optional<SDL_Rect> RedrawRegion(std::span<const DrawCommand> before,
                                     std::span<const DrawCommand> now, const SDL_Rect& screen) {
    SDL_Rect region{};
    const std::size_t count = std::max(before.size(), now.size());
    for (std::size_t i = 0; i < count; ++i) {
        const bool old = i < before.size();
        const bool current = i < now.size();
        if (old && current && before[i] == now[i]) continue;
        if (old) region = Union(region, Intersection(before[i].Bounds(), screen));
        if (current) region = Union(region, Intersection(now[i].Bounds(), screen));
    }
    if (IsEmpty(region)) return std::nullopt;
    for (bool grew = true; grew;) {
        grew = false;
        for (const DrawCommand& command : now) {
            const SDL_Rect bounds = Intersection(command.Bounds(), screen);
            if (IsEmpty(bounds) || IsEmpty(Intersection(bounds, region)) || Holds(region, bounds))
                continue;
            region = Union(region, bounds);
            grew = true;
        }
    }
    return region;
}

}  // namespace platform
