#pragma once

#include "ads/admob/AdMobSdk.h"

namespace ludo {

// AdMob for a deployment whose AdMob ids are unusable: no request is made with a wrong id, its
// ads never load or show, and every load fails at once with UNUSABLE_ID, so that the
// manager's fall-over to the other network and its back-off go on.
class QuietAdMob final : public admob::AdMobSdk {
public:
    void Initialize(std::string_view appId) override;
    std::unique_ptr<admob::BannerView> CreateBannerView(std::string_view adUnitId,
                                                        admob::AdSize size,
                                                        admob::AdPosition position) override;
    std::unique_ptr<admob::Interstitial> CreateInterstitial(std::string_view adUnitId) override;
};

}  // namespace ludo
