#pragma once

#include "ads/audience/AudienceSdk.h"

namespace ludo {

// Audience Network for a deployment whose placement ids are unusable: its ads never load or
// show, and every load fails at once with UNUSABLE_ID, so that the manager's fall-over to the
// other network and its back-off go on.
class QuietAudienceNetwork final : public audience::AudienceSdk {
public:
    std::unique_ptr<audience::BannerAdView> CreateBannerAdView(std::string_view placementId,
                                                               audience::AdSize size) override;
    std::unique_ptr<audience::Interstitial> CreateInterstitial(
        std::string_view placementId) override;
};

}  // namespace ludo
