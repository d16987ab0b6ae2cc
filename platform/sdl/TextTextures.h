#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/scene/TextRenderer.h"
#include "platform/sdl/FontSet.h"
#include "platform/services/Log.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace platform {

// Texts rasterised with their colour runs, one texture per (text, line height, colour, bold).
// A texture is kept while it is drawn and freed FRAMES_KEPT_UNUSED frames after it last was,
// so a text that keeps changing does not grow memory; what Prewarm made stays until the next
// Prewarm, drawn or not. Sizes follow TextureSizing, by line height.
class TextTextures {
public:
    static constexpr std::uint64_t FRAMES_KEPT_UNUSED = 120;

    struct Rasterised {
        SDL_Texture* texture = nullptr;  // null: nothing to draw (a text of empty runs)
        int width = 0;
        int height = 0;
        int lineHeight = 0;  // the line height in pixels it was made for
    };
    enum class Use { Draw, Prewarm };

    TextTextures(SDL_Renderer* renderer, std::filesystem::path fontFolder, Log& log);
    ~TextTextures();
    TextTextures(const TextTextures&) = delete;
    TextTextures& operator=(const TextTextures&) = delete;

    // The texture to draw `text` at `lineHeight` pixels; null when it cannot be drawn (logged
    // once).
    const Rasterised* For(const TextRenderer& text, int lineHeight, Use use);
    // Ends a drawn frame: frees what has not been drawn for FRAMES_KEPT_UNUSED frames.
    void EndFrame();
    // Starts a Prewarm pass: what the last one kept may go once it is no longer drawn. Forgets
    // what the last one planned and has not made.
    void BeginPrewarm();
    // A Prewarm use of `text` to make later: at the first Draw use of the same text in the
    // same colour and weight, or at MakePlanned, whichever comes first.
    void Plan(const TextRenderer& text, int lineHeight);
    // Makes every planned use left, in the order planned; false when one cannot be drawn.
    bool MakePlanned();

    std::size_t Made() const { return made_; }
    std::size_t Kept() const { return textures_.size(); }

private:
    struct Key {
        std::string text;
        std::uint32_t rgb;
        bool bold;
        int lineHeight;
    };
    struct KeyView {
        std::string_view text;
        std::uint32_t rgb;
        bool bold;
        int lineHeight;
    };
    struct KeyOrder {
        using is_transparent = void;
        static auto Tie(const Key& k) {
            return std::tuple(std::string_view(k.text), k.rgb, k.bold, k.lineHeight);
        }
        static auto Tie(const KeyView& k) {
            return std::tuple(k.text, k.rgb, k.bold, k.lineHeight);
        }
        template <class A, class B>
        bool operator()(const A& a, const B& b) const {
            return Tie(a) < Tie(b);
        }
    };
    struct Entry {
        Rasterised rasterised;
        bool failed = false;
        std::uint64_t lastDrawn = 0;
        bool prewarmed = false;
    };
    using Map = std::map<Key, Entry, KeyOrder>;

    struct Planned {
        TextRenderer text;
        int lineHeight;
    };

    // The entry made for `text` at `lineHeight`: its texture, or that it failed.
    Entry Rasterise(const TextRenderer& text, int lineHeight);
    // Makes the planned uses of the same text as `want`, in the order planned.
    void MakePlanned(const KeyView& want);

    SDL_Renderer* renderer_;
    FontSet fonts_;
    Log& log_;
    Map textures_;
    std::vector<Planned> planned_;  // not made yet, in the order planned
    bool planComplete_ = true;
    std::uint64_t frame_ = 0;
    std::size_t made_ = 0;
};

}  // namespace platform
