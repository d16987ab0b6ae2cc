#pragma once

#include <string_view>

#include "platform/services/Log.h"
#include "platform/services/System.h"

namespace platform {

// The page's way out: a link opens in a new tab of the browser (web links only, and the new
// tab gets no hold on this page); quitting sets a flag the page's frames end on.
class PageSystem final : public System {
public:
    explicit PageSystem(Log& log) : log_(log) {}
    bool OpenUrl(std::string_view url) override;
    void Quit() override { quitRequested = true; }
    bool quitRequested = false;

private:
    Log& log_;
};

}  // namespace platform
