#pragma once

#include "ads/admob/AdMobSdk.h"
#include "ads/simulated/SimulatedNetwork.h"

namespace ludo {

// AdMob played by a simulated network: its banners and interstitials load when the network
// answers, show on the test-ad display, and raise their events from there: a tap on a banner
// opens it, leaves the app and comes back (opening, leaving application, closed); a tap on an
// interstitial leaves the app; closing an interstitial raises closed.
class SimulatedAdMob final : public admob::AdMobSdk {
public:
    explicit SimulatedAdMob(SimulatedNetwork& network) : network_(network) {}

    void Initialize(std::string_view appId) override;
    std::unique_ptr<admob::BannerView> CreateBannerView(std::string_view adUnitId,
                                                        admob::AdSize size,
                                                        admob::AdPosition position) override;
    std::unique_ptr<admob::Interstitial> CreateInterstitial(std::string_view adUnitId) override;

private:
    SimulatedNetwork& network_;
};

}  // namespace ludo
