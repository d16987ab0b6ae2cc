#include "platform/web/PageSystem.h"

#include <emscripten/emscripten.h>

#include <string>

namespace platform {

namespace {

// "noopener" keeps the opened page from reaching back into this one through window.opener.
EM_JS(void, OpenInNewTab, (const char* url), {
    window.open(UTF8ToString(url), '_blank', 'noopener,noreferrer');
});

}  // namespace

bool PageSystem::OpenUrl(std::string_view url) {
    if (!AllowWebLink(url, log_)) return false;
    OpenInNewTab(std::string(url).c_str());
    return true;
}

}  // namespace platform
