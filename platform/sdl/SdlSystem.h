#pragma once

#include <string>

#include "platform/services/WebLinkSystem.h"

namespace platform {

// Links go to the system's browser through SDL; text entry is SDL's text input (with the
// on-screen keyboard where the platform has one), and copied text goes to SDL's clipboard.
class SdlSystem final : public WebLinkSystem {
public:
    using WebLinkSystem::WebLinkSystem;
    void StartTextEntry() override;
    void StopTextEntry() override;
    bool CopyText(std::string_view text) override;

private:
    bool Open(const std::string& link) override;
};

}  // namespace platform
