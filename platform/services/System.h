#pragma once

#include <string_view>

#include "platform/services/Log.h"

namespace platform {

// Leaving the game for the outside world: the browser and quitting.
class System {
public:
    virtual ~System() = default;
    // Opens the link in the system's browser. Only http and https links are opened; anything
    // else is refused with a log line. Returns whether it was opened.
    virtual bool OpenUrl(std::string_view url) = 0;
    virtual void Quit() = 0;
    // Text entry: while it is on, the keyboard's text comes as Input's typed text, and where
    // the platform has an on-screen keyboard it is shown. A system without one types nothing.
    virtual void StartTextEntry() {}
    virtual void StopTextEntry() {}
    // Puts `text` on the system's clipboard; whether it could.
    virtual bool CopyText(std::string_view /*text*/) { return false; }
};

// True for a link the browser may be given: scheme http or https (any letter case), then "://"
// and a non-empty rest without control characters or spaces.
bool IsWebLink(std::string_view url);

// IsWebLink, and when it is not, the refusal line every backend writes:
// "Refused to open link (not http or https): <url>", control characters shown as '?'.
bool AllowWebLink(std::string_view url, Log& log);

}  // namespace platform
