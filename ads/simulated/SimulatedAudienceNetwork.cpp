/*
 * Plays Audience Network's ads, reporting through callbacks that the program sets on the ad
 * itself. Register, LoadAd and Show come from the program; the shared base answers through the
 * private overrides, which pass the news to Call, and Call decides whether the program hears of
 * it. Without a registered owner that still exists, loading and showing go on but nothing is
 * reported, so Register belongs before LoadAd.
 */
#include "ads/simulated/SimulatedAudienceNetwork.h"

#include <functional>

#include "ads/simulated/SimulatedAd.h"

namespace ludo {

namespace {

// The callbacks of one Audience Network ad, each called last: one may replace the ad.
template <class AudienceAd>
class SimulatedAudienceAd : public AudienceAd, public SimulatedAd {
public:
    SimulatedAudienceAd(SimulatedNetwork& network, AdKind kind) : SimulatedAd(network, kind) {}

    void Register(platform::ObjectRef owner) override { owner_ = owner; }
    void LoadAd() override { RequestLoad(); }

protected:
    // From a copy, which outlives the ad should the callback replace it.
    template <class... Args>
    void Call(const std::function<void(Args...)>& callback, Args... args) const {
        // Checked at the moment of the call, since the owner can vanish between request and
        // answer. An unset callback is skipped because calling an empty std::function throws.
        if (!owner_ || !callback) return;
        const std::function<void(Args...)> call = callback;
        call(args...);
    }

private:
    void Loaded() override { Call(this->didLoad); }
    void FailedToLoad(std::string_view message) override { Call(this->didFailWithError, message); }
    void Tapped() override { Call(this->didClick); }

    platform::ObjectRef owner_;
};

class SimulatedBannerAdView final : public SimulatedAudienceAd<audience::BannerAdView> {
public:
    explicit SimulatedBannerAdView(SimulatedNetwork& network)
        : SimulatedAudienceAd(network, AdKind::Banner) {}

    // The test-ad display has its banner strip at the bottom only.
    void Show(audience::AdPosition) override {
        ShowBanner();
        // A banner whose load has not been answered holds no ad, so showing it early logs no
        // impression.
        if (HoldsAd()) Call(willLogImpression);
    }
    void Dispose() override { Withdraw(); }

private:
    void Closed() override {}
};

class SimulatedInterstitial final : public SimulatedAudienceAd<audience::Interstitial> {
public:
    explicit SimulatedInterstitial(SimulatedNetwork& network)
        : SimulatedAudienceAd(network, AdKind::Interstitial) {}

    void Show() override {
        if (ShowInterstitial()) Call(willLogImpression);
    }

private:
    void Closed() override { Call(didClose); }
};

}  // namespace

std::unique_ptr<audience::BannerAdView> SimulatedAudienceNetwork::CreateBannerAdView(
    std::string_view, audience::AdSize) {
    return std::make_unique<SimulatedBannerAdView>(network_);
}

std::unique_ptr<audience::Interstitial> SimulatedAudienceNetwork::CreateInterstitial(
    std::string_view) {
    return std::make_unique<SimulatedInterstitial>(network_);
}

}  // namespace ludo
