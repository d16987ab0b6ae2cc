#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <sstream>
#include <string>

#include "app/headless/FrameCapture.h"
#include "app/headless/ScriptRunner.h"
#include "app/headless/ScriptedGame.h"
#include "app/headless/TranscriptLog.h"
#include "platform/headless/MemoryLog.h"
#include "platform/sdl/OffscreenRenderer.h"
#include "tests/support/ShippedData.h"

namespace ludo {
namespace {

using testsupport::SOURCE_FOLDER;

// The game's frames drawn twice by the software renderer: once as the window draws them, only
// where a frame differs from the one before, and once whole. After every frame both pictures
// must agree to the last bit.
class TwiceDrawnTarget final : public ScriptTarget {
public:
    explicit TwiceDrawnTarget(GameTarget& game)
        : game_(game),
          partly_(game.Width(), game.Height(), SOURCE_FOLDER / "assets", log_),
          wholly_(game.Width(), game.Height(), SOURCE_FOLDER / "assets", log_) {}

    void Frame() override {
        game_.Frame();
        ++frames;
        partly_.Draw(game_.Scene(), game_.View(), game_.ClearColor());
        wholly_.Drawer()->RedrawWhole();
        wholly_.Draw(game_.Scene(), game_.View(), game_.ClearColor());
        if (firstDifference.empty()) Compare();
    }
    platform::Input& Input() override { return game_.Input(); }
    const platform::Scene& Scene() const override { return game_.Scene(); }
    platform::View View() const override { return game_.View(); }
    int Width() const override { return game_.Width(); }
    int Height() const override { return game_.Height(); }
    platform::Color ClearColor() const override { return game_.ClearColor(); }
    double Now() const override { return game_.Now(); }
    std::string StateLine() override { return game_.StateLine(); }
    std::variant<platform::Vec2, Outcome> Locate(const NamedTapCommand& tap) override {
        return game_.Locate(tap);
    }
    std::optional<Outcome> Perform(const ScriptCommand& command) override {
        return game_.Perform(command);
    }

    long frames = 0;
    std::string firstDifference;  // empty while every frame agreed

private:
    void Compare() {
        const SDL_Surface* a = partly_.Surface();
        const SDL_Surface* b = wholly_.Surface();
        for (int y = 0; y < a->h; ++y) {
            const auto* rowA = static_cast<const Uint32*>(a->pixels) + y * a->pitch / 4;
            const auto* rowB = static_cast<const Uint32*>(b->pixels) + y * b->pitch / 4;
            if (std::memcmp(rowA, rowB, static_cast<std::size_t>(a->w) * 4) == 0) continue;
            int x = 0;
            while (rowA[x] == rowB[x]) ++x;
            char text[160];
            std::snprintf(text, sizeof text, "frame %ld, pixel %d, %d: %08X drawn in part, %08X whole",
                          frames, x, y, rowA[x], rowB[x]);
            firstDifference = text;
            return;
        }
    }

    GameTarget& game_;
    platform::NullLog log_;
    platform::OffscreenRenderer partly_;
    platform::OffscreenRenderer wholly_;
};

// Every kind of change a frame meets: the turning and pulsing play button, panels opening, the
// colour ring, a theme's new pictures, a match with an interstitial over its start, dice
// rolling, a piece walking out, the leave panel, Home.
const char* const SCRIPT = R"(frames 30
tap settings
frames 20
tap close
frames 20
toggle mode local
frames 40
toggle color green
frames 30
toggle theme dark
frames 30
toggle count 4
ad admob-interstitial load
tap play
frames 40
ad close
frames 20
roll 6
tap die
frames 80
tap piece 0 0
frames 120
tap die
frames 150
key back
frames 30
tap stay
frames 30
tap home
frames 10
tap leave
frames 60
)";

TEST(PartialRedraw, DrawsEveryFrameAsAWholeRedrawWould) {
    std::FILE* quiet = std::fopen("/dev/null", "w");
    {
        TranscriptLog log(quiet);
        HeadlessSetup setup;
        setup.data = testsupport::SHIPPED_DATA;
        ScriptedGame game(setup, log);
        TwiceDrawnTarget drawn(game.Target());
        FrameCapture capture({}, "no screenshots here", log);
        ScriptRunner runner(drawn, log, capture, GameVocabulary(), quiet, quiet);
        std::istringstream in(SCRIPT);
        EXPECT_EQ(runner.Run(in), SCRIPT_DONE);
        EXPECT_GT(drawn.frames, 700);
        EXPECT_EQ(drawn.firstDifference, "");
    }
    std::fclose(quiet);
}

}  // namespace
}  // namespace ludo
