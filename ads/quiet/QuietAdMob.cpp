/*
 * Hands out AdMob ads that ignore their ids and requests and answer each load with a failure, so
 * the manager runs the same path as with a real failed load.
 */
#include "ads/quiet/QuietAdMob.h"

#include "ads/quiet/UnusableId.h"

namespace ludo {

namespace {

class QuietBannerView final : public admob::BannerView {
public:
    // The handlers run before LoadAd returns, so the caller has to subscribe first.
    void LoadAd(const admob::AdRequest&) override {
        events.failedToLoad.Raise(*this, {std::string(UNUSABLE_ID)});
    }
    void Show() override {}
    void Destroy() override {}
};

class QuietInterstitial final : public admob::Interstitial {
public:
    void LoadAd(const admob::AdRequest&) override {
        events.failedToLoad.Raise(*this, {std::string(UNUSABLE_ID)});
    }
    void Show() override {}
    void Destroy() override {}
    // Keeps ShowInterstitial in the manager from choosing AdMob, whichever network's turn it is.
    bool IsLoaded() const override { return false; }
};

}  // namespace

void QuietAdMob::Initialize(std::string_view) {}

std::unique_ptr<admob::BannerView> QuietAdMob::CreateBannerView(std::string_view, admob::AdSize,
                                                                admob::AdPosition) {
    return std::make_unique<QuietBannerView>();
}

std::unique_ptr<admob::Interstitial> QuietAdMob::CreateInterstitial(std::string_view) {
    return std::make_unique<QuietInterstitial>();
}

}  // namespace ludo
