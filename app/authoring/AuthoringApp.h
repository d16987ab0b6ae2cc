#pragma once

#include "app/authoring/AuthoringScene.h"
#include "app/authoring/PositionFileStore.h"
#include "platform/frame/FrameLoop.h"
#include "platform/input/Input.h"
#include "platform/scene/Math.h"
#include "platform/scene/Scene.h"
#include "platform/scene/View.h"
#include "platform/sequence/Scheduler.h"
#include "platform/services/Log.h"
#include "platform/services/Screen.h"
#include "platform/tween/TweenSystem.h"

namespace ludo {

// What the program hands the authoring app: the debug log, the screen, and the position files
// of the data folder in use.
struct AuthoringServices {
    platform::Log& log;
    const platform::Screen& screen;
    PositionFileStore& positionFiles;
};

// The authoring scene with its own scene, clock, tweens, input and frame, over the services
// the program hands in, so the program can run it in a window or headless:
//
//   AuthoringApp app(services);
//   app.Start();
//   every frame: report taps and keys to app.Input(), app.Frame(dt), then draw app.Scene()
//   through app.View() on app.BackgroundColor().
class AuthoringApp {
public:
    explicit AuthoringApp(const AuthoringServices& services);
    AuthoringApp(const AuthoringApp&) = delete;
    AuthoringApp& operator=(const AuthoringApp&) = delete;

    void Start();
    void Frame(double seconds) { frame_.Frame(seconds); }

    // The view of the screen's present size: the board always fits at its own scale (a
    // recorded yard must be measured on an unscaled board), so on a narrow screen the view
    // grows taller instead of the board shrinking. Ask again after the screen changes shape.
    platform::View View() const;
    platform::Color BackgroundColor() const;

    platform::Scene& Scene() { return scene_; }
    platform::Input& Input() { return input_; }
    platform::FrameLoop& Loop() { return frame_; }
    platform::Scheduler& Clock() { return scheduler_; }
    platform::TweenSystem& Tweens() { return tweens_; }
    AuthoringScene& Authoring() { return authoring_; }

private:
    const platform::Screen& screen_;
    platform::Scene scene_;
    platform::Scheduler scheduler_;
    platform::TweenSystem tweens_;
    platform::Input input_;
    platform::FrameLoop frame_;
    AuthoringScene authoring_;
};

}  // namespace ludo
