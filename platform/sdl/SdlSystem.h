#pragma once

#include <string_view>

#include "platform/services/Log.h"
#include "platform/services/System.h"

namespace platform {

// Links go to the system's browser through SDL, web links only; quitting sets a flag the
// window's loop ends on.
class SdlSystem final : public System {
public:
    explicit SdlSystem(Log& log) : log_(log) {}
    bool OpenUrl(std::string_view url) override;
    void Quit() override { quitRequested = true; }
    bool quitRequested = false;

private:
    Log& log_;
};

}  // namespace platform
