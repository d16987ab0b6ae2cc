#pragma once

#include <string>
#include <string_view>

#include "platform/services/Log.h"
#include "platform/services/System.h"

namespace platform {

// What every backend's System does alike: a link is opened only when it is a web link (any
// other is refused with AllowWebLink's log line), and quitting sets a flag the program's loop
// ends on. A backend says how a web link is opened.
class WebLinkSystem : public System {
public:
    explicit WebLinkSystem(Log& log) : log_(log) {}
    bool OpenUrl(std::string_view url) final {
        return AllowWebLink(url, log_) && Open(std::string(url));
    }
    void Quit() final { quitRequested = true; }
    bool quitRequested = false;

protected:
    // Opens a web link; false, with a log line saying why, when it could not.
    virtual bool Open(const std::string& link) = 0;
    Log& log_;
};

}  // namespace platform
