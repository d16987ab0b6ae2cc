#pragma once

#include "ads/admob/AdEvent.h"
#include "ads/admob/AdRequest.h"

namespace ludo::admob {

// What AdMob's banner views and interstitials share: the five events, and load, show and
// destroy. A destroyed ad raises no more events; deleting the object withdraws it as well.
class Ad {
public:
    virtual ~Ad() = default;

    AdEvents events;

    virtual void LoadAd(const AdRequest& request) = 0;
    virtual void Show() = 0;
    virtual void Destroy() = 0;
};

// A banner, placed when it is created.
class BannerView : public Ad {};

// A full-screen ad; Show does something only while it IsLoaded.
class Interstitial : public Ad {
public:
    virtual bool IsLoaded() const = 0;
};

}  // namespace ludo::admob
