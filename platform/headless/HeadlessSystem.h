#pragma once

#include <string>
#include <vector>

#include "platform/services/WebLinkSystem.h"

namespace platform {

// Records the links it was asked to open (refusing non-web ones like the real backend),
// whether quitting was asked, whether text entry is on and what was copied.
class HeadlessSystem final : public WebLinkSystem {
public:
    using WebLinkSystem::WebLinkSystem;
    std::vector<std::string> openedUrls;
    bool textEntry = false;
    std::string copied;

    void StartTextEntry() override { textEntry = true; }
    void StopTextEntry() override { textEntry = false; }
    bool CopyText(std::string_view text) override {
        copied = text;
        return true;
    }

private:
    bool Open(const std::string& link) override {
        openedUrls.push_back(link);
        return true;
    }
};

}  // namespace platform
