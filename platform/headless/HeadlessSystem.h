#pragma once

#include <string>
#include <vector>

#include "platform/services/WebLinkSystem.h"

namespace platform {

// Records the links it was asked to open (refusing non-web ones like the real backend) and
// whether quitting was asked.
class HeadlessSystem final : public WebLinkSystem {
public:
    using WebLinkSystem::WebLinkSystem;
    std::vector<std::string> openedUrls;

private:
    bool Open(const std::string& link) override {
        openedUrls.push_back(link);
        return true;
    }
};

}  // namespace platform
