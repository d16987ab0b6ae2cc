#pragma once

#include <memory>
#include <string_view>

#include "ads/admob/Ad.h"

namespace ludo::admob {

struct AdSize {
    int width;
    int height;
};
// The standard banner, in density-independent pixels.
inline constexpr AdSize BANNER{320, 50};

enum class AdPosition { Top, Bottom };

// What the game uses of the AdMob SDK. Its events arrive on the main loop.
class AdMobSdk {
public:
    virtual ~AdMobSdk() = default;

    virtual void Initialize(std::string_view appId) = 0;
    virtual std::unique_ptr<BannerView> CreateBannerView(std::string_view adUnitId, AdSize size,
                                                         AdPosition position) = 0;
    virtual std::unique_ptr<Interstitial> CreateInterstitial(std::string_view adUnitId) = 0;
};

}  // namespace ludo::admob
