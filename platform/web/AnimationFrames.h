#pragma once

#include <functional>

namespace platform {

// Calls `frame` at each of the browser's animation frames, which the display paces and which
// stop while the tab is hidden, until it returns false. Returns at once: the page's runtime
// goes on after main has returned, so whatever `frame` uses must outlive main.
void RunEveryAnimationFrame(std::function<bool()> frame);

}  // namespace platform
