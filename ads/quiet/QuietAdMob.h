#pragma once

#include "ads/admob/AdMobSdk.h"

namespace ludo {

// AdMob for a deployment whose AdMob ids are unusable: its ads never load, fail or show, so
// the manager's calls go nowhere and no request is made with a wrong id.
class QuietAdMob final : public admob::AdMobSdk {
public:
    void Initialize(std::string_view appId) override;
    std::unique_ptr<admob::BannerView> CreateBannerView(std::string_view adUnitId,
                                                        admob::AdSize size,
                                                        admob::AdPosition position) override;
    std::unique_ptr<admob::Interstitial> CreateInterstitial(std::string_view adUnitId) override;
};

}  // namespace ludo
