#pragma once

#include "ads/audience/AudienceSdk.h"
#include "ads/simulated/SimulatedNetwork.h"

namespace ludo {

// Audience Network played by a simulated network: its ads load when the network answers and
// show on the test-ad display; a shown ad logs an impression, a tap on it is a click, and
// closing an interstitial calls did close. Callbacks reach the game only while the scene
// object the ad is registered with exists.
class SimulatedAudienceNetwork final : public audience::AudienceSdk {
public:
    explicit SimulatedAudienceNetwork(SimulatedNetwork& network) : network_(network) {}

    std::unique_ptr<audience::BannerAdView> CreateBannerAdView(std::string_view placementId,
                                                               audience::AdSize size) override;
    std::unique_ptr<audience::Interstitial> CreateInterstitial(
        std::string_view placementId) override;

private:
    SimulatedNetwork& network_;
};

}  // namespace ludo
