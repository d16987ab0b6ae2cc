/*
 * Turns a scene into a list of copy commands each frame and issues those the target needs. Draw
 * collects the visible items in order, AddSprite and AddText find or make a texture and append a
 * command, and Paint issues the commands over the whole target or over the region that differs
 * from the last frame's list. Pictures stay cached by sprite and size as long as the drawer lives.
 * Prewarming fills the same caches ahead of time from a plan, which Draw also uses up as sprites
 * appear. Draw and PlanPrewarm both set the target size and scale first, because the sizes are
 * worked out from them.
 */
#include "platform/sdl/SceneDrawer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <optional>
#include <string>
#include <variant>

#include "platform/files/WholeFile.h"
#include "platform/scene/SceneObject.h"
#include "platform/sdl/ColorBytes.h"
#include "platform/sdl/RedrawRegion.h"

namespace platform {

namespace {

// Without a limit from the renderer, no picture grows past this in either direction.
constexpr int LARGEST_TEXTURE_SIDE = 4096;

// Halves round away from zero, so 2.5 gives 3. Anything under 0.5 gives 0, which the callers take
// as nothing to draw.
int Rounded(float pixels) { return static_cast<int>(std::lround(pixels)); }
float WholePixel(float pixels) { return std::round(pixels); }

// Sizes are taken from absolute scales, so the sign survives only here, as a flip.
SDL_RendererFlip FlipOf(Vec2 scale) {
    return static_cast<SDL_RendererFlip>((scale.x < 0.0f ? SDL_FLIP_HORIZONTAL : 0) |
                                         (scale.y < 0.0f ? SDL_FLIP_VERTICAL : 0));
}

// The sprite's size on the target in whole pixels.
PixelSize SpriteSize(const SceneObject& object, float pixelsPerUnit) {
    // For example, a width of 1.5 units at scale -2 and 40 pixels per unit gives 120 pixels.
    const Vec2 scale = object.WorldScale();
    return {Rounded(object.sprite->size.x * std::fabs(scale.x) * pixelsPerUnit),
            Rounded(object.sprite->size.y * std::fabs(scale.y) * pixelsPerUnit)};
}

// The text's line height on the target in pixels.
float TextLineHeight(const SceneObject& object, float pixelsPerUnit) {
    return object.text->fontSize * std::fabs(object.WorldScale().y) * pixelsPerUnit;
}

}  // namespace

// assetRoot is copied rather than moved because both arguments read it and their order of
// evaluation is not fixed.
SceneDrawer::SceneDrawer(SDL_Renderer* renderer, std::filesystem::path assetRoot, Log& log)
    : SceneDrawer(renderer, assetRoot, assetRoot / "fonts", log) {}

SceneDrawer::SceneDrawer(SDL_Renderer* renderer, std::filesystem::path assetRoot,
                         std::filesystem::path fontFolder, Log& log)
    : renderer_(renderer),
      assetRoot_(std::move(assetRoot)),
      log_(log),
      texts_(renderer, std::move(fontFolder), log) {
    // Zeroed first, so a failed query leaves the fallbacks: every frame drawn whole, and
    // LARGEST_TEXTURE_SIDE as the limit.
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer_, &info);
    keepsPixels_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    largestTexture_ = {
        info.max_texture_width > 0 ? info.max_texture_width : LARGEST_TEXTURE_SIDE,
        info.max_texture_height > 0 ? info.max_texture_height : LARGEST_TEXTURE_SIDE};
}

SceneDrawer::~SceneDrawer() {
    // SDL textures die with their renderer, so the renderer must still exist when the drawer is
    // destroyed.
    for (auto& [key, texture] : textures_)
        if (texture) SDL_DestroyTexture(texture);
}

bool SceneDrawer::Draw(const Scene& scene, const View& view, Color background) {
    SDL_GetRendererOutputSize(renderer_, &targetWidth_, &targetHeight_);
    pixelsPerUnit_ = view.PixelsPerUnit(targetHeight_);

    Collect(scene);
    commands_.clear();
    bool complete = true;
    // `&=` does not short-circuit: after one failure the remaining items are still added, and the
    // frame shows all that could be drawn.
    for (const Item& item : items_)
        complete &= item.text ? AddText(*item.object, view) : AddSprite(*item.object, view);
    texts_.EndFrame();

    const SDL_Color clear = ToSdlColor(background);
    const PixelSize size{targetWidth_, targetHeight_};
    const SDL_Rect screen{0, 0, size.width, size.height};
    // A texture made this frame may stand where a freed one stood: its commands would look
    // unchanged.
    const bool whole = !keepsPixels_ || redrawWhole_ || size != drawnSize_ ||
                       TexturesMade() != madeBefore_ ||
                       std::memcmp(&clear, &background_, sizeof clear) != 0;
    // The lists are compared only while the target still shows previous_, at the same size and
    // background and with no texture made since.
    const std::optional<SDL_Rect> region =
        whole ? std::optional<SDL_Rect>(screen) : RedrawRegion(previous_, commands_, screen);
    if (region) Paint(*region, clear, whole);
    // Right even when nothing was painted, since the two lists then show the same pixels. Swapping
    // also keeps both vectors' memory for the next frames.
    std::swap(previous_, commands_);
    drawnSize_ = size;
    background_ = clear;
    // Textures made between frames, as by Prewarm, raise the count past this value and so make the
    // next frame whole.
    madeBefore_ = TexturesMade();
    redrawWhole_ = false;
    return complete;
}

void SceneDrawer::Paint(const SDL_Rect& region, SDL_Color background, bool whole) {
    SDL_SetRenderDrawColor(renderer_, background.r, background.g, background.b, background.a);
    if (whole) {
        SDL_RenderClear(renderer_);
        for (const DrawCommand& command : commands_) command.Issue(renderer_);
    } else {
        // SDL_RenderClear ignores the clip rectangle and would wipe the pixels to be kept, so the
        // background is filled in as a rectangle instead.
        SDL_RenderSetClipRect(renderer_, &region);
        // Without blending the fill replaces the old pixels; a background with some transparency
        // would otherwise let them show through.
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_RenderFillRect(renderer_, &region);
        for (const DrawCommand& command : commands_)
            if (SDL_HasIntersection(&command.Bounds(), &region)) command.Issue(renderer_);
        // The clip stays set on the renderer until removed and would cut a later whole frame.
        SDL_RenderSetClipRect(renderer_, nullptr);
    }
    SDL_RenderPresent(renderer_);
}

bool SceneDrawer::Prewarm(const Scene& scene, const View& view) {
    PlanPrewarm(scene, view);
    return PrewarmRest();
}

void SceneDrawer::PlanPrewarm(const Scene& scene, const View& view) {
    SDL_GetRendererOutputSize(renderer_, &targetWidth_, &targetHeight_);
    pixelsPerUnit_ = view.PixelsPerUnit(targetHeight_);
    // Drops what is left of an earlier plan, whose sizes may belong to another target size.
    plannedPictures_.clear();
    planComplete_ = true;
    texts_.BeginPrewarm();
    for (const ObjectRef& root : scene.Roots())
        if (const SceneObject* object = scene.Get(root)) PlanTree(*object);
}

bool SceneDrawer::PrewarmRest() {
    for (const PlannedPicture& planned : plannedPictures_)
        planComplete_ &= PictureFor(planned.sprite, planned.size, Fit::Closely) != nullptr;
    // With the plan empty, AddSprite no longer calls MakePlanned, and a second call here returns
    // the result gathered so far, with no pictures left to make.
    plannedPictures_.clear();
    planComplete_ &= texts_.MakePlanned();
    return planComplete_;
}

// Runs before the sprite's first draw looks for a texture. Were the draw to go first, PictureFor
// would choose a size by Fit::Any, and the textures would differ from those Prewarm makes.
void SceneDrawer::MakePlanned(const Sprite* sprite) {
    const auto ofSprite = [sprite](const PlannedPicture& planned) {
        return planned.sprite == sprite;
    };
    for (const PlannedPicture& planned : plannedPictures_)
        if (ofSprite(planned))
            planComplete_ &= PictureFor(sprite, planned.size, Fit::Closely) != nullptr;
    std::erase_if(plannedPictures_, ofSprite);
}

void SceneDrawer::Collect(const Scene& scene) {
    // The items point into the scene and are used only within the same Draw.
    items_.clear();
    // The list's size before each push is the item's sequence, so an object with both renderers
    // takes, say, 4 for its sprite and 5 for its text.
    scene.VisitActive([&](const SceneObject& object) {
        if (object.sprite && object.sprite->sprite)
            items_.push_back({&object, false, object.sprite->sortingLayer.Place(),
                              object.sprite->orderInLayer, items_.size()});
        if (object.text && !object.text->text.empty())
            items_.push_back({&object, true, object.text->sortingLayer.Place(),
                              object.text->orderInLayer, items_.size()});
    });
    // Sequences are unique, so this order is total and needs no stable sort (which allocates).
    std::sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
        // Layer decides first: layer 0 with order 5 is drawn before, and so beneath, layer 1 with
        // order -2.
        return std::tie(a.layer, a.order, a.sequence) < std::tie(b.layer, b.order, b.sequence);
    });
}

// Walks the children without asking whether an object is active, which is how hidden ones come
// into the plan. Whatever rounds to less than a pixel is left out, as in drawing.
void SceneDrawer::PlanTree(const SceneObject& object) {
    if (object.sprite && object.sprite->sprite) {
        const PixelSize size = SpriteSize(object, pixelsPerUnit_);
        if (size.width >= 1 && size.height >= 1)
            plannedPictures_.push_back({object.sprite->sprite, size});
    }
    if (object.text && !object.text->text.empty()) {
        const int lineHeight = Rounded(TextLineHeight(object, pixelsPerUnit_));
        if (lineHeight >= 1) texts_.Plan(*object.text, lineHeight);
    }
    for (const ObjectRef& child : object.Children())
        if (const SceneObject* c = child.Get()) PlanTree(*c);
}

Vec2 SceneDrawer::TargetPoint(Vec2 world, const View& view) const {
    return view.WorldToPixel(world, targetWidth_, targetHeight_);
}

bool SceneDrawer::AddSprite(const SceneObject& object, const View& view) {
    const SpriteRenderer& renderer = *object.sprite;
    const PixelSize need = SpriteSize(object, pixelsPerUnit_);
    // Too small to see counts as drawn, not as a failure.
    if (need.width < 1 || need.height < 1) return true;
    if (!plannedPictures_.empty()) MakePlanned(renderer.sprite);
    SDL_Texture* texture = PictureFor(renderer.sprite, need, Fit::Any);
    if (!texture) return false;

    // World y points up, the target's down; angles turn the other way for the same reason.
    // Whole pixels: a texture of the drawn size copies one to one, crisp, with no scaling.
    const Vec2 centre = TargetPoint(object.WorldPosition(), view);
    // Only the corner needs rounding, since the size is already whole: a centre at 100.2 with a
    // width of 21 puts the left edge at 89.7, drawn at 90.
    const SDL_FRect target{WholePixel(centre.x - 0.5f * static_cast<float>(need.width)),
                           WholePixel(centre.y - 0.5f * static_cast<float>(need.height)),
                           static_cast<float>(need.width), static_cast<float>(need.height)};
    commands_.emplace_back(texture, target, -object.WorldRotation(), nullptr,
                           FlipOf(object.WorldScale()),
                           SDL_Color{ToByte(renderer.tint.r), ToByte(renderer.tint.g),
                                     ToByte(renderer.tint.b), ToByte(renderer.tint.a)});
    return true;
}

bool SceneDrawer::AddText(const SceneObject& object, const View& view) {
    const TextRenderer& text = *object.text;
    const float lineHeight = TextLineHeight(object, pixelsPerUnit_);
    if (Rounded(lineHeight) < 1) return true;
    const TextTextures::Rasterised* rasterised =
        texts_.For(text, Rounded(lineHeight), TextTextures::Use::Draw);
    // No result is a failure, whereas a result without a texture leaves nothing to copy and counts
    // as drawn.
    if (!rasterised) return false;
    if (!rasterised->texture) return true;

    // Drawn one to one when made for this line height, else scaled to it (a tween); x scale
    // stretches it on its own.
    const Vec2 scale = object.WorldScale();
    // Heights are compared after rounding, so 19.6 uses a texture made for 20 at its own size
    // rather than at 0.98. Shown at 25, that texture is scaled by 1.25.
    const float toTarget = rasterised->lineHeight == Rounded(lineHeight)
                               ? 1.0f
                               : lineHeight / static_cast<float>(rasterised->lineHeight);
    const float height = static_cast<float>(rasterised->height) * toTarget;
    // The line height already holds the y scale, so the width needs only the ratio: a scale of 3
    // by 2 widens it 1.5 times. The y scale cannot be zero here, because the line height would
    // have rounded to 0 above.
    const float width =
        static_cast<float>(rasterised->width) * toTarget * std::fabs(scale.x) / std::fabs(scale.y);
    // The pivot is the object's position: the line's left end, middle or right end, halfway
    // up; a mirrored text extends the other way from it.
    float pivotX = text.align == TextRenderer::Align::Left    ? 0.0f
                   : text.align == TextRenderer::Align::Right ? width
                                                              : 0.5f * width;
    if (scale.x < 0.0f) pivotX = width - pivotX;
    const Vec2 at = TargetPoint(object.WorldPosition(), view);
    const SDL_FRect target{WholePixel(at.x - pivotX), WholePixel(at.y - 0.5f * height), width,
                           height};
    // Measured from the target's top left corner, so the text turns about the object's position
    // rather than its own middle.
    const SDL_FPoint pivot{pivotX, 0.5f * height};
    // The colours are the texture's own; only the alpha fades it.
    commands_.emplace_back(rasterised->texture, target, -object.WorldRotation(), &pivot,
                           FlipOf(scale), SDL_Color{255, 255, 255, ToByte(text.color.a)});
    return true;
}

// Looks through the sprite's cached sizes for the smallest usable one and makes a new texture only
// when none will do. Returns null when the picture cannot be drawn.
SDL_Texture* SceneDrawer::PictureFor(const Sprite* sprite, PixelSize need, Fit fit) {
    // A need beyond the renderer's limit could never be met, so it is cut down before the search.
    need = Limited(need, largestTexture_);
    SDL_Texture* best = nullptr;
    PixelSize bestSize;
    PixelSize largest;
    const auto Area = [](PixelSize size) { return static_cast<long>(size.width) * size.height; };
    // Keys sort by sprite first, so starting from the lowest possible size visits exactly this
    // sprite's entries.
    for (auto at = textures_.lower_bound({sprite, INT_MIN, INT_MIN});
         at != textures_.end() && std::get<0>(at->first) == sprite; ++at) {
        // One failed size rules out the sprite at every size, which keeps a changing scale from
        // retrying and logging on each frame.
        if (!at->second) return nullptr;  // unreadable: logged when first tried
        const PixelSize size{std::get<1>(at->first), std::get<2>(at->first)};
        // Of two sizes that Covers accepts, 64x64 and 128x128, the first is kept, with an area of
        // 4096 against 16384.
        if (Covers(size, need) && (!best || Area(size) < Area(bestSize))) {
            best = at->second;
            bestSize = size;
        }
        if (Area(size) > Area(largest)) largest = size;
    }
    // A draw takes whatever covers its need, scaled if necessary; prewarming also wants a close
    // fit, or one large texture would stand in for the planned size.
    if (best && (fit == Fit::Any || FitsClosely(bestSize, need))) return best;

    // A draw's size also depends on the largest one made so far and can come out above the need,
    // so it is limited again.
    const PixelSize make =
        fit == Fit::Closely ? need : Limited(SizeToMake(need, largest), largestTexture_);
    SDL_Texture* texture = TextureFor(sprite, make.width, make.height);
    if (texture) {
        // A later draw may reuse this texture at another size, where linear filtering smooths the
        // scaling.
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
        ++picturesMade_;
    }
    return texture;
}

SDL_Texture* SceneDrawer::TextureFor(const Sprite* sprite, int width, int height) {
    const auto key = std::make_tuple(sprite, width, height);
    if (auto found = textures_.find(key); found != textures_.end()) return found->second;

    const std::filesystem::path file = assetRoot_ / (sprite->path + ".svg");
    SDL_Texture* texture = nullptr;
    std::string fault;
    std::variant<FileStream, FileFault> stream = OpenFileStream(file);
    if (const auto* unread = std::get_if<FileFault>(&stream)) {
        fault = unread->Reason();
    } else {
        // The stream stays owned by the variant, since get() only lends it to the loader.
        if (SDL_Surface* surface =
                IMG_LoadSizedSVG_RW(std::get<FileStream>(stream).get(), width, height)) {
            texture = SDL_CreateTextureFromSurface(renderer_, surface);
            SDL_FreeSurface(surface);
            if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        }
        // Reached with no texture whether the loading or the upload failed; SDL holds the reason
        // for both.
        if (!texture) fault = SDL_GetError();
    }
    if (!texture) {
        const std::string picture = file.string() + ": " + fault;
        log_.Write("Cannot draw picture " + picture);
        // Kept for good once set, so later failures are only logged.
        if (firstFault_.empty()) firstFault_ = "cannot draw picture " + picture;
    }
    textures_.emplace(key, texture);
    return texture;
}

}  // namespace platform
