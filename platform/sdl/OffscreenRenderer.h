#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/scene/Math.h"
#include "platform/scene/Scene.h"
#include "platform/sdl/SceneDrawer.h"
#include "platform/services/Log.h"

struct SDL_Surface;
struct SDL_Renderer;

namespace platform {

// Draws a scene into a picture in memory, with no window, and encodes it as PNG.
class OffscreenRenderer {
public:
    // Fonts come from `assetRoot`/fonts.
    OffscreenRenderer(int width, int height, std::filesystem::path assetRoot, Log& log);
    OffscreenRenderer(int width, int height, std::filesystem::path assetRoot,
                      std::filesystem::path fontFolder, Log& log);
    ~OffscreenRenderer();
    OffscreenRenderer(const OffscreenRenderer&) = delete;
    OffscreenRenderer& operator=(const OffscreenRenderer&) = delete;

    // Empty when the picture could be made; otherwise why not.
    const std::string& Error() const { return error_; }

    // False, with Error() naming the first picture that could not be drawn and why, when one
    // could not (see SceneDrawer).
    bool Draw(const Scene& scene, const View& view, Color background);
    // The picture as the bytes of a PNG file; false, with Error() set, when it cannot be encoded.
    // `grey` encodes every pixel as its luminance (WCAG's relative luminance, in sRGB), and
    // leaves the picture drawn as it is.
    bool EncodePng(std::string& png, bool grey = false);

    SDL_Surface* Surface() const { return surface_; }
    // Null when the picture could not be made.
    SceneDrawer* Drawer() const { return drawer_.get(); }

private:
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SceneDrawer> drawer_;
    std::string error_;
};

}  // namespace platform
