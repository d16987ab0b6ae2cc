#pragma once

#include "core/InterstitialAds.h"

namespace ludo {

// Stands in for the ad manager until it is built: counts the interstitials asked for.
class StandInAds final : public InterstitialAds {
public:
    void ShowInterstitial() override { ++interstitialsAsked; }
    int interstitialsAsked = 0;
};

}  // namespace ludo
