#pragma once

#include <cstddef>
#include <filesystem>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "platform/scene/Math.h"
#include "platform/scene/Scene.h"
#include "platform/scene/View.h"
#include "platform/services/Log.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace platform {

// Draws the active sprite renderers of a scene through an SDL renderer: world transforms, draw
// layers back to front (then order in layer, then scene order), tints. Each picture is
// rasterised from its SVG once per pixel size and kept.
class SceneDrawer {
public:
    SceneDrawer(SDL_Renderer* renderer, std::filesystem::path assetRoot, Log& log);
    ~SceneDrawer();
    SceneDrawer(const SceneDrawer&) = delete;
    SceneDrawer& operator=(const SceneDrawer&) = delete;

    // False when a picture could not be read or rasterised (each such one is logged once).
    bool Draw(const Scene& scene, const View& view, Color background);
    // The first picture that could not be drawn, and why; empty while every one could.
    const std::string& FirstFault() const { return firstFault_; }

private:
    struct Item {
        const SceneObject* object;
        int layer;
        int order;
        std::size_t sequence;
    };
    void Collect(const Scene& scene, const SceneObject& object);
    bool DrawItem(const SceneObject& object, const View& view, float pixelsPerUnit);
    SDL_Texture* TextureFor(const Sprite* sprite, int width, int height);

    SDL_Renderer* renderer_;
    std::filesystem::path assetRoot_;
    Log& log_;
    std::vector<Item> items_;
    std::map<std::tuple<const Sprite*, int, int>, SDL_Texture*> textures_;  // null: unreadable
    int targetWidth_ = 0;
    int targetHeight_ = 0;
    std::string firstFault_;
};

}  // namespace platform
