#pragma once

#include "ads/simulated/AdSlot.h"
#include "ads/simulated/SimulatedAdMob.h"
#include "ads/simulated/SimulatedAdSettings.h"
#include "ads/simulated/SimulatedAudienceNetwork.h"
#include "ads/simulated/SimulatedNetwork.h"
#include "ads/simulated/TestAdDisplay.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/Scene.h"
#include "platform/sequence/Scheduler.h"
#include "platform/services/Random.h"

namespace ludo {

// Both ad networks simulated, for the desktop and the tests: what the program hands the ad
// manager in place of the real SDKs, the display the ads show on, and the script's handle on
// them. Everything runs on the main loop; timed answers are sequences on the scheduler.
//
// Build it before the ad manager and destroy it after (the manager's ads withdraw from it),
// and destroy it before the scene (its display is a tree of the scene).
class SimulatedAds {
public:
    SimulatedAds(platform::Scene& scene, platform::ObjectRef parent, platform::Scheduler& scheduler,
                 platform::Random& random, const SimulatedAdSettings& settings);

    admob::AdMobSdk& AdMob() { return admob_; }
    audience::AudienceSdk& AudienceNetwork() { return audienceNetwork_; }
    TestAdDisplay& Display() { return display_; }
    const TestAdDisplay& Display() const { return display_; }

    // The network answers its pending request in that slot; false when none is pending.
    bool Answer(AdSlot slot, LoadAnswer answer);
    bool HasPendingLoad(AdSlot slot) const;

private:
    SimulatedNetwork& Network(AdNetwork network);
    const SimulatedNetwork& Network(AdNetwork network) const;

    TestAdDisplay display_;
    SimulatedNetwork admobSimulation_;
    SimulatedNetwork audienceSimulation_;
    SimulatedAdMob admob_;
    SimulatedAudienceNetwork audienceNetwork_;
};

}  // namespace ludo
