#pragma once

#include "app/scene/GameScene.h"
#include "platform/frame/FrameLoop.h"
#include "platform/input/Input.h"
#include "platform/scene/Math.h"
#include "platform/scene/Scene.h"
#include "platform/scene/View.h"
#include "platform/sequence/Scheduler.h"
#include "platform/services/Log.h"
#include "platform/services/Random.h"
#include "platform/services/Resources.h"
#include "platform/services/Screen.h"
#include "platform/services/SettingsStore.h"
#include "platform/services/Sound.h"
#include "platform/services/System.h"
#include "platform/tween/TweenSystem.h"

namespace ludo {

// What the program hands the game: SDL services in the window, headless ones otherwise.
struct GameBackend {
    platform::Log& log;
    platform::Random& random;
    platform::SettingsStore& settings;
    platform::Resources& resources;
    platform::System& system;
    platform::Sound& sound;
    int width;  // the screen in pixels
    int height;
};

// The running game, the same in the window and headless: the scene, its clock and tweens, the
// input and the frame, over the backend's services.
class GameApp {
public:
    explicit GameApp(const GameBackend& backend);
    GameApp(const GameApp&) = delete;
    GameApp& operator=(const GameApp&) = delete;

    // The scene starts: the board and the screens fitted, the sound setting applied, the
    // selection screen shown with its defaults and animations.
    void Start();
    // One frame: input, taps, the per-frame checks, then game time (at most a tenth of a
    // second of it).
    void Frame(double seconds);
    // The screen changed size: the board is fitted again and the screens re-anchored.
    void Resize(int width, int height);

    platform::Scene& Scene() { return scene_; }
    platform::Input& Input() { return input_; }
    platform::FrameLoop& Loop() { return loop_; }
    platform::Scheduler& Scheduler() { return scheduler_; }
    platform::TweenSystem& Tweens() { return tweens_; }
    GameScene& Game() { return game_; }
    // The world view for the current size.
    platform::View View() const { return GameScene::ViewOf(); }
    int Width() const { return screen_.Width(); }
    int Height() const { return screen_.Height(); }
    // The background of the selected theme.
    platform::Color ClearColor() const;

private:
    platform::Scene scene_;
    platform::Scheduler scheduler_;
    platform::TweenSystem tweens_;
    platform::Input input_;
    platform::FrameLoop loop_;
    platform::FixedScreen screen_;
    GameScene game_;
};

}  // namespace ludo
