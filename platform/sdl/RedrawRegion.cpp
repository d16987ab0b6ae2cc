/*
 * Folds the on-screen bounds of the changed commands into one bounding rectangle, then widens it
 * until a full pass over the new list adds nothing.
 */
#include "platform/sdl/RedrawRegion.h"

#include <algorithm>

namespace platform {

namespace {

// `rect` taken into `region`, where it lies on the screen.
void TakeIn(SDL_Rect& region, const SDL_Rect& rect, const SDL_Rect& screen) {
    SDL_Rect onScreen{};
    // The union with an empty rectangle is the other one, so a region can start out empty.
    if (SDL_IntersectRect(&rect, &screen, &onScreen)) SDL_UnionRect(&region, &onScreen, &region);
}

}  // namespace

std::optional<SDL_Rect> RedrawRegion(std::span<const DrawCommand> before,
                                     std::span<const DrawCommand> now, const SDL_Rect& screen) {
    SDL_Rect region{};
    const std::size_t count = std::max(before.size(), now.size());
    for (std::size_t i = 0; i < count; ++i) {
        const bool old = i < before.size();
        const bool current = i < now.size();
        // Commands are matched by place, so one inserted at the front makes the later ones differ
        // too, unless neighbours are equal.
        if (old && current && before[i] == now[i]) continue;
        if (old) TakeIn(region, before[i].Bounds(), screen);
        if (current) TakeIn(region, now[i].Bounds(), screen);
    }
    if (SDL_RectEmpty(&region)) return std::nullopt;
    // A command already passed may touch the grown region, hence another pass. The region only
    // grows and stays within the screen, so this ends.
    for (bool grew = true; grew;) {
        grew = false;
        for (const DrawCommand& command : now) {
            if (command.DrawsAlikeInPart() || !SDL_HasIntersection(&command.Bounds(), &region))
                continue;
            const SDL_Rect was = region;
            TakeIn(region, command.Bounds(), screen);
            grew |= !SDL_RectEquals(&was, &region);
        }
    }
    return region;
}

}  // namespace platform
