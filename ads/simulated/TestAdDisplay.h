#pragma once

#include <array>
#include <functional>
#include <optional>

#include "ads/AdNetwork.h"
#include "platform/input/Input.h"
#include "platform/scene/Math.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/Scene.h"

namespace ludo {

class SimulatedAd;

// What the simulated networks put on screen, on the "Ads" draw layer above everything:
//
//   Ads
//     Banner          a 320 x 50 strip at the bottom of the view, "Test ad" and the network
//     Interstitial    over the whole view: a dimmer that swallows every tap, a card marked
//                     like the banner, and a close button
//
// While an interstitial is shown it covers the game: `coverChanged` reports it, so the
// program can pause the game below. The close button or the back key closes it and delivers
// the closed event; the game comes back in the next Update, so the key that closed the ad does
// not also act on the game.
class TestAdDisplay {
public:
    static constexpr float BANNER_HEIGHT = 0.75f;
    static constexpr float BANNER_WIDTH = BANNER_HEIGHT * 320.0f / 50.0f;

    // Builds the tree under `parent`, the canvas of the screens.
    TestAdDisplay(platform::Scene& scene, platform::ObjectRef parent);
    ~TestAdDisplay();
    TestAdDisplay(const TestAdDisplay&) = delete;
    TestAdDisplay& operator=(const TestAdDisplay&) = delete;

    platform::ObjectRef Root() const { return root_; }
    // Lays the ads out for a view of that size in canvas units: at start and whenever the
    // screen changes shape.
    void Fit(platform::Vec2 canvasSize);
    // Once a frame, also while the game is paused.
    void Update(const platform::Input& input);

    std::function<void(bool covered)> coverChanged;

    std::optional<AdNetwork> BannerNetwork() const { return bannerNetwork_; }
    std::optional<AdNetwork> InterstitialNetwork() const { return interstitialNetwork_; }
    bool Covered() const { return covered_; }
    // As the close button does; false when no interstitial is on screen.
    bool CloseInterstitial();

    // For the simulated ads. A banner shown replaces the one on screen; hiding one that is not
    // on screen does nothing. A forgotten ad stays on screen but hears of nothing more.
    void ShowBanner(SimulatedAd& ad, AdNetwork network);
    void HideBanner(const SimulatedAd& ad);
    void ShowInterstitial(SimulatedAd& ad, AdNetwork network);
    void Forget(const SimulatedAd& ad);

private:
    void SetCovered(bool covered);

    platform::Scene& scene_;
    platform::ObjectRef root_;
    platform::ObjectRef banner_;
    std::array<platform::ObjectRef, 2> bannerNames_;  // by AdNetwork
    platform::ObjectRef interstitial_;
    platform::ObjectRef backdrop_;
    std::array<platform::ObjectRef, 2> interstitialNames_;
    platform::ObjectRef closeButton_;
    SimulatedAd* bannerAd_ = nullptr;
    SimulatedAd* interstitialAd_ = nullptr;
    std::optional<AdNetwork> bannerNetwork_;
    std::optional<AdNetwork> interstitialNetwork_;
    bool covered_ = false;
    bool uncoverPending_ = false;
};

}  // namespace ludo
