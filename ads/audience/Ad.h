#pragma once

#include <functional>
#include <string_view>

#include "platform/scene/ObjectRef.h"

namespace ludo::audience {

enum class AdPosition { Top, Bottom };

// What Audience Network's ad objects share: callbacks, which reach the game only through the
// scene object the ad is registered with (and not once that object is gone), and load.
class Ad {
public:
    virtual ~Ad() = default;

    std::function<void()> didLoad;
    std::function<void(std::string_view error)> didFailWithError;
    std::function<void()> willLogImpression;
    std::function<void()> didClick;

    virtual void Register(platform::ObjectRef owner) = 0;
    virtual void LoadAd() = 0;
};

// A banner; disposed, it leaves the screen and raises nothing more.
class BannerAdView : public Ad {
public:
    virtual void Show(AdPosition position) = 0;
    virtual void Dispose() = 0;
};

// A full-screen ad; Show does something only once it has loaded.
class Interstitial : public Ad {
public:
    std::function<void()> didClose;

    virtual void Show() = 0;
};

}  // namespace ludo::audience
