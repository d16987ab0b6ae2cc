#pragma once

namespace ludo {

// The screen a headless scene is drawn for, in pixels: a phone's unless named.
struct HeadlessScreen {
    int width = 540;
    int height = 960;
};

}  // namespace ludo
