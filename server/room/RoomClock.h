#pragma once

#include <chrono>

namespace ludo::server {

// A room knows no clock of its own: every call is handed the time it happens at, so tests
// run rooms on a manual clock.
using RoomClock = std::chrono::steady_clock;
using RoomTime = RoomClock::time_point;

inline RoomClock::duration Seconds(double seconds) {
    return std::chrono::duration_cast<RoomClock::duration>(std::chrono::duration<double>(seconds));
}
inline double SecondsBetween(RoomTime from, RoomTime to) {
    return std::chrono::duration<double>(to - from).count();
}

}  // namespace ludo::server
