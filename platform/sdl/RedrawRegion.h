#pragma once

#include <SDL.h>

#include <optional>
#include <span>

#include "platform/sdl/DrawCommand.h"

namespace platform {

// The part of a target that must be drawn again for `now` when it still shows `before`, both
// lists in drawing order; nothing when they draw the same pixels.
//
// The region covers the old and new pixels of every command that differs at its place in the
// list, or is new, or is gone. It then grows to take in whole every command of `now` that
// touches it and would draw otherwise when cut (see DrawCommand::DrawsAlikeInPart), and again
// for what it took in: a scaled copy cut by a clip could sample its picture otherwise than
// drawn whole, and leave a seam. Inside the region the drawing is then the drawing of the whole
// frame; outside it the old pixels are already what the whole frame would draw there. The
// region keeps to `screen`.
std::optional<SDL_Rect> RedrawRegion(std::span<const DrawCommand> before,
                                     std::span<const DrawCommand> now, const SDL_Rect& screen);

}  // namespace platform
