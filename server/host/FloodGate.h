#pragma once

#include <algorithm>

#include "server/room/RoomClock.h"

namespace ludo::server {

// How many messages a connection may send that the match did not wait for: a burst of
// FLOOD_BURST, then FLOOD_PER_SECOND. The roll or move the room awaits from a seat is never
// counted, since the server's own answers set its pace.
inline constexpr double FLOOD_BURST = 10.0;
inline constexpr double FLOOD_PER_SECOND = 5.0;

class FloodGate {
public:
    explicit FloodGate(RoomTime now) : last_(now) {}

    // Whether one more message may come now.
    bool Allows(RoomTime now) {
        allowance_ =
            std::min(FLOOD_BURST, allowance_ + FLOOD_PER_SECOND * SecondsBetween(last_, now));
        last_ = now;
        return allowance_ >= 1.0;
    }
    void Count() { allowance_ -= 1.0; }

private:
    double allowance_ = FLOOD_BURST;
    RoomTime last_;
};

}  // namespace ludo::server
