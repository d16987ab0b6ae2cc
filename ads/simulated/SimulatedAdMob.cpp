/*
 * Plays AdMob's ad objects over the base that all simulated ads share. The program's calls
 * (LoadAd, Show, Destroy) go down into that base, and the load's answer, a tap or a close comes
 * back up through the private overrides, which turn them into AdMob events. The factory methods
 * hand each ad to the caller as a unique_ptr, while the network is held by reference and must
 * outlive the ads.
 */
#include "ads/simulated/SimulatedAdMob.h"

#include <string>

#include "ads/simulated/SimulatedAd.h"

namespace ludo {

namespace {

// The events of one AdMob ad, raised last in every call: a handler may destroy the ad.
template <class AdMobAd>
class SimulatedAdMobAd : public AdMobAd, public SimulatedAd {
public:
    SimulatedAdMobAd(SimulatedNetwork& network, AdKind kind) : SimulatedAd(network, kind) {}

    void LoadAd(const admob::AdRequest&) override { RequestLoad(); }
    void Destroy() override { Withdraw(); }

protected:
    void Raise(const admob::AdEvent<admob::AdEventArgs>& event) { event.Raise(*this, {}); }

private:
    void Loaded() override { Raise(this->events.loaded); }
    void FailedToLoad(std::string_view message) override {
        this->events.failedToLoad.Raise(*this, {std::string(message)});
    }
};

class SimulatedBannerView final : public SimulatedAdMobAd<admob::BannerView> {
public:
    explicit SimulatedBannerView(SimulatedNetwork& network)
        : SimulatedAdMobAd(network, AdKind::Banner) {}

    void Show() override { ShowBanner(); }

private:
    void Tapped() override {
        Raise(events.opening);
        Raise(events.leavingApplication);
        Raise(events.closed);
    }
    void Closed() override {}
};

class SimulatedInterstitial final : public SimulatedAdMobAd<admob::Interstitial> {
public:
    explicit SimulatedInterstitial(SimulatedNetwork& network)
        : SimulatedAdMobAd(network, AdKind::Interstitial) {}

    bool IsLoaded() const override { return HoldsAd(); }
    // ShowInterstitial lets go of the ad as it shows it, so a second Show without a new load gets
    // false and raises no opening.
    void Show() override {
        if (ShowInterstitial()) Raise(events.opening);
    }

private:
    void Tapped() override { Raise(events.leavingApplication); }
    void Closed() override { Raise(events.closed); }
};

}  // namespace

void SimulatedAdMob::Initialize(std::string_view) {}

// The unit id, size and position are ignored: the display has one banner strip of fixed size.
std::unique_ptr<admob::BannerView> SimulatedAdMob::CreateBannerView(std::string_view, admob::AdSize,
                                                                    admob::AdPosition) {
    return std::make_unique<SimulatedBannerView>(network_);
}

std::unique_ptr<admob::Interstitial> SimulatedAdMob::CreateInterstitial(std::string_view) {
    return std::make_unique<SimulatedInterstitial>(network_);
}

}  // namespace ludo
