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
#include "platform/sdl/DrawCommand.h"
#include "platform/sdl/TextTextures.h"
#include "platform/sdl/TextureSizing.h"
#include "platform/services/Log.h"

namespace platform {

// Draws the active sprite and text renderers of a scene through an SDL renderer, in one pass
// sorted the way taps find what is on top: draw layer back to front, then order in layer,
// then scene order (an object's sprite before its text). World transforms and tints apply to
// both; a text's alpha fades all its colour runs.
//
// Pictures are rasterised from their SVG and texts through the font folder's faces, at the
// sizes TextureSizing picks, so a steady frame or a shrinking tween rasterises nothing.
//
// A software renderer keeps its pixels from one frame to the next, and drawing them is the
// CPU's work: there a frame draws again only the region where it differs from the one before
// (see RedrawRegion), and a frame that differs nowhere is neither drawn nor presented. Every
// other renderer draws every frame whole.
class SceneDrawer {
public:
    // Fonts come from `assetRoot`/fonts.
    SceneDrawer(SDL_Renderer* renderer, std::filesystem::path assetRoot, Log& log);
    SceneDrawer(SDL_Renderer* renderer, std::filesystem::path assetRoot,
                std::filesystem::path fontFolder, Log& log);
    ~SceneDrawer();
    SceneDrawer(const SceneDrawer&) = delete;
    SceneDrawer& operator=(const SceneDrawer&) = delete;

    // False when a picture or a text could not be drawn (each such one is logged once).
    bool Draw(const Scene& scene, const View& view, Color background);
    // The next Draw draws every pixel again: what the target showed may be gone (a window
    // uncovered), or the whole cost of a frame is wanted.
    void RedrawWhole() { redrawWhole_ = true; }
    // The first picture that could not be drawn, and why; empty while every one could.
    const std::string& FirstFault() const { return firstFault_; }

    // Rasterises every sprite and text renderer of the scene, inactive objects included, at
    // the size it draws at now, so the frames after make nothing. Run it once the target's
    // size is known and after every resize. False as Draw.
    bool Prewarm(const Scene& scene, const View& view);
    // Prewarm in two steps, so that a first frame waits only for what it shows: PlanPrewarm
    // notes what Prewarm would rasterise and at which sizes, as the scene stands; each picture's
    // and text's share of it is made when a frame first draws that picture or text, and
    // whatever is left by PrewarmRest. The textures are Prewarm's, one by one.
    void PlanPrewarm(const Scene& scene, const View& view);
    bool PrewarmRest();

    // Textures rasterised so far, pictures and texts.
    std::size_t TexturesMade() const { return picturesMade_ + texts_.Made(); }
    // Textures held now, pictures and texts.
    std::size_t TexturesKept() const { return textures_.size() + texts_.Kept(); }

private:
    struct Item {
        const SceneObject* object;
        bool text;
        int layer;
        int order;
        std::size_t sequence;
    };
    enum class Fit { Any, Closely };

    struct PlannedPicture {
        const Sprite* sprite;
        PixelSize size;
    };

    void Collect(const Scene& scene);
    void PlanTree(const SceneObject& object);
    // Makes the planned textures of `sprite`, in the order planned.
    void MakePlanned(const Sprite* sprite);
    // The copy of the object's sprite or text, added to this frame's commands; false when it
    // cannot be drawn.
    bool AddSprite(const SceneObject& object, const View& view);
    bool AddText(const SceneObject& object, const View& view);
    // Draws this frame's commands over `region`, or the whole target, and presents it.
    void Paint(const SDL_Rect& region, SDL_Color background, bool whole);
    Vec2 TargetPoint(Vec2 world, const View& view) const;
    SDL_Texture* PictureFor(const Sprite* sprite, PixelSize need, Fit fit);
    SDL_Texture* TextureFor(const Sprite* sprite, int width, int height);

    SDL_Renderer* renderer_;
    std::filesystem::path assetRoot_;
    Log& log_;
    TextTextures texts_;
    std::vector<Item> items_;
    // This frame's copies, and the last frame's, in drawing order.
    std::vector<DrawCommand> commands_;
    std::vector<DrawCommand> previous_;
    bool keepsPixels_ = false;
    bool redrawWhole_ = true;
    // What the last frame was drawn at and with.
    PixelSize drawnSize_;
    SDL_Color background_{};
    std::size_t madeBefore_ = 0;  // TexturesMade() after it
    std::map<std::tuple<const Sprite*, int, int>, SDL_Texture*> textures_;  // null: unreadable
    std::size_t picturesMade_ = 0;
    std::vector<PlannedPicture> plannedPictures_;  // not made yet, in scene order
    bool planComplete_ = true;  // every planned picture made so far could be drawn
    PixelSize largestTexture_;
    int targetWidth_ = 0;
    int targetHeight_ = 0;
    std::string firstFault_;

    float pixelsPerUnit_ = 1.0f;
};

}  // namespace platform
