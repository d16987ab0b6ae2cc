#pragma once

#include <string>
#include <string_view>

#include "platform/services/WebLinkSystem.h"

namespace platform {

// A link opens in a new tab of the browser, which gets no hold on the game's page. Text entry
// gives the focus to the page's own text field, out of sight, so that a phone shows its
// on-screen keyboard (GamePage.js hands what it types to the game); copied text goes to the
// browser's clipboard.
class PageSystem final : public WebLinkSystem {
public:
    using WebLinkSystem::WebLinkSystem;
    void StartTextEntry() override;
    void StopTextEntry() override;
    bool CopyText(std::string_view text) override;

private:
    bool Open(const std::string& link) override;
};

}  // namespace platform
