#pragma once

#include <memory>
#include <string_view>

#include "ads/audience/Ad.h"

namespace ludo::audience {

// The banner size that is 50 high and as wide as the screen.
enum class AdSize { BannerHeight50 };

// What the game uses of the Audience Network SDK. Its callbacks arrive on the main loop.
class AudienceSdk {
public:
    virtual ~AudienceSdk() = default;

    virtual std::unique_ptr<BannerAdView> CreateBannerAdView(std::string_view placementId,
                                                             AdSize size) = 0;
    virtual std::unique_ptr<Interstitial> CreateInterstitial(std::string_view placementId) = 0;
};

}  // namespace ludo::audience
