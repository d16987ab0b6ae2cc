/*
 * Captures one texture copy as plain values, works out in advance which pixels it can reach, and
 * replays it on request. The constructor settles the pivot, then derives the bounds and the
 * partial-draw answer from the inputs; Issue passes the stored values to SDL. Equality compares
 * the inputs and leaves out those two derived results.
 */
#include "platform/sdl/DrawCommand.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {

namespace {

// Pixels beyond the exact outline that a copy may still touch: SDL rounds a copy's rectangle
// to whole pixels, and a turned one to a rotated size of its own.
constexpr float MARGIN = 2.0f;
constexpr float TURNED_MARGIN = 4.0f;

// Turns the four corners about `about` and boxes them, rounding outwards. A 10 x 20 target at (0,
// 0) turned 90 degrees about (5, 10) spans x -5 to 15 and y 5 to 15; the turned margin of 4 makes
// the rectangle {-9, 1, 28, 18}.
SDL_Rect BoundsOf(const SDL_FRect& target, double angle, SDL_FPoint about) {
    const double radians = angle * std::numbers::pi / 180.0;
    const auto c = static_cast<float>(std::cos(radians));
    const auto s = static_cast<float>(std::sin(radians));
    float left = about.x;
    float right = about.x;
    float top = about.y;
    float bottom = about.y;
    for (const float x : {target.x, target.x + target.w})
        for (const float y : {target.y, target.y + target.h}) {
            const float dx = x - about.x;
            const float dy = y - about.y;
            const float turnedX = about.x + dx * c - dy * s;
            const float turnedY = about.y + dx * s + dy * c;
            left = std::min(left, turnedX);
            right = std::max(right, turnedX);
            top = std::min(top, turnedY);
            bottom = std::max(bottom, turnedY);
        }
    const float margin = std::fmod(angle, 360.0) == 0.0 ? MARGIN : TURNED_MARGIN;
    const int x = static_cast<int>(std::floor(left - margin));
    const int y = static_cast<int>(std::floor(top - margin));
    return {x, y, static_cast<int>(std::ceil(right + margin)) - x,
            static_cast<int>(std::ceil(bottom + margin)) - y};
}

// Whether SDL copies it unturned and unmirrored, as it decides.
bool Unturned(double angle, SDL_RendererFlip flip) {
    // The cast drops the fraction, so only whole turns match: 720 gives 2 and 2, while 90 gives 0
    // and 0.25.
    return flip == SDL_FLIP_NONE && static_cast<int>(angle / 360) == angle / 360;
}

// Whether the copy is scaled: SDL draws it at the whole-pixel size its rectangle truncates to.
bool Scaled(SDL_Texture* texture, const SDL_FRect& target) {
    int width = 0;
    int height = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
    return static_cast<int>(target.w) != width || static_cast<int>(target.h) != height;
}

}  // namespace

// Members initialise in declaration order, so pivot_ is ready before bounds_ reads it.
DrawCommand::DrawCommand(SDL_Texture* texture, SDL_FRect target, double angle,
                         const SDL_FPoint* pivot, SDL_RendererFlip flip, SDL_Color tint)
    : texture_(texture),
      target_(target),
      angle_(angle),
      pivot_(pivot ? *pivot : SDL_FPoint{0.5f * target.w, 0.5f * target.h}),
      pivoted_(pivot != nullptr),
      flip_(flip),
      tint_(tint),
      bounds_(BoundsOf(target, angle, {target.x + pivot_.x, target.y + pivot_.y})),
      drawsAlikeInPart_(!Unturned(angle, flip) || !Scaled(texture, target)) {}

// Tint and alpha are state of the texture, which other commands may share, so they are set again
// before each copy.
void DrawCommand::Issue(SDL_Renderer* renderer) const {
    SDL_SetTextureColorMod(texture_, tint_.r, tint_.g, tint_.b);
    SDL_SetTextureAlphaMod(texture_, tint_.a);
    SDL_RenderCopyExF(renderer, texture_, nullptr, &target_, angle_, pivoted_ ? &pivot_ : nullptr,
                      flip_);
}

// An explicit pivot at the centre differs from a null one, since pivoted_ counts too.
bool operator==(const DrawCommand& a, const DrawCommand& b) {
    return a.texture_ == b.texture_ && a.target_.x == b.target_.x && a.target_.y == b.target_.y &&
           a.target_.w == b.target_.w && a.target_.h == b.target_.h && a.angle_ == b.angle_ &&
           a.pivoted_ == b.pivoted_ && a.pivot_.x == b.pivot_.x && a.pivot_.y == b.pivot_.y &&
           a.flip_ == b.flip_ && a.tint_.r == b.tint_.r && a.tint_.g == b.tint_.g &&
           a.tint_.b == b.tint_.b && a.tint_.a == b.tint_.a;
}

}  // namespace platform
