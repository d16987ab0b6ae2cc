/*
 * Makes a software renderer over a 32-bit surface in memory, has a SceneDrawer draw scenes into
 * it, and encodes the surface's pixels as PNG. Each step of the construction needs the one before
 * it, so a failure leaves no drawer, and Draw then returns false with the construction's reason
 * still in error_. EncodePng reads whatever the surface holds at that moment, so a Draw comes
 * first. Grey output is made from a copy, so the next frame still finds the pixels that the drawer
 * left.
 */
#include "platform/sdl/OffscreenRenderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <new>
#include <utility>

#include "platform/scene/Luminance.h"

namespace platform {

OffscreenRenderer::OffscreenRenderer(int width, int height, std::filesystem::path assetRoot,
                                     Log& log)
    : OffscreenRenderer(width, height, assetRoot, assetRoot / "fonts", log) {}

OffscreenRenderer::OffscreenRenderer(int width, int height, std::filesystem::path assetRoot,
                                     std::filesystem::path fontFolder, Log& log) {
    // InGrey reads each pixel as one 32-bit ARGB word, so it depends on this format.
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) {
        error_ = "cannot make a " + std::to_string(width) + "x" + std::to_string(height) +
                 " picture: " + SDL_GetError();
        return;
    }
    drawer_ = std::make_unique<SceneDrawer>(renderer_, std::move(assetRoot), std::move(fontFolder),
                                            log);
}

// The drawer is a member and would outlive this body if not reset here. The surface goes last
// because the renderer draws into it.
OffscreenRenderer::~OffscreenRenderer() {
    drawer_.reset();  // its textures belong to the renderer
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

bool OffscreenRenderer::Draw(const Scene& scene, const View& view, Color background) {
    if (!drawer_) return false;
    if (drawer_->Draw(scene, view, background)) return true;
    error_ = drawer_->FirstFault();
    return false;
}

namespace {

// Every pixel of an ARGB8888 picture as the grey of its luminance.
void InGrey(SDL_Surface& picture) {
    for (int y = 0; y < picture.h; ++y) {
        // The pitch counts bytes and may include padding, so the row is found on a byte pointer
        // before the cast to pixels.
        auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(picture.pixels) +
                                                     y * picture.pitch);
        for (int x = 0; x < picture.w; ++x) {
            const std::uint32_t p = row[x];
            const std::uint32_t grey = GreyOf(RelativeLuminance(
                static_cast<std::uint8_t>(p >> 16), static_cast<std::uint8_t>(p >> 8),
                static_cast<std::uint8_t>(p)));
            // Keeps the alpha and puts the grey in all three colours: alpha 0xFF with grey 0x80
            // gives 0xFF808080.
            row[x] = (p & 0xFF000000u) | grey << 16 | grey << 8 | grey;
        }
    }
}

// A stream that appends whatever is written to a string. SDL_image does not check its writes,
// so the PNG is encoded in memory and the caller writes the file, checking every byte.
size_t AppendToString(SDL_RWops* stream, const void* bytes, size_t size, size_t count) {
    auto& out = *static_cast<std::string*>(stream->hidden.unknown.data1);
    // Keeps the exception from unwinding through the C code that calls this; 0 is how an SDL
    // stream reports a failed write.
    try {
        out.append(static_cast<const char*>(bytes), size * count);
    } catch (const std::bad_alloc&) {
        return 0;
    }
    // SDL counts objects here, not bytes.
    return count;
}

}  // namespace

bool OffscreenRenderer::EncodePng(std::string& png, bool grey) {
    if (!surface_) return false;
    if (grey) {
        SDL_Surface* copy = SDL_DuplicateSurface(surface_);
        if (!copy) {
            error_ = std::string("cannot copy the picture: ") + SDL_GetError();
            return false;
        }
        InGrey(*copy);
        // With the copy in surface_, the plain path below encodes it unchanged. The second swap
        // must come before the free, or surface_ would point at freed memory.
        std::swap(copy, surface_);
        const bool encoded = EncodePng(png, false);
        std::swap(copy, surface_);
        SDL_FreeSurface(copy);
        return encoded;
    }
    // AppendToString only appends, so bytes left from an earlier picture would stand before this
    // one.
    png.clear();
    SDL_RWops* stream = SDL_AllocRW();
    if (!stream) {
        error_ = std::string("cannot encode the picture: ") + SDL_GetError();
        return false;
    }
    stream->type = SDL_RWOPS_UNKNOWN;
    stream->write = AppendToString;
    stream->hidden.unknown.data1 = &png;
    // The 0 tells SDL_image not to close the stream, which has no close callback; SDL_FreeRW
    // releases just the stream, and the string stays the caller's.
    const bool encoded = IMG_SavePNG_RW(surface_, stream, 0) == 0;
    SDL_FreeRW(stream);
    if (!encoded) error_ = std::string("cannot encode the picture as PNG: ") + SDL_GetError();
    return encoded;
}

}  // namespace platform
