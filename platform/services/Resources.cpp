/*
 * Checks a path in one pass, remembering only whether the current name has a character yet.
 */
#include "platform/services/Resources.h"

namespace platform {

namespace {

bool IsNameCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '-';
}

}  // namespace

bool IsResourcePath(std::string_view path) {
    bool nameStarted = false;
    for (const char c : path) {
        if (c == '/') {
            // Catches a leading slash and a doubled one.
            if (!nameStarted) return false;
            nameStarted = false;
        } else if (IsNameCharacter(c)) {
            nameStarted = true;
        } else {
            return false;
        }
    }
    // False for an empty path and after a trailing slash.
    return nameStarted;
}

}  // namespace platform
