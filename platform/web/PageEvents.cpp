/*
 * Passes events from C++ to a JavaScript handler; without one they are dropped.
 */
#include "platform/web/PageEvents.h"

#include <emscripten/emscripten.h>

#include <string>

namespace platform {

namespace {

EM_JS(void, CallPage, (const char* event, const char* detail), {
    if (Module['ludoEvent']) Module['ludoEvent'](UTF8ToString(event), UTF8ToString(detail));
});

}  // namespace

void TellPage(std::string_view event, std::string_view detail) {
    // The copies add the terminating zero that UTF8ToString needs.
    CallPage(std::string(event).c_str(), std::string(detail).c_str());
}

}  // namespace platform
