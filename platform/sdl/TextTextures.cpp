/*
 * Turns text with colour markup into SDL textures and caches them in an ordered map. For looks a
 * use up and calls Rasterise on a miss; failures are stored as entries too. A prewarm pass starts
 * with BeginPrewarm, collects uses through Plan, and has them made by the first matching draw or
 * by MakePlanned. EndFrame advances the counter that entries age by, so it belongs once after each
 * drawn frame.
 */
#include "platform/sdl/TextTextures.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <iterator>
#include <utility>
#include <vector>

#include "platform/sdl/ColorBytes.h"
#include "platform/sdl/TextureSizing.h"
#include "platform/widgets/ColorMarkup.h"

namespace platform {

namespace {

// Packs a colour as 0xRRGGBB; bytes 255, 128, 0 give 0xFF8000. Alpha is left out, so labels that
// differ only in opacity share a texture.
std::uint32_t Rgb(Color color) {
    return static_cast<std::uint32_t>(ToByte(color.r)) << 16 |
           static_cast<std::uint32_t>(ToByte(color.g)) << 8 | ToByte(color.b);
}

// Ignores the line height, so it matches one text across its sizes. As a template it compares a
// Key with a KeyView without building a string.
template <class A, class B>
bool SameText(const A& a, const B& b) {
    return a.text == b.text && a.rgb == b.rgb && a.bold == b.bold;
}

}  // namespace

TextTextures::TextTextures(SDL_Renderer* renderer, std::filesystem::path fontFolder, Log& log)
    : renderer_(renderer), fonts_(std::move(fontFolder), log), log_(log) {}

// Has to run while the renderer still exists, since destroying an SDL renderer frees its textures.
TextTextures::~TextTextures() {
    for (auto& [key, entry] : textures_)
        if (entry.rasterised.texture) SDL_DestroyTexture(entry.rasterised.texture);
}

const TextTextures::Rasterised* TextTextures::For(const TextRenderer& text, int lineHeight,
                                                  Use use) {
    const KeyView want{text.text, Rgb(text.color), text.bold, lineHeight};
    if (use == Use::Draw && !planned_.empty()) MakePlanned(want);
    const PixelSize need{lineHeight, lineHeight};
    // Line height comes last in the key order, so the sizes of one text lie side by side and this
    // finds the smallest that is big enough. It may also land on the next text or the end, hence
    // the SameText check.
    auto found = textures_.lower_bound(want);
    const bool covered = found != textures_.end() && SameText(found->first, want);
    const auto Size = [](Map::const_iterator at) {
        return PixelSize{at->first.lineHeight, at->first.lineHeight};
    };
    // A draw takes any covering size, a prewarm only a close one: for 40 pixels a 47 will do (40 *
    // 1.189 is about 47.6), while a 48 leads to a new texture at 40.
    if (!covered || (use == Use::Prewarm && !FitsClosely(Size(found), need))) {
        int make = lineHeight;
        if (use == Use::Draw && found != textures_.begin()) {
            // Nothing of this text is big enough here, so if the entry before is the same text, it
            // is its largest size.
            const auto largest = std::prev(found);
            if (SameText(largest->first, want)) make = SizeToMake(need, Size(largest)).height;
        }
        Entry entry = Rasterise(text, make);
        entry.lastDrawn = frame_;
        if (entry.rasterised.texture) ++made_;
        // A failed entry is stored as well, so later uses get null without rasterising or logging
        // again. Map nodes do not move, so the returned pointer holds until the entry is erased.
        found = textures_.emplace(Key{text.text, want.rgb, text.bold, make}, entry).first;
    }
    Entry& entry = found->second;
    if (use == Use::Draw)
        entry.lastDrawn = frame_;
    else
        entry.prewarmed = true;
    return entry.failed ? nullptr : &entry.rasterised;
}

void TextTextures::EndFrame() {
    ++frame_;
    for (auto at = textures_.begin(); at != textures_.end();) {
        const Entry& entry = at->second;
        // An entry last drawn at frame 10 stays through frame 130 and goes at 131, unless
        // prewarming holds it.
        if (entry.prewarmed || frame_ - entry.lastDrawn <= FRAMES_KEPT_UNUSED) {
            ++at;
            continue;
        }
        if (entry.rasterised.texture) SDL_DestroyTexture(entry.rasterised.texture);
        at = textures_.erase(at);
    }
}

void TextTextures::BeginPrewarm() {
    // Only the marks go, not the textures, so the new pass can reuse what still fits.
    for (auto& [key, entry] : textures_) entry.prewarmed = false;
    planned_.clear();
    planComplete_ = true;
}

void TextTextures::Plan(const TextRenderer& text, int lineHeight) {
    planned_.push_back({text, lineHeight});
}

bool TextTextures::MakePlanned() {
    // Taken out first: For would look at the plan again.
    const std::vector<Planned> planned = std::exchange(planned_, {});
    for (const Planned& use : planned)
        planComplete_ &= For(use.text, use.lineHeight, Use::Prewarm) != nullptr;
    // Also false if a planned use already failed at a draw earlier in this pass.
    return planComplete_;
}

void TextTextures::MakePlanned(const KeyView& want) {
    const auto sameText = [&](const Planned& use) {
        return SameText(KeyView{use.text.text, Rgb(use.text.color), use.text.bold, 0}, want);
    };
    // All planned sizes of the text are made before the draw looks: with 48 planned, a draw at 40
    // uses that one instead of making its own.
    std::vector<Planned> mine;
    for (const Planned& use : planned_)
        if (sameText(use)) mine.push_back(use);
    if (mine.empty()) return;
    std::erase_if(planned_, sameText);
    for (const Planned& use : mine)
        planComplete_ &= For(use.text, use.lineHeight, Use::Prewarm) != nullptr;
}

TextTextures::Entry TextTextures::Rasterise(const TextRenderer& text, int lineHeight) {
    Entry entry;
    TTF_Font* font = fonts_.Sized(text.bold, lineHeight);
    if (!font) {  // the font set said why, once
        entry.failed = true;
        return entry;
    }
    // Runs side by side in their own colours; the label's alpha fades the whole line when drawn.
    SDL_Color label = ToSdlColor(text.color);
    label.a = 255;
    std::vector<SDL_Surface*> runs;
    int width = 0;
    int height = TTF_FontHeight(font);
    for (const TextRun& run : ParseColorMarkup(text.text)) {
        SDL_Surface* surface = TTF_RenderUTF8_Blended(font, run.text.c_str(),
                                                      run.color ? ToSdlColor(*run.color) : label);
        if (!surface) {
            entry.failed = true;
            break;
        }
        runs.push_back(surface);
        width += surface->w;
        height = std::max(height, surface->h);
    }
    SDL_Surface* line = nullptr;
    if (!entry.failed && width > 0)
        line = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    int x = 0;
    // Also runs after a failure, with no line to copy to, so that the runs already made are freed.
    // Runs 30 and 50 wide land at x 0 and 30 of an 80 wide line.
    for (SDL_Surface* run : runs) {
        if (line) {
            // Runs do not overlap: copy them as they are, transparent edges included.
            SDL_SetSurfaceBlendMode(run, SDL_BLENDMODE_NONE);
            SDL_Rect at{x, 0, run->w, run->h};
            SDL_BlitSurface(run, nullptr, line, &at);
        }
        x += run->w;
        SDL_FreeSurface(run);
    }
    if (line) {
        entry.rasterised = {SDL_CreateTextureFromSurface(renderer_, line), width, height,
                            lineHeight};
        SDL_FreeSurface(line);
        if (SDL_Texture* texture = entry.rasterised.texture) {
            SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
        } else {
            entry.failed = true;
        }
    } else if (width > 0) {
        entry.failed = true;
    }
    if (entry.failed) log_.Write("Cannot draw text \"" + text.text + "\": " + SDL_GetError());
    return entry;
}

}  // namespace platform
