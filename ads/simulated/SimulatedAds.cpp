/*
 * Joins both simulated networks to one display, clock and random source, and routes a script's
 * answer to the network its slot names.
 */
#include "ads/simulated/SimulatedAds.h"

namespace ludo {

// Members are built in the order the header declares them, so the display exists before the
// networks that refer to it, and the networks before the SDKs that refer to them.
SimulatedAds::SimulatedAds(platform::Scene& scene, platform::ObjectRef parent,
                           platform::Scheduler& scheduler, platform::Random& random,
                           const SimulatedAdSettings& settings)
    : display_(scene, parent),
      admobSimulation_(AdNetwork::AdMob, settings, display_, scheduler, random),
      audienceSimulation_(AdNetwork::AudienceNetwork, settings, display_, scheduler, random),
      admob_(admobSimulation_),
      audienceNetwork_(audienceSimulation_) {}

bool SimulatedAds::Answer(AdSlot slot, LoadAnswer answer) {
    return Network(slot.network).Answer(slot.kind, answer);
}

bool SimulatedAds::HasPendingLoad(AdSlot slot) const {
    return Network(slot.network).HasPendingLoad(slot.kind);
}

SimulatedNetwork& SimulatedAds::Network(AdNetwork network) {
    return network == AdNetwork::AdMob ? admobSimulation_ : audienceSimulation_;
}

const SimulatedNetwork& SimulatedAds::Network(AdNetwork network) const {
    return network == AdNetwork::AdMob ? admobSimulation_ : audienceSimulation_;
}

}  // namespace ludo
