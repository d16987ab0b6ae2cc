#pragma once

#include <string>

#include "platform/services/WebLinkSystem.h"

namespace platform {

// A link opens in a new tab of the browser, which gets no hold on the game's page.
class PageSystem final : public WebLinkSystem {
public:
    using WebLinkSystem::WebLinkSystem;

private:
    bool Open(const std::string& link) override;
};

}  // namespace platform
