#pragma once

namespace ludo {

// The one thing the game asks of the ad manager.
class InterstitialAds {
public:
    virtual ~InterstitialAds() = default;
    virtual void ShowInterstitial() = 0;
};

}  // namespace ludo
