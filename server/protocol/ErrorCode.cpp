/*
 * Maps error codes to the words their messages carry.
 */
#include "server/protocol/ErrorCode.h"

#include <array>

namespace ludo::protocol {

namespace {

// In the enum's order, because ErrorName indexes by the code's value: NotOver is 24 and picks the
// last word. A new code needs its word at the same position.
constexpr std::array<std::string_view, 25> NAMES = {
    "malformed",   "unknown-type",   "bad-member",  "version",    "hello-first",
    "hello-twice", "token-unknown",  "no-room",     "room-full",  "started",
    "in-room",     "not-in-room",    "not-creator", "seats-open", "not-started",
    "over",        "not-your-turn",  "roll-first",  "move-first", "not-movable",
    "away",        "too-many-rooms", "flood",       "replaced",
    "not-over",
};

}  // namespace

std::string_view ErrorName(ErrorCode code) { return NAMES[static_cast<std::size_t>(code)]; }

}  // namespace ludo::protocol
