#include "platform/sdl/SceneDrawer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/scene/SceneObject.h"

namespace platform {

namespace {
Uint8 ToByte(float channel) {
    return static_cast<Uint8>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}
}  // namespace

SceneDrawer::SceneDrawer(SDL_Renderer* renderer, std::filesystem::path assetRoot, Log& log)
    : renderer_(renderer), assetRoot_(std::move(assetRoot)), log_(log) {}

SceneDrawer::~SceneDrawer() {
    for (auto& [key, texture] : textures_)
        if (texture) SDL_DestroyTexture(texture);
}

bool SceneDrawer::Draw(const Scene& scene, const View& view, Color background) {
    SDL_GetRendererOutputSize(renderer_, &targetWidth_, &targetHeight_);
    SDL_SetRenderDrawColor(renderer_, ToByte(background.r), ToByte(background.g),
                           ToByte(background.b), ToByte(background.a));
    SDL_RenderClear(renderer_);

    items_.clear();
    for (const ObjectRef& root : scene.Roots())
        if (const SceneObject* object = scene.Get(root)) Collect(scene, *object);
    std::stable_sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
        return std::tie(a.layer, a.order, a.sequence) < std::tie(b.layer, b.order, b.sequence);
    });
    const float pixelsPerUnit = static_cast<float>(targetHeight_) / view.unitsHigh;
    bool complete = true;
    for (const Item& item : items_) complete &= DrawItem(*item.object, view, pixelsPerUnit);
    SDL_RenderPresent(renderer_);
    return complete;
}

void SceneDrawer::Collect(const Scene& scene, const SceneObject& object) {
    if (!object.ActiveSelf()) return;
    if (object.sprite && object.sprite->sprite)
        items_.push_back({&object, scene.SortingLayerOrder(object.sprite->sortingLayer),
                          object.sprite->orderInLayer, items_.size()});
    for (const ObjectRef& child : object.Children())
        if (const SceneObject* c = scene.Get(child)) Collect(scene, *c);
}

bool SceneDrawer::DrawItem(const SceneObject& object, const View& view, float pixelsPerUnit) {
    const SpriteRenderer& renderer = *object.sprite;
    const Vec2 position = object.WorldPosition();
    const Vec2 scale = object.WorldScale();
    const float width = renderer.size.x * std::fabs(scale.x) * pixelsPerUnit;
    const float height = renderer.size.y * std::fabs(scale.y) * pixelsPerUnit;
    const int pixelWidth = static_cast<int>(std::lround(width));
    const int pixelHeight = static_cast<int>(std::lround(height));
    if (pixelWidth < 1 || pixelHeight < 1) return true;
    SDL_Texture* texture = TextureFor(renderer.sprite, pixelWidth, pixelHeight);
    if (!texture) return false;

    // World y points up, the target's down; angles turn the other way for the same reason.
    const float x =
        0.5f * static_cast<float>(targetWidth_) + (position.x - view.centre.x) * pixelsPerUnit;
    const float y =
        0.5f * static_cast<float>(targetHeight_) - (position.y - view.centre.y) * pixelsPerUnit;
    const SDL_FRect target{x - 0.5f * width, y - 0.5f * height, width, height};
    const int flip =
        (scale.x < 0.0f ? SDL_FLIP_HORIZONTAL : 0) | (scale.y < 0.0f ? SDL_FLIP_VERTICAL : 0);
    SDL_SetTextureColorMod(texture, ToByte(renderer.tint.r), ToByte(renderer.tint.g),
                           ToByte(renderer.tint.b));
    SDL_SetTextureAlphaMod(texture, ToByte(renderer.tint.a));
    SDL_RenderCopyExF(renderer_, texture, nullptr, &target, -object.WorldRotation(), nullptr,
                      static_cast<SDL_RendererFlip>(flip));
    return true;
}

SDL_Texture* SceneDrawer::TextureFor(const Sprite* sprite, int width, int height) {
    const auto key = std::make_tuple(sprite, width, height);
    if (auto found = textures_.find(key); found != textures_.end()) return found->second;

    const std::string file = (assetRoot_ / (sprite->path + ".svg")).string();
    SDL_Texture* texture = nullptr;
    if (SDL_RWops* stream = SDL_RWFromFile(file.c_str(), "rb")) {
        if (SDL_Surface* surface = IMG_LoadSizedSVG_RW(stream, width, height)) {
            texture = SDL_CreateTextureFromSurface(renderer_, surface);
            SDL_FreeSurface(surface);
            if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        }
        SDL_RWclose(stream);
    }
    if (!texture) {
        const std::string picture = file + ": " + SDL_GetError();
        log_.Write("Cannot draw picture " + picture);
        if (firstFault_.empty()) firstFault_ = "cannot draw picture " + picture;
    }
    textures_.emplace(key, texture);
    return texture;
}

}  // namespace platform
