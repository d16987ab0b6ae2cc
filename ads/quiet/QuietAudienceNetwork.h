#pragma once

#include "ads/audience/AudienceSdk.h"

namespace ludo {

// Audience Network for a deployment whose placement ids are unusable: its ads never load,
// fail or show, so the manager's calls go nowhere.
class QuietAudienceNetwork final : public audience::AudienceSdk {
public:
    std::unique_ptr<audience::BannerAdView> CreateBannerAdView(std::string_view placementId,
                                                               audience::AdSize size) override;
    std::unique_ptr<audience::Interstitial> CreateInterstitial(
        std::string_view placementId) override;
};

}  // namespace ludo
