// One drawn frame of a match-sized scene at 540 x 960 through the software renderer, offscreen,
// textures warm: about 100 sprites (the board, pieces with their shadows, dice, small badges,
// some turning) and 10 texts. The parts show where a frame's time goes.

#include <benchmark/benchmark.h>

#include <string>

#include "core/DrawLayer.h"
#include "core/Palette.h"
#include "platform/headless/MemoryLog.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/View.h"
#include "platform/sdl/OffscreenRenderer.h"
#include "ui/LogoText.h"

namespace {

constexpr int WIDTH = 540;
constexpr int HEIGHT = 960;
// At 540 x 960 a view 9.607 high is about 5.404 wide, so the 5.4 board just fits.
const platform::View VIEW{{0.0f, 0.0f}, 9.607f};
const platform::Color BACKGROUND = ludo::ToColor(ludo::BRIGHT_PALETTE.background);
// The game's font as the system ships it (fonts-dejavu-core).
constexpr const char* FONTS = "/usr/share/fonts/truetype/dejavu";

// With the board, two sprites a piece (it and its shadow), the dice and the badges, a full frame
// has 1 + 32 + 4 + 63 = 100 sprites.
constexpr int PIECES = 16;
constexpr int DICE = 4;
constexpr int BADGES = 63;
constexpr int TEXTS = 10;

// The values are the benchmark's arguments. NOTHING matches no branch of Build, so its scene is
// empty and shows what a frame costs by itself.
enum Part { ALL = 0, BOARD = 1, PIECES_AND_DICE = 2, BADGES_TURNING = 3, LABELS = 4, NOTHING = 5 };

// The path names both the object and its sprite. The object is returned so that a caller can still
// turn it.
platform::ObjectRef Picture(platform::Scene& scene, const char* path, ludo::DrawLayer layer,
                            float size, platform::Vec3 at) {
    const platform::ObjectRef object = scene.Create(path);
    object->localPosition = at;
    platform::SpriteRenderer& sprite = object->sprite.emplace();
    sprite.sprite = scene.LoadSprite(path);
    sprite.sortingLayer = layer;
    sprite.size = {size, size};
    return object;
}

void Build(platform::Scene& scene, int part) {
    const bool all = part == ALL;
    if (all || part == BOARD)
        Picture(scene, "board/board_bright", ludo::DrawLayer::Board, 5.4f, {});
    if (all || part == PIECES_AND_DICE) {
        const char* colours[] = {"pieces/bright_red", "pieces/bright_green", "pieces/bright_yellow",
                                 "pieces/bright_blue"};
        for (int i = 0; i < PIECES; ++i) {
            const platform::Vec3 at{-2.0f + 0.27f * static_cast<float>(i),
                                    -1.0f + 0.13f * static_cast<float>(i % 5), 0.0f};
            // Shadow and piece share place, size and layer; only the order of creation sets them
            // apart here.
            Picture(scene, "pieces/shadow", ludo::DrawLayer::PlayerNormal, 0.36f, at);
            Picture(scene, colours[i % 4], ludo::DrawLayer::PlayerNormal, 0.36f, at);
        }
        for (int i = 0; i < DICE; ++i)
            Picture(scene, "dice/face6", ludo::DrawLayer::Dice, 0.6f,
                    {-2.2f + 1.45f * static_cast<float>(i), -3.3f, 0.0f})
                ->localRotation = 15.0f * static_cast<float>(i);
    }
    if (all || part == BADGES_TURNING) {
        // Nine badges a row fill seven rows: the last, i = 62, is in column 8 of row 6, at x = 2.4
        // and y = 4.2. Those with i divisible by 3 get a rotation, 0 for the first and 21 for i =
        // 3.
        for (int i = 0; i < BADGES; ++i)
            Picture(scene, i % 2 ? "dice/icon" : "pieces/halo", ludo::DrawLayer::Badges, 0.3f,
                    {-2.4f + 0.6f * static_cast<float>(i % 9),
                     3.0f + 0.2f * static_cast<float>(i / 9), 0.0f})
                ->localRotation = i % 3 == 0 ? 7.0f * static_cast<float>(i) : 0.0f;
    }
    if (all || part == LABELS) {
        // The first label carries the logo text and the others "Player 1" to "Player 9", stacked
        // from y = -4.2 up to -1.05.
        for (int i = 0; i < TEXTS; ++i) {
            const platform::ObjectRef label = scene.Create("Label");
            label->localPosition = {0.0f, -4.2f + 0.35f * static_cast<float>(i), 0.0f};
            platform::TextRenderer& text = label->text.emplace();
            text.text =
                i == 0 ? std::string(ludo::BRIGHT_LOGO_TEXT.data()) : "Player " + std::to_string(i);
            text.fontSize = 0.25f;
            text.sortingLayer = ludo::DrawLayer::UI;
            text.color = ludo::ToColor(ludo::INK);
        }
    }
}

void BM_DrawFrame(benchmark::State& state) {
    platform::MemoryLog log;
    platform::OffscreenRenderer renderer(WIDTH, HEIGHT, LUDO_SOURCE_DIR "/assets", FONTS, log);
    if (!renderer.Error().empty()) {
        state.SkipWithError(renderer.Error().c_str());
        return;
    }
    platform::Scene scene;
    Build(scene, static_cast<int>(state.range(0)));
    // One full draw after Prewarm, outside the timed loop, keeps the first frame's extra work out
    // of the result.
    if (!renderer.Drawer()->Prewarm(scene, VIEW) || !renderer.Draw(scene, VIEW, BACKGROUND)) {
        state.SkipWithError(log.lines.empty() ? "a picture could not be drawn"
                                              : log.lines.front().c_str());
        return;
    }
    // Counted after the warm-up, so that any texture made in the timed loop shows as a difference
    // below.
    const std::size_t made = renderer.Drawer()->TexturesMade();
    // Every pixel each time: an unchanged frame would otherwise draw nothing.
    for (auto _ : state) {
        renderer.Drawer()->RedrawWhole();
        renderer.Draw(scene, VIEW, BACKGROUND);
    }
    state.counters["objects"] = static_cast<double>(scene.ObjectCount());
    // Making a texture would mix loading into the time of a frame, so such a run is reported as an
    // error.
    if (renderer.Drawer()->TexturesMade() != made)
        state.SkipWithError("a warm frame made a texture");
}
// Each Arg reaches BM_DrawFrame as state.range(0). A new part needs an Arg here as well as its
// branch in Build.
BENCHMARK(BM_DrawFrame)
    ->ArgName("part")
    ->Arg(ALL)
    ->Arg(BOARD)
    ->Arg(PIECES_AND_DICE)
    ->Arg(BADGES_TURNING)
    ->Arg(LABELS)
    ->Arg(NOTHING)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
