#pragma once

#include <vector>

#include "ads/AdNetwork.h"
#include "ads/simulated/AdSlot.h"
#include "ads/simulated/SimulatedAdSettings.h"
#include "platform/sequence/Scheduler.h"
#include "platform/services/Random.h"

namespace ludo {

class SimulatedAd;
class TestAdDisplay;

// One simulated ad network: the ad objects it has made, whose loads it answers, and the
// display they show on.
class SimulatedNetwork {
public:
    SimulatedNetwork(AdNetwork network, const SimulatedAdSettings& settings, TestAdDisplay& display,
                     platform::Scheduler& scheduler, platform::Random& random);
    SimulatedNetwork(const SimulatedNetwork&) = delete;
    SimulatedNetwork& operator=(const SimulatedNetwork&) = delete;

    AdNetwork Network() const { return network_; }

    // Answers the pending load of that kind of ad (the newest, should there be several);
    // false when none is pending.
    bool Answer(AdKind kind, LoadAnswer answer);
    bool HasPendingLoad(AdKind kind) const;

private:
    friend class SimulatedAd;
    SimulatedAd* Pending(AdKind kind) const;
    // A timed answer: a failure at the configured rate.
    LoadAnswer DrawAnswer();

    AdNetwork network_;
    SimulatedAdSettings settings_;
    TestAdDisplay& display_;
    platform::Scheduler& scheduler_;
    platform::Random& random_;
    std::vector<SimulatedAd*> ads_;  // alive, oldest first
};

}  // namespace ludo
