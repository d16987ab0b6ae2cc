#pragma once

#include "platform/services/Log.h"
#include "platform/services/Random.h"
#include "platform/services/Resources.h"
#include "platform/services/Screen.h"
#include "platform/services/SettingsStore.h"
#include "platform/services/Sound.h"
#include "platform/services/System.h"

namespace platform {

class Scheduler;
class TweenSystem;
class Scene;

// Everything the game reaches by reference, handed in by the program that builds the scene.
struct Services {
    Scene& scene;
    Scheduler& scheduler;
    TweenSystem& tweens;
    Log& log;
    Random& random;
    SettingsStore& settings;
    Resources& resources;
    Screen& screen;
    System& system;
    Sound& sound;
};

}  // namespace platform
