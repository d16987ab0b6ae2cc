#pragma once

namespace ludo {

// How the simulated networks answer their requests: when the script says so (headless runs,
// so a transcript is exact), or on their own after a short wait of game time, failing a share
// of them so that the banner's fall-over can be seen.
struct SimulatedAdSettings {
    enum class Mode { Scripted, Timed };
    Mode mode = Mode::Timed;
    double fillSeconds = 1.0;  // timed: the wait before a request is answered
    double failRate = 0.2;     // timed: the share of requests that fail, 0 to 1
};

}  // namespace ludo
