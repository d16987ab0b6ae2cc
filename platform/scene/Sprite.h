#pragma once

#include <string>

namespace platform {

// A picture by its asset path (without extension, under assets/). The backend rasterises it;
// headless runs only compare identities.
struct Sprite {
    std::string path;
};

}  // namespace platform
