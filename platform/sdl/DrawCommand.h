#pragma once

#include <SDL.h>

namespace platform {

// One copy of a texture onto the target, with everything that decides the pixels it leaves:
// where, turned how far about which point, mirrored how, tinted and faded how much. Two equal
// commands over the same pixels draw the same pixels.
class DrawCommand {
public:
    // `pivot` is from the target's top left; null turns it about its centre. `angle` is in
    // degrees, clockwise on the target.
    DrawCommand(SDL_Texture* texture, SDL_FRect target, double angle, const SDL_FPoint* pivot,
                SDL_RendererFlip flip, SDL_Color tint);

    // The copy onto the renderer.
    void Issue(SDL_Renderer* renderer) const;
    // Every pixel the copy can touch, with a margin for the rounding and smoothing of a turned
    // or scaled copy.
    const SDL_Rect& Bounds() const { return bounds_; }
    // Whether the copy cut by a clip draws, inside it, what it draws uncut. The software
    // renderer turns or mirrors a copy whole before it clips it, and copies one to one pixel
    // by pixel; it is a copy scaled as it goes that samples its picture by where the clip cuts.
    bool DrawsAlikeInPart() const { return drawsAlikeInPart_; }

    friend bool operator==(const DrawCommand& a, const DrawCommand& b);

private:
    SDL_Texture* texture_;
    SDL_FRect target_;
    double angle_;
    SDL_FPoint pivot_;
    bool pivoted_;
    SDL_RendererFlip flip_;
    SDL_Color tint_;
    SDL_Rect bounds_;
    bool drawsAlikeInPart_;
};

}  // namespace platform
