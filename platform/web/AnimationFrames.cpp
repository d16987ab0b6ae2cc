#include "platform/web/AnimationFrames.h"

#include <emscripten/emscripten.h>

namespace platform {

namespace {

void OneFrame(void* frame) {
    if (!(*static_cast<std::function<bool()>*>(frame))()) emscripten_cancel_main_loop();
}

}  // namespace

void RunEveryAnimationFrame(std::function<bool()> frame) {
    // The page has one loop, for as long as it is open.
    static std::function<bool()> running;
    running = std::move(frame);
    const int animationFrames = 0;  // frames per second 0: the browser's own pace
    emscripten_set_main_loop_arg(OneFrame, &running, animationFrames, false);
}

}  // namespace platform
