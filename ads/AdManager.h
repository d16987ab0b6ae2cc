#pragma once

#include <memory>
#include <string>

#include "ads/AdIds.h"
#include "ads/AdNetwork.h"
#include "ads/admob/AdMobSdk.h"
#include "ads/audience/AudienceSdk.h"
#include "ads/quiet/QuietAdMob.h"
#include "ads/quiet/QuietAudienceNetwork.h"
#include "core/InterstitialAds.h"
#include "platform/scene/ObjectRef.h"
#include "platform/sequence/Scheduler.h"
#include "platform/sequence/Sequence.h"
#include "platform/services/Log.h"

namespace ludo {

// Shows a banner at the bottom for as long as the game runs, from whichever of the two
// networks fills first, falling over to the other when a load fails; and an interstitial when
// asked, preferring the networks in turn by a counter that advances on every request.
//
// Every call arrives on the main loop: the networks deliver their events there.
//
// A banner load that fails asks the other network at once in the plain policy; offline, two
// failing networks would then ask without end. Each retry after a failure waits instead: 1 s,
// doubling to at most 60 s, back to 1 s once a banner loads, which cancels a retry still
// waiting. The order of the networks and the lines logged stay the same.
class AdManager final : public InterstitialAds {
public:
    static constexpr double FIRST_BANNER_RETRY_SECONDS = 1.0;
    static constexpr double LAST_BANNER_RETRY_SECONDS = 60.0;

    // `gameObject` is the manager's own scene object, which the Audience Network ads are
    // registered with.
    AdManager(admob::AdMobSdk& admob, audience::AudienceSdk& audienceNetwork,
              platform::ObjectRef gameObject, platform::Scheduler& scheduler, platform::Log& log,
              const AdIds& ids);
    ~AdManager() override;
    AdManager(const AdManager&) = delete;
    AdManager& operator=(const AdManager&) = delete;

    // --- fields, in declaration order ---
    inline static AdManager* instance = nullptr;
    std::unique_ptr<audience::BannerAdView> adViewBanner;
    std::unique_ptr<audience::Interstitial> interstitialAdAN;
    bool isANLoaded = false;
    std::unique_ptr<admob::BannerView> bannerView;
    std::unique_ptr<admob::Interstitial> interstitial;
    inline static int adPriority = 0;
    std::string APP_ID;
    std::string BANNER_ID;
    std::string INTERSTITIAL_ID;
    std::string INTERSTITIAL_AN_ID;
    std::string BANNER_AN_ID;

    // What runs when the scene starts: this becomes the `instance`, the counter starts at 0
    // and both networks start.
    void Start();

    void ShowInterstitial() override;
    // An id of the wrong form, or a missing one, is logged here, and every load of its network
    // fails at once.
    void InitializeAd(std::string appid, std::string bannerid, std::string interstitialid,
                      std::string an_bannerid, std::string an_interstitialid);
    void RequestBanner();
    void RequestInterstitial();
    void LoadANBanner();
    void LoadANInterstitial();
    admob::AdRequest CreateAdRequest() const;

    void HandleAdLoaded(admob::Ad& sender, const admob::AdEventArgs& args);
    void HandleAdFailedToLoad(admob::Ad& sender, const admob::AdFailedToLoadEventArgs& args);
    void HandleAdOpened(admob::Ad& sender, const admob::AdEventArgs& args);
    void HandleAdClosed(admob::Ad& sender, const admob::AdEventArgs& args);
    void HandleAdLeftApplication(admob::Ad& sender, const admob::AdEventArgs& args);
    void HandleInterstitialLoaded(admob::Ad& sender, const admob::AdEventArgs& args);
    void HandleInterstitialFailedToLoad(admob::Ad& sender,
                                        const admob::AdFailedToLoadEventArgs& args);
    void HandleInterstitialOpened(admob::Ad& sender, const admob::AdEventArgs& args);
    void HandleInterstitialClosed(admob::Ad& sender, const admob::AdEventArgs& args);
    void HandleInterstitialLeftApplication(admob::Ad& sender, const admob::AdEventArgs& args);

private:
    using Handler = void (AdManager::*)(admob::Ad&, const admob::AdEventArgs&);
    using FailureHandler = void (AdManager::*)(admob::Ad&, const admob::AdFailedToLoadEventArgs&);
    // The five handlers of one kind of AdMob ad, in the order of its events.
    struct Handlers {
        Handler loaded;
        FailureHandler failedToLoad;
        Handler opening;
        Handler closed;
        Handler leavingApplication;
    };
    struct Subscriptions {
        admob::Subscription loaded = 0;
        admob::Subscription failedToLoad = 0;
        admob::Subscription opening = 0;
        admob::Subscription closed = 0;
        admob::Subscription leavingApplication = 0;
    };
    static const Handlers BANNER_HANDLERS;
    static const Handlers INTERSTITIAL_HANDLERS;

    Subscriptions Subscribe(admob::AdEvents& events, const Handlers& handlers);
    static void Unsubscribe(admob::AdEvents& events, const Subscriptions& subscriptions);
    // Whether the network's ids are all usable; logs each one that is not.
    bool IdsUsable(AdNetwork network);
    // Runs `load` after the current retry wait, and lengthens the next one.
    void RetryBanner(void (AdManager::*load)());
    platform::Sequence LoadBannerAfter(double seconds, void (AdManager::*load)());
    // A retry still waiting would throw away the banner now on screen.
    void BannerLoaded() {
        scheduler_.CancelScope(retryScope_);
        bannerRetrySeconds_ = FIRST_BANNER_RETRY_SECONDS;
    }

    admob::AdMobSdk& admobSdk_;
    audience::AudienceSdk& audienceSdk_;
    QuietAdMob quietAdMob_;
    QuietAudienceNetwork quietAudienceNetwork_;
    admob::AdMobSdk* admob_;
    audience::AudienceSdk* audienceNetwork_;
    platform::ObjectRef gameObject_;
    platform::Scheduler& scheduler_;
    platform::Log& log_;
    platform::Scheduler::Scope retryScope_;
    double bannerRetrySeconds_ = FIRST_BANNER_RETRY_SECONDS;
    Subscriptions bannerSubscriptions_;
    Subscriptions interstitialSubscriptions_;
};

}  // namespace ludo
