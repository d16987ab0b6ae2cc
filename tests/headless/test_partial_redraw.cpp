#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <optional>
#include <sstream>
#include <string>

#include "app/headless/FrameCapture.h"
#include "app/headless/FrameWatchedTarget.h"
#include "app/headless/ScriptRunner.h"
#include "app/headless/ScriptedGame.h"
#include "app/headless/TranscriptLog.h"
#include "platform/headless/MemoryLog.h"
#include "platform/sdl/OffscreenRenderer.h"
#include "tests/support/ShippedData.h"

namespace ludo {
namespace {

using testsupport::SOURCE_FOLDER;

// Where two pictures first differ, or nothing when they are the same to the bit.
std::optional<std::string> FirstDifference(const SDL_Surface& a, const SDL_Surface& b) {
    for (int y = 0; y < a.h; ++y) {
        const auto* rowA = static_cast<const Uint32*>(a.pixels) + y * a.pitch / 4;
        const auto* rowB = static_cast<const Uint32*>(b.pixels) + y * b.pitch / 4;
        if (std::memcmp(rowA, rowB, static_cast<std::size_t>(a.w) * 4) == 0) continue;
        int x = 0;
        while (rowA[x] == rowB[x]) ++x;
        char text[120];
        std::snprintf(text, sizeof text, "pixel %d, %d: %08X drawn in part, %08X whole", x, y,
                      rowA[x], rowB[x]);
        return text;
    }
    return std::nullopt;
}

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

// The game's frames drawn twice by the software renderer: once as the window draws them, only
// where a frame differs from the one before, and once whole. After every frame both pictures
// must agree to the last bit.
TEST(PartialRedraw, DrawsEveryFrameAsAWholeRedrawWould) {
    std::FILE* quiet = std::fopen("/dev/null", "w");
    {
        TranscriptLog log(quiet);
        GameSetup setup;
        setup.data = testsupport::SHIPPED_DATA;
        ScriptedGame game(setup, log);
        GameApp& app = game.App();
        platform::NullLog drawLog;
        platform::OffscreenRenderer partly(app.Width(), app.Height(), SOURCE_FOLDER / "assets",
                                           drawLog);
        platform::OffscreenRenderer wholly(app.Width(), app.Height(), SOURCE_FOLDER / "assets",
                                           drawLog);
        long frames = 0;
        std::string firstDifference;
        FrameWatchedTarget drawn(game.Target(), [&] {
            ++frames;
            partly.Draw(app.Scene(), app.View(), app.ClearColor());
            wholly.Drawer()->RedrawWhole();
            wholly.Draw(app.Scene(), app.View(), app.ClearColor());
            if (!firstDifference.empty()) return;
            if (const auto difference = FirstDifference(*partly.Surface(), *wholly.Surface()))
                firstDifference = "frame " + std::to_string(frames) + ", " + *difference;
        });
        FrameCapture capture({}, "no screenshots here", log);
        ScriptRunner runner(drawn, log, capture, GameVocabulary(), quiet, quiet);
        std::istringstream in(SCRIPT);
        EXPECT_EQ(runner.Run(in), SCRIPT_DONE);
        EXPECT_GT(frames, 700);
        EXPECT_EQ(firstDifference, "");
    }
    std::fclose(quiet);
}

}  // namespace
}  // namespace ludo
