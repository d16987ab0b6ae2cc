#pragma once

#include <string>

#include "platform/services/WebLinkSystem.h"

namespace platform {

// Links go to the system's browser through SDL.
class SdlSystem final : public WebLinkSystem {
public:
    using WebLinkSystem::WebLinkSystem;

private:
    bool Open(const std::string& link) override;
};

}  // namespace platform
