#pragma once

#include <string>
#include <vector>

#include "platform/services/Log.h"
#include "platform/services/System.h"

namespace platform {

// Records the links it was asked to open (refusing non-web ones like the real backend) and
// whether quitting was asked.
class HeadlessSystem final : public System {
public:
    explicit HeadlessSystem(Log& log) : log_(log) {}
    bool OpenUrl(std::string_view url) override;
    void Quit() override { quitRequested = true; }
    std::vector<std::string> openedUrls;
    bool quitRequested = false;

private:
    Log& log_;
};

}  // namespace platform
