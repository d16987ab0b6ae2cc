/*
 * Draws small scenes into a 200 x 100 picture in memory and checks them by its pixels, the count
 * of textures made and the log. The fixture's helpers add labels and squares to one scene, Draw
 * paints it, and PixelAt, Count and InkColumns read what the last Draw left on the surface.
 * Growing and shrinking run through a TweenSystem stepped by hand, a sixtieth of a second per
 * drawn frame, so they do not depend on real time. The last test builds its own renderer, as it
 * needs one without the system's fonts.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>

#include "platform/headless/MemoryLog.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/View.h"
#include "platform/sdl/OffscreenRenderer.h"
#include "platform/sdl/SceneDrawer.h"
#include "platform/sdl/TextTextures.h"
#include "platform/tween/TweenSystem.h"
#include "tests/sdl/SdlTestSupport.h"

namespace {

using platform::Color;
using platform::ObjectRef;
using platform::TextRenderer;
using platform::testing::SYSTEM_FONTS;

constexpr int WIDTH = 200;
constexpr int HEIGHT = 100;
const Color WHITE{1.0f, 1.0f, 1.0f, 1.0f};
// One world unit is 100 pixels: the picture is 2 units wide and 1 high around the origin.
const platform::View VIEW{{0.0f, 0.0f}, 1.0f};
// The layers of these scenes: the squares behind, the labels over them.
enum class Layer : std::uint8_t { Board, UI };

// A picture in memory of WIDTH x HEIGHT pixels, its pictures from a scratch asset folder and
// its fonts from the system's copy of the game's font.
class SceneDrawerTest : public ::testing::Test {
protected:
    SceneDrawerTest() { assets.Write("pictures/red.svg", platform::testing::SquareSvg("#FF0000")); }

    platform::SceneDrawer& Drawer() { return *renderer.Drawer(); }
    bool Draw() { return renderer.Draw(scene, VIEW, WHITE); }

    ObjectRef Label(const std::string& text, Color color,
                    TextRenderer::Align align = TextRenderer::Align::Centre) {
        const ObjectRef label = scene.Create("Label");
        // This is the label's text component; inside this method the name hides the fixture's own
        // renderer.
        TextRenderer& renderer = label->text.emplace();
        renderer.text = text;
        renderer.color = color;
        renderer.fontSize = 0.5f;
        renderer.align = align;
        renderer.sortingLayer = Layer::UI;
        return label;
    }
    ObjectRef Square(ObjectRef parent = {}) {
        const ObjectRef square = scene.Create("Square", parent);
        square->sprite.emplace().sprite = scene.LoadSprite("pictures/red");
        square->sprite->sortingLayer = Layer::Board;
        // Half a world unit is 50 pixels in VIEW at scale 1, and 25 at scale 0.5.
        square->sprite->size = {0.5f, 0.5f};
        return square;
    }

    SDL_Color PixelAt(int x, int y) const {
        SDL_Surface* surface = renderer.Surface();
        // Rows are pitch bytes apart, which may be more than WIDTH * 4. The copy of 4 bytes relies
        // on a 32-bit pixel format, and x and y are not checked against the picture.
        const auto* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
        Uint32 value = 0;
        std::memcpy(&value, row + x * 4, 4);
        SDL_Color color{};
        SDL_GetRGBA(value, surface->format, &color.r, &color.g, &color.b, &color.a);
        return color;
    }
    // Pixels in columns [left, right) that `is` holds for.
    template <class Test>
    int Count(int left, int right, Test is) const {
        int count = 0;
        for (int y = 0; y < HEIGHT; ++y)
            for (int x = left; x < right; ++x) count += is(PixelAt(x, y)) ? 1 : 0;
        return count;
    }
    static bool Background(SDL_Color c) { return c.r > 250 && c.g > 250 && c.b > 250; }
    // The first and last column holding anything but the background.
    std::pair<int, int> InkColumns() const {
        // With no ink at all these starting values come back, {200, -1}, so a first greater than
        // last means an empty picture.
        int first = WIDTH;
        int last = -1;
        for (int x = 0; x < WIDTH; ++x)
            for (int y = 0; y < HEIGHT; ++y)
                if (!Background(PixelAt(x, y))) {
                    first = std::min(first, x);
                    last = std::max(last, x);
                }
        return {first, last};
    }

    platform::testing::ScratchFolder assets;
    platform::MemoryLog log;
    // Takes the folder's path and the log, so both must be declared above it; destruction runs the
    // other way, and the folder goes last.
    platform::OffscreenRenderer renderer{WIDTH, HEIGHT, assets.Path(), SYSTEM_FONTS, log};
    platform::Scene scene;
};

// The narrow ranges leave out the blended edges of glyphs: halfway between red and white, green
// and blue are near 128, so such a pixel is neither Reddish nor Background.
bool Reddish(SDL_Color c) { return c.r > 200 && c.g < 80 && c.b < 80; }
bool Greenish(SDL_Color c) { return c.g > 100 && c.r < 80 && c.b < 80; }

TEST_F(SceneDrawerTest, ATextDrawsInItsColourAndAColourRunInItsOwn) {
    // A green of 0.6 is 153 of 255, over Greenish's 100. Both halves are the same two letters, so
    // the colours meet at the middle, column 100.
    Label("<color=#FF0000FF>MM</color>MM", {0.0f, 0.6f, 0.0f, 1.0f});
    ASSERT_TRUE(Draw()) << (log.lines.empty() ? "" : log.lines.front());
    // The run is the left half of the centred line, the label's colour the right half.
    EXPECT_GT(Count(0, WIDTH / 2, Reddish), 200);
    EXPECT_EQ(Count(0, WIDTH / 2, Greenish), 0);
    EXPECT_GT(Count(WIDTH / 2, WIDTH, Greenish), 200);
    EXPECT_EQ(Count(WIDTH / 2, WIDTH, Reddish), 0);
}

TEST_F(SceneDrawerTest, ATextsAlphaFadesItsColourRunsToo) {
    // The run's own alpha is FF, so only the label's alpha of 0 can hide it: the two have to be
    // combined. Draw still succeeds, as invisible text is no failure.
    Label("<color=#FF0000FF>MM</color>MM", {0.0f, 0.6f, 0.0f, 0.0f});
    ASSERT_TRUE(Draw());
    EXPECT_EQ(Count(0, WIDTH, [](SDL_Color c) { return !Background(c); }), 0);
}

TEST_F(SceneDrawerTest, AlignmentPlacesTheLineAboutItsPosition) {
    struct Row {
        TextRenderer::Align align;
        float x;  // world
    };
    // A few pixels of slack for the glyphs' side bearings.
    constexpr int BEARING = 6;
    for (const Row row :
         {Row{TextRenderer::Align::Left, -0.5f}, Row{TextRenderer::Align::Right, 0.5f},
          Row{TextRenderer::Align::Centre, 0.2f}}) {
        while (!scene.Roots().empty()) scene.Destroy(scene.Roots().front());
        const ObjectRef label = Label("HH", {0.0f, 0.0f, 0.0f, 1.0f}, row.align);
        label->localPosition.x = row.x;
        ASSERT_TRUE(Draw());
        // At 100 pixels a unit around column 100, the rows give columns 50, 150 and 120. The
        // left-aligned line may then start at 49 to 56, and the right-aligned one end at 144 to
        // 151.
        const int at = static_cast<int>(VIEW.WorldToPixel({row.x, 0.0f}, WIDTH, HEIGHT).x);
        const auto [first, last] = InkColumns();
        ASSERT_LE(first, last);
        switch (row.align) {
            case TextRenderer::Align::Left:
                EXPECT_GE(first, at - 1);
                EXPECT_LE(first, at + BEARING);
                break;
            case TextRenderer::Align::Right:
                EXPECT_LE(last, at + 1);
                EXPECT_GE(last, at - BEARING);
                break;
            case TextRenderer::Align::Centre: EXPECT_NEAR((first + last) / 2.0, at, 2.0); break;
        }
    }
}

TEST_F(SceneDrawerTest, ShrinkingASpriteOverFramesOrDrawingTheSameFrameAgainMakesNoTexture) {
    const ObjectRef square = Square();
    Label("Score", {0.0f, 0.0f, 0.0f, 1.0f});
    platform::TweenSystem tweens;
    ASSERT_TRUE(Draw());
    const std::size_t made = Drawer().TexturesMade();
    EXPECT_EQ(made, 2u);
    ASSERT_TRUE(Draw());
    EXPECT_EQ(Drawer().TexturesMade(), made);

    // The roll of a die: from full size down to a tenth.
    tweens.Scale(square, {0.1f, 0.1f}, {.duration = 0.5f, .onComplete = {}});
    // Thirty frames of 1/60 s make up the tween's 0.5 s; the check on localScale below shows that
    // the shrinking really ran to its end.
    for (int frame = 0; frame < 30; ++frame) {
        tweens.Update(1.0f / 60.0f);
        ASSERT_TRUE(Draw());
    }
    EXPECT_FLOAT_EQ(square->localScale.x, 0.1f);
    EXPECT_EQ(Drawer().TexturesMade(), made);
}

TEST_F(SceneDrawerTest, GrowingASpriteMakesATextureAQuarterOctaveAtMost) {
    const ObjectRef square = Square();
    platform::TweenSystem tweens;
    ASSERT_TRUE(Draw());
    // Twice the size is four quarter octaves.
    tweens.Scale(square, {2.0f, 2.0f}, {.duration = 1.0f, .onComplete = {}});
    for (int frame = 0; frame < 60; ++frame) {
        tweens.Update(1.0f / 60.0f);
        ASSERT_TRUE(Draw());
    }
    // A quarter octave is a factor of 2^(1/4), about 1.19, so the 50 pixel square passes about 59,
    // 71, 84 and 100. That allows four textures over the 60 frames besides the first.
    EXPECT_LE(Drawer().TexturesMade(), 1u + 4u);
}

TEST_F(SceneDrawerTest, PrewarmMakesWhatTheFirstFramesDrawEvenWhatWasHidden) {
    Square();
    const ObjectRef panel = scene.Create("Panel");
    panel->SetActive(false);
    Square(panel)->localScale = {0.5f, 0.5f};
    const ObjectRef title = Label("Settings", {0.0f, 0.0f, 0.0f, 1.0f});
    title->SetParent(panel);

    ASSERT_TRUE(Drawer().Prewarm(scene, VIEW));
    const std::size_t made = Drawer().TexturesMade();
    // Two sizes of the red picture, 50 and 25 pixels, and the title, though two of the three are
    // hidden.
    EXPECT_EQ(made, 3u);
    ASSERT_TRUE(Draw());
    EXPECT_EQ(Drawer().TexturesMade(), made);
    // Hidden for longer than unused texts are kept, then opened.
    for (std::uint64_t frame = 0; frame <= platform::TextTextures::FRAMES_KEPT_UNUSED + 1; ++frame)
        Draw();
    // The title has now gone undrawn for more than FRAMES_KEPT_UNUSED frames; had its texture been
    // dropped, opening the panel would make a fourth.
    panel->SetActive(true);
    ASSERT_TRUE(Draw());
    EXPECT_EQ(Drawer().TexturesMade(), made);
}

// Drawn after a planned prewarm, frame after frame, a scene looks as it does after a whole
// prewarm, and its first frame makes only what it shows: here a picture and a text shown small
// and, in a hidden panel, also large, which the first frame draws growing past their small
// textures.
TEST_F(SceneDrawerTest, APlannedPrewarmDrawsAsPrewarmAndTheFirstFrameMakesWhatItShows) {
    assets.Write("pictures/green.svg", platform::testing::SquareSvg("#00FF00"));
    Square();
    const ObjectRef shown = Square();
    shown->sprite->sprite = scene.LoadSprite("pictures/green");
    shown->localScale = {0.5f, 0.5f};
    const ObjectRef play = Label("Play", {0.0f, 0.0f, 0.0f, 1.0f});
    play->localScale = {0.5f, 0.5f};
    const ObjectRef panel = scene.Create("Panel");
    panel->SetActive(false);
    Square(panel)->sprite->sprite = scene.LoadSprite("pictures/green");
    Label("Play", {0.0f, 0.0f, 0.0f, 1.0f})->SetParent(panel);
    Label("Settings", {0.0f, 0.0f, 0.0f, 1.0f})->SetParent(panel);

    platform::OffscreenRenderer planned{WIDTH, HEIGHT, assets.Path(), SYSTEM_FONTS, log};
    ASSERT_TRUE(Drawer().Prewarm(scene, VIEW));
    planned.Drawer()->PlanPrewarm(scene, VIEW);
    EXPECT_EQ(planned.Drawer()->TexturesMade(), 0u);
    const auto samePixels = [&] {
        // Compares raw bytes over whole rows, so a difference of one in a single channel fails.
        // The length is taken from the first surface, which fits the second because both renderers
        // are built with the same size.
        const SDL_Surface* a = renderer.Surface();
        const SDL_Surface* b = planned.Surface();
        return std::memcmp(a->pixels, b->pixels, static_cast<std::size_t>(a->pitch * a->h)) == 0;
    };
    platform::TweenSystem tweens;
    tweens.Scale(shown, {0.8f, 0.8f}, {.duration = 0.5f, .onComplete = {}});
    tweens.Scale(play, {0.8f, 0.8f}, {.duration = 0.5f, .onComplete = {}});
    for (int frame = 0; frame < 40; ++frame) {
        SCOPED_TRACE(frame);
        tweens.Update(1.0f / 60.0f);
        // By frame 20 the panel's textures must be there already, from Prewarm in one renderer and
        // PrewarmRest in the other. The tweens end after 30 of the 40 frames, so the last ones
        // compare a scene at rest.
        if (frame == 20) panel->SetActive(true);
        ASSERT_TRUE(Draw());
        ASSERT_TRUE(planned.Draw(scene, VIEW, WHITE));
        if (frame == 0) {
            // The red square, the green one and "Play" at both their sizes; not "Settings".
            EXPECT_EQ(planned.Drawer()->TexturesMade(), 5u);
            // Makes the rest of the plan, such as "Settings", so that the counts compared below
            // agree from frame 0 on.
            ASSERT_TRUE(planned.Drawer()->PrewarmRest());
        }
        EXPECT_EQ(planned.Drawer()->TexturesMade(), Drawer().TexturesMade());
        EXPECT_TRUE(samePixels());
    }
}

TEST_F(SceneDrawerTest, ATextThatKeepsChangingDoesNotGrowTheTexturesKept) {
    const ObjectRef counter = Label("0", {0.0f, 0.0f, 0.0f, 1.0f});
    const std::size_t frames = 3 * platform::TextTextures::FRAMES_KEPT_UNUSED;
    for (std::size_t frame = 0; frame < frames; ++frame) {
        counter->text->text = std::to_string(frame);
        ASSERT_TRUE(Draw());
    }
    // Each frame shows a new number, so each makes one texture; what stays is the current one and
    // at most those of the last FRAMES_KEPT_UNUSED frames.
    EXPECT_EQ(Drawer().TexturesMade(), frames);
    EXPECT_LE(Drawer().TexturesKept(), platform::TextTextures::FRAMES_KEPT_UNUSED + 1);
}

TEST_F(SceneDrawerTest, WhatCannotBeReadIsLoggedOnceAndDrawsNothing) {
    const ObjectRef missing = scene.Create("Missing");
    missing->sprite.emplace().sprite = scene.LoadSprite("pictures/none");
    EXPECT_FALSE(Draw());
    // A larger size could call for a new texture, so this checks that the picture's failure is
    // remembered across sizes: Draw fails again but logs nothing new.
    missing->localScale = {2.0f, 2.0f};
    EXPECT_FALSE(Draw());
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(
        log.lines[0].find("Cannot draw picture " + (assets.Path() / "pictures/none.svg").string()),
        std::string::npos)
        << log.lines[0];
    EXPECT_EQ(Count(0, WIDTH, [](SDL_Color c) { return !Background(c); }), 0);
}

TEST(SceneDrawerFonts, AMissingFontIsLoggedOnceAndTheTextDrawsNothing) {
    platform::testing::ScratchFolder assets;
    platform::MemoryLog log;
    // Built without a fonts folder, the renderer looks under the asset folder, as the logged path
    // shows, and the scratch folder holds no font.
    platform::OffscreenRenderer renderer(WIDTH, HEIGHT, assets.Path(), log);
    platform::Scene scene;
    for (const char* text : {"Play", "Home"}) scene.Create(text)->text.emplace().text = text;
    EXPECT_FALSE(renderer.Draw(scene, VIEW, WHITE));
    EXPECT_FALSE(renderer.Draw(scene, VIEW, WHITE));
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0].rfind(
                  "Cannot open font " + (assets.Path() / "fonts/DejaVuSans.ttf").string(), 0),
              0u)
        << log.lines[0];
}

}  // namespace
