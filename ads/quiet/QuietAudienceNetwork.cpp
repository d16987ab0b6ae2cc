/*
 * Hands out Audience Network ads whose loads go straight to FailToLoad; didLoad is not called, so
 * the manager's isANLoaded is not raised by them.
 */
#include "ads/quiet/QuietAudienceNetwork.h"

#include "ads/quiet/UnusableId.h"

namespace ludo {

namespace {

// Calls back before LoadAd returns. The test is needed because calling an empty std::function
// throws.
void FailToLoad(const audience::Ad& ad) {
    if (ad.didFailWithError) ad.didFailWithError(UNUSABLE_ID);
}

class QuietBannerAdView final : public audience::BannerAdView {
public:
    // The owner can be ignored, since FailToLoad calls the callback directly and not through a
    // scene object.
    void Register(platform::ObjectRef) override {}
    void LoadAd() override { FailToLoad(*this); }
    void Show(audience::AdPosition) override {}
    void Dispose() override {}
};

class QuietInterstitial final : public audience::Interstitial {
public:
    void Register(platform::ObjectRef) override {}
    void LoadAd() override { FailToLoad(*this); }
    void Show() override {}
};

}  // namespace

std::unique_ptr<audience::BannerAdView> QuietAudienceNetwork::CreateBannerAdView(std::string_view,
                                                                                 audience::AdSize) {
    return std::make_unique<QuietBannerAdView>();
}

std::unique_ptr<audience::Interstitial> QuietAudienceNetwork::CreateInterstitial(std::string_view) {
    return std::make_unique<QuietInterstitial>();
}

}  // namespace ludo
