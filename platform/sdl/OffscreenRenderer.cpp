#include "platform/sdl/OffscreenRenderer.h"

#include <SDL.h>
#include <SDL_image.h>

namespace platform {

OffscreenRenderer::OffscreenRenderer(int width, int height, std::filesystem::path assetRoot,
                                     Log& log)
    : OffscreenRenderer(width, height, assetRoot, assetRoot / "fonts", log) {}

OffscreenRenderer::OffscreenRenderer(int width, int height, std::filesystem::path assetRoot,
                                     std::filesystem::path fontFolder, Log& log) {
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

OffscreenRenderer::~OffscreenRenderer() {
    drawer_.reset();  // its textures belong to the renderer
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

bool OffscreenRenderer::Draw(const Scene& scene, const View& view, Color background) {
    return drawer_ && drawer_->Draw(scene, view, background);
}

bool OffscreenRenderer::SavePng(const std::filesystem::path& file) {
    if (!surface_) return false;
    if (IMG_SavePNG(surface_, file.string().c_str()) == 0) return true;
    error_ = "cannot write " + file.string() + ": " + SDL_GetError();
    return false;
}

}  // namespace platform
