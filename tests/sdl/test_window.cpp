/*
 * Tests the window, its input and its loop on SDL's dummy drivers, so no screen is needed. Most
 * events are built by hand and pushed on SDL's own queue; PollEvents turns them into taps, keys or
 * a change of visibility, and BeginFrame comes before Input is asked. The loop tests call
 * RunWindow itself and use a frame update as their script: it records what it sees and ends the
 * loop through the quit flag or a quit event. Without that ending Run would not return.
 */
#include <SDL.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <optional>
#include <vector>

#include "platform/frame/FrameLoop.h"
#include "platform/headless/MemoryLog.h"
#include "platform/input/Input.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/View.h"
#include "platform/sdl/EventInput.h"
#include "platform/sdl/SdlWindow.h"
#include "platform/sdl/WindowLoop.h"
#include "platform/sequence/Scheduler.h"
#include "platform/tween/TweenSystem.h"
#include "tests/sdl/SdlTestSupport.h"

namespace {

using platform::Input;
using platform::Key;
using platform::Vec2;

// The game's view of the world: 9.6 units high around the origin.
const platform::View VIEW{{0.0f, 0.0f}, 9.6f};
// A pixel is 9.6 / 480 = 0.02 world units, so half of one is 0.01. A press on pixel 0 counts at
// the pixel's middle, not at its edge.
constexpr float HALF_PIXEL_AT_270X480 = 0.5f * 9.6f / 480.0f;

// SDL sets `which` to SDL_TOUCH_MOUSEID on a press it makes from a touch; 0 here stands for a real
// mouse.
SDL_Event MousePress(int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event event{};
    event.type = SDL_MOUSEBUTTONDOWN;
    event.button.button = button;
    event.button.which = which;
    event.button.x = x;
    event.button.y = y;
    return event;
}

SDL_Event FingerDown(float x, float y, SDL_TouchID device = 1) {
    SDL_Event event{};
    event.type = SDL_FINGERDOWN;
    event.tfinger.touchId = device;
    event.tfinger.x = x;
    event.tfinger.y = y;
    return event;
}

SDL_Event KeyDown(SDL_Keycode key, Uint8 repeat = 0) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = key;
    event.key.repeat = repeat;
    return event;
}

SDL_Event WindowEvent(SDL_WindowEventID what) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = what;
    return event;
}

// The slack of 0.001 is a tenth of the 0.01 that half a pixel measures, so a tap taken at the
// pixel's edge does not match.
MATCHER_P(NearPoint, expected, "") {
    return std::abs(arg.x - expected.x) < 1e-3f && std::abs(arg.y - expected.y) < 1e-3f;
}

// A 270 x 480 window on a display that is not there.
class SdlWindowTest : public ::testing::Test {
protected:
    // Runs before the first fixture is built. SetUp would be too late, since the window is a
    // member and is constructed before SetUp is called.
    static void SetUpTestSuite() { platform::testing::UseDriversWithoutDevices(); }

    void SetUp() override { ASSERT_EQ(window.Error(), "") << window.Error(); }

    std::vector<Vec2> TapsOf(std::initializer_list<SDL_Event> events) {
        for (SDL_Event event : events) SDL_PushEvent(&event);
        window.PollEvents(input, VIEW);
        input.BeginFrame();
        return input.Taps();
    }

    platform::testing::ScratchFolder assets;
    platform::MemoryLog log;
    platform::SdlWindow window{{.title = "Ludo", .width = 270, .height = 480}, assets.Path(), log};
    Input input;
};

TEST_F(SdlWindowTest, APressOrAFingerIsATapAtTheWorldPointUnderIt) {
    // 270 pixels are 5.4 units, so the window spans -2.7 to 2.7 across and 4.8 down to -4.8. The
    // press lands at (-2.69, 4.79). The finger, a quarter of the way down, gives 4.8 - 2.4 = 2.4,
    // with no half pixel added, as SDL reports fingers in fractions of the window.
    EXPECT_THAT(TapsOf({MousePress(0, 0), FingerDown(0.5f, 0.25f)}),
                ::testing::ElementsAre(
                    NearPoint(Vec2{-2.7f + HALF_PIXEL_AT_270X480, 4.8f - HALF_PIXEL_AT_270X480}),
                    NearPoint(Vec2{0.0f, 2.4f})));
}

TEST_F(SdlWindowTest, OnlyLeftPressesAndRealTouchesAreTaps) {
    // Presses SDL makes up from a touch, and touches it makes up from the mouse, came already.
    EXPECT_THAT(TapsOf({MousePress(10, 10, SDL_BUTTON_RIGHT),
                        MousePress(10, 10, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID),
                        FingerDown(0.5f, 0.5f, SDL_MOUSE_TOUCHID)}),
                ::testing::IsEmpty());
}

TEST_F(SdlWindowTest, BackPAndTKeysAreTheGamesKeysAndHeldKeysDoNotRepeat) {
    struct Row {
        SDL_Event event;
        std::optional<Key> key;
    };
    const Row rows[] = {
        {KeyDown(SDLK_ESCAPE), Key::Back}, {KeyDown(SDLK_AC_BACK), Key::Back},
        {KeyDown(SDLK_p), Key::P},         {KeyDown(SDLK_s), Key::S},
        {KeyDown(SDLK_t), Key::T},         {KeyDown(SDLK_p, 1), std::nullopt},
        {KeyDown(SDLK_q), std::nullopt},
    };
    // Each row is a frame of its own, so a key from the row before must be up again. An empty
    // row.key equals none of the keys, so all four have to read false.
    for (const Row& row : rows) {
        TapsOf({row.event});
        for (const Key key : {Key::Back, Key::P, Key::S, Key::T})
            EXPECT_EQ(input.GetKeyDown(key), row.key == key) << row.event.key.keysym.sym;
    }
}

TEST_F(SdlWindowTest, MinimisedOrHiddenItIsNotVisibleUntilRestored) {
    struct Row {
        SDL_WindowEventID event;
        bool visible;
    };
    for (const Row row :
         {Row{SDL_WINDOWEVENT_MINIMIZED, false}, Row{SDL_WINDOWEVENT_RESTORED, true},
          Row{SDL_WINDOWEVENT_HIDDEN, false}, Row{SDL_WINDOWEVENT_SHOWN, true}}) {
        TapsOf({WindowEvent(row.event)});
        EXPECT_EQ(window.Visible(), row.visible) << static_cast<int>(row.event);
    }
}

TEST(EventInput, APointOfAHighDensityWindowIsSeveralPixels) {
    // 270 x 480 points drawn in 540 x 960 pixels: the point at the middle is the world's middle.
    const platform::WindowGeometry geometry{270, 480, 540, 960};
    Input input;
    // Mouse events count in points. The expected offset of 0.01 units is half a point, which is
    // one whole drawn pixel here; half a pixel would give 0.005 and miss.
    const SDL_Event press = MousePress(135, 240);
    EXPECT_EQ(platform::TranslateEvent(press, input, VIEW, geometry), platform::WindowChange::None);
    const SDL_Event finger = FingerDown(0.25f, 0.75f);
    platform::TranslateEvent(finger, input, VIEW, geometry);
    input.BeginFrame();
    EXPECT_THAT(input.Taps(), ::testing::ElementsAre(NearPoint(Vec2{0.01f, -0.01f}),
                                                     NearPoint(Vec2{-1.35f, -2.4f})));
}

// The window's loop over a scene of one picture, with the frame's own updates as the script.
class WindowLoopTest : public SdlWindowTest {
protected:
    WindowLoopTest() {
        assets.Write("pictures/red.svg", platform::testing::SquareSvg("#FF0000"));
        scene.Create("Square")->sprite.emplace().sprite = scene.LoadSprite("pictures/red");
    }
    // The updates set quit while RunWindow is running, so the loop has to see the member itself
    // and not its value at the call.
    platform::WindowRun Run() {
        return platform::RunWindow(window, {.frame = frame,
                                            .input = input,
                                            .scene = scene,
                                            .view = VIEW,
                                            .clearColor = [] { return platform::Color{}; },
                                            .onResize =
                                                [this](int width, int height) {
                                                    resizes.push_back({width, height});
                                                },
                                            .quitRequested = quit});
    }

    platform::Scene scene;
    platform::Scheduler scheduler;
    platform::TweenSystem tweens;
    platform::FrameLoop frame{scene, scheduler, tweens, input};
    bool quit = false;
    std::vector<platform::PixelSize> resizes;
};

TEST_F(WindowLoopTest, RunsFramesUntilQuittingIsAskedAndPrewarmsAfterAResize) {
    std::vector<std::size_t> madeAtFrame;
    // The count is taken in the update, before the frame's drawing: 0 in frame 1, then 2 from
    // frame 2 on, one texture for the first size and one for the resized window. The frame that
    // asks to quit still counts, which gives 4 frames.
    frame.AddUpdate([&] {
        madeAtFrame.push_back(window.Drawer().TexturesMade());
        if (frame.FrameCount() == 1) SDL_SetWindowSize(window.Window(), 300, 500);
        if (frame.FrameCount() == 4) quit = true;
    });
    const platform::WindowRun run = Run();
    EXPECT_EQ(run.frames, 4u);
    EXPECT_GT(run.secondsToFirstFrame, 0.0);
    EXPECT_THAT(resizes, ::testing::ElementsAre(platform::PixelSize{300, 500}));
    // Planned before the first frame and made as it draws; at the larger size, prewarmed
    // before the frame after the resize; no drawing made a texture of its own.
    EXPECT_THAT(madeAtFrame, ::testing::ElementsAre(0u, 2u, 2u, 2u));
    EXPECT_EQ(window.Drawer().TexturesMade(), 2u);
}

TEST_F(WindowLoopTest, ClosingTheWindowEndsTheLoop) {
    frame.AddUpdate([&] {
        SDL_Event close{};
        close.type = SDL_QUIT;
        // The quit flag stays false, so only the SDL_QUIT pushed in frame 2 can end the loop,
        // before a third frame.
        if (frame.FrameCount() == 2) SDL_PushEvent(&close);
    });
    EXPECT_EQ(Run().frames, 2u);
}

TEST_F(WindowLoopTest, NoFrameRunsWhileTheWindowIsMinimised) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_TIMER), 0);
    SDL_Event minimised = WindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    SDL_PushEvent(&minimised);
    // Restored a moment later, from SDL's timer thread, while the loop sleeps in SDL_WaitEvent.
    const SDL_TimerID restore = SDL_AddTimer(
        50,
        [](Uint32, void*) -> Uint32 {
            SDL_Event restored = WindowEvent(SDL_WINDOWEVENT_RESTORED);
            // SDL_PushEvent may be called from another thread, and the new event wakes
            // SDL_WaitEvent. Returning 0 afterwards keeps the timer from firing again.
            SDL_PushEvent(&restored);
            return 0;
        },
        nullptr);
    std::vector<bool> visibleAtFrame;
    frame.AddUpdate([&] {
        visibleAtFrame.push_back(window.Visible());
        quit = true;
    });
    // A frame run while minimised would have recorded false and quit, so a single visible frame
    // proves that the loop waited.
    EXPECT_EQ(Run().frames, 1u);
    EXPECT_THAT(visibleAtFrame, ::testing::ElementsAre(true));
    SDL_RemoveTimer(restore);
    SDL_QuitSubSystem(SDL_INIT_TIMER);
}

}  // namespace
