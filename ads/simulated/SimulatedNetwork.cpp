/*
 * Answers ad loads, by script through Answer or by chance through DrawAnswer, for the ads listed
 * in ads_, which it points to but does not own.
 */
#include "ads/simulated/SimulatedNetwork.h"

#include <cmath>

#include "ads/simulated/SimulatedAd.h"

namespace ludo {

SimulatedNetwork::SimulatedNetwork(AdNetwork network, const SimulatedAdSettings& settings,
                                   TestAdDisplay& display, platform::Scheduler& scheduler,
                                   platform::Random& random)
    : network_(network),
      settings_(settings),
      display_(display),
      scheduler_(scheduler),
      random_(random) {}

bool SimulatedNetwork::Answer(AdKind kind, LoadAnswer answer) {
    SimulatedAd* ad = Pending(kind);
    if (ad == nullptr) return false;
    // The ad's handlers may destroy it, so it is not touched after this call.
    ad->Answer(answer);
    return true;
}

bool SimulatedNetwork::HasPendingLoad(AdKind kind) const { return Pending(kind) != nullptr; }

SimulatedAd* SimulatedNetwork::Pending(AdKind kind) const {
    for (auto ad = ads_.rbegin(); ad != ads_.rend(); ++ad)
        if ((*ad)->Kind() == kind && (*ad)->LoadPending()) return *ad;
    return nullptr;
}

// A failRate of 0.2 gives a bound of 200000: a draw below it fails and the rest load. At 0 no draw
// is low enough to fail.
LoadAnswer SimulatedNetwork::DrawAnswer() {
    constexpr int STEPS = 1'000'000;
    const double failing = std::round(settings_.failRate * STEPS);
    return random_.Range(0, STEPS) < failing ? LoadAnswer::Fail : LoadAnswer::Load;
}

}  // namespace ludo
