#include "platform/web/PageSystem.h"

#include <emscripten/emscripten.h>

namespace platform {

namespace {

// "noopener" keeps the opened page from reaching back into this one through window.opener.
EM_JS(void, OpenInNewTab, (const char* url), {
    window.open(UTF8ToString(url), '_blank', 'noopener,noreferrer');
});

}  // namespace

bool PageSystem::Open(const std::string& link) {
    OpenInNewTab(link.c_str());
    return true;
}

}  // namespace platform
