#include "platform/web/PageSystem.h"

#include <emscripten/emscripten.h>

#include <string>

namespace platform {

namespace {

// "noopener" keeps the opened page from reaching back into this one through window.opener.
EM_JS(void, OpenInNewTab, (const char* url), {
    window.open(UTF8ToString(url), '_blank', 'noopener,noreferrer');
});

EM_JS(void, TakeText, (int on), { Module['ludoTextEntry'](on !== 0); });

EM_JS(int, CopyToClipboard, (const char* text), {
    return Module['ludoCopyText'](UTF8ToString(text)) ? 1 : 0;
});

}  // namespace

bool PageSystem::Open(const std::string& link) {
    OpenInNewTab(link.c_str());
    return true;
}

void PageSystem::StartTextEntry() { TakeText(1); }

void PageSystem::StopTextEntry() { TakeText(0); }

bool PageSystem::CopyText(std::string_view text) {
    return CopyToClipboard(std::string(text).c_str()) != 0;
}

}  // namespace platform
