/*
 * Requests banners and interstitials from AdMob and Audience Network and decides which are shown.
 * Start leads to InitializeAd, which picks the real SDK or its quiet counterpart for each network
 * and then requests all four ads through that choice. The banners race: the first to load drops
 * the other's, and a failed load schedules the other network through RetryBanner, with the waits
 * sharing retryScope_. Interstitials have no such timer; further requests come from
 * ShowInterstitial and the close handlers.
 */
#include "ads/AdManager.h"

#include <algorithm>
#include <utility>

namespace ludo {

// Filled by position in the order of Handlers; four of the five entries share one type, so two of
// them swapped would still compile.
const AdManager::Handlers AdManager::BANNER_HANDLERS{
    &AdManager::HandleAdLoaded, &AdManager::HandleAdFailedToLoad, &AdManager::HandleAdOpened,
    &AdManager::HandleAdClosed, &AdManager::HandleAdLeftApplication};
const AdManager::Handlers AdManager::INTERSTITIAL_HANDLERS{
    &AdManager::HandleInterstitialLoaded, &AdManager::HandleInterstitialFailedToLoad,
    &AdManager::HandleInterstitialOpened, &AdManager::HandleInterstitialClosed,
    &AdManager::HandleInterstitialLeftApplication};

AdManager::AdManager(admob::AdMobSdk& admob, audience::AudienceSdk& audienceNetwork,
                     platform::ObjectRef gameObject, platform::Scheduler& scheduler,
                     platform::Log& log, const AdIds& ids)
    : APP_ID(ids.appId),
      BANNER_ID(ids.bannerId),
      INTERSTITIAL_ID(ids.interstitialId),
      INTERSTITIAL_AN_ID(ids.anInterstitialId),
      BANNER_AN_ID(ids.anBannerId),
      admobSdk_(admob),
      audienceSdk_(audienceNetwork),
      admob_(&admob),
      audienceNetwork_(&audienceNetwork),
      gameObject_(gameObject),
      scheduler_(scheduler),
      log_(log),
      retryScope_(scheduler.NewScope()) {}

AdManager::~AdManager() {
    // A waiting retry holds this and would call a load on a deleted manager.
    scheduler_.CancelScope(retryScope_);
    // The ads are members and go only after this body, so AdMob's are detached first: an event
    // raised during their deletion finds no handler left.
    if (bannerView) Unsubscribe(bannerView->events, bannerSubscriptions_);
    if (interstitial) Unsubscribe(interstitial->events, interstitialSubscriptions_);
    if (instance == this) instance = nullptr;
}

void AdManager::Start() {
    instance = this;
    adPriority = 0;
    InitializeAd(APP_ID, BANNER_ID, INTERSTITIAL_ID, BANNER_AN_ID, INTERSTITIAL_AN_ID);
}

// Taken by value, so Start can pass the very fields they are moved into. The Audience Network
// banner id comes before the interstitial id, the reverse of the fields; both have one form, so
// IdsUsable would not notice a swap.
void AdManager::InitializeAd(std::string appid, std::string bannerid, std::string interstitialid,
                             std::string an_bannerid, std::string an_interstitialid) {
    log_.Write("initializing Ad");
    APP_ID = std::move(appid);
    BANNER_ID = std::move(bannerid);
    INTERSTITIAL_ID = std::move(interstitialid);
    BANNER_AN_ID = std::move(an_bannerid);
    INTERSTITIAL_AN_ID = std::move(an_interstitialid);
    // IdsUsable reads the fields, so they are set first; the requests below go through these
    // pointers, so the choice comes before them.
    admob_ = IdsUsable(AdNetwork::AdMob) ? &admobSdk_ : &quietAdMob_;
    audienceNetwork_ =
        IdsUsable(AdNetwork::AudienceNetwork) ? &audienceSdk_ : &quietAudienceNetwork_;
    admob_->Initialize(APP_ID);
    RequestBanner();
    RequestInterstitial();
    LoadANInterstitial();
    LoadANBanner();
}

// One bad id quiets the whole network, its good ids included. The checks still run to the end, so
// a single start logs each bad one, as in "AdMob banner id is missing; AdMob fails every load".
bool AdManager::IdsUsable(AdNetwork network) {
    bool usable = true;
    const auto check = [&](const char* what, const std::string& id, AdIdForm form) {
        if (const auto fault = AdIdFault(what, id, form)) {
            log_.Write(*fault + "; " + std::string(AdNetworkName(network)) +
                       " fails every load");
            usable = false;
        }
    };
    if (network == AdNetwork::AdMob) {
        check("AdMob app id", APP_ID, AdIdForm::AdMobApp);
        check("AdMob banner id", BANNER_ID, AdIdForm::AdMobAdUnit);
        check("AdMob interstitial id", INTERSTITIAL_ID, AdIdForm::AdMobAdUnit);
    } else {
        check("Audience Network banner id", BANNER_AN_ID, AdIdForm::AudiencePlacement);
        check("Audience Network interstitial id", INTERSTITIAL_AN_ID, AdIdForm::AudiencePlacement);
    }
    return usable;
}

admob::AdRequest AdManager::CreateAdRequest() const {
    return admob::AdRequest::Builder().AddExtra("max_ad_content_rating", "G").Build();
}

void AdManager::RequestBanner() {
    if (bannerView) bannerView->Destroy();
    bannerView = admob_->CreateBannerView(BANNER_ID, admob::BANNER, admob::AdPosition::Bottom);
    // Subscribed before LoadAd, since QuietAdMob raises the failure inside that call; a handler
    // added later would miss it and no retry would start.
    bannerSubscriptions_ = Subscribe(bannerView->events, BANNER_HANDLERS);
    bannerView->LoadAd(CreateAdRequest());
}

void AdManager::RequestInterstitial() {
    if (interstitial) interstitial->Destroy();
    interstitial = admob_->CreateInterstitial(INTERSTITIAL_ID);
    interstitialSubscriptions_ = Subscribe(interstitial->events, INTERSTITIAL_HANDLERS);
    interstitial->LoadAd(CreateAdRequest());
}

void AdManager::LoadANBanner() {
    log_.Write("Into LoadANBanner");
    if (adViewBanner) adViewBanner->Dispose();
    adViewBanner =
        audienceNetwork_->CreateBannerAdView(BANNER_AN_ID, audience::AdSize::BannerHeight50);
    adViewBanner->Register(gameObject_);
    // Set before LoadAd as well: the quiet network answers inside it and skips an empty callback.
    adViewBanner->didLoad = [this] {
        log_.Write("Banner loaded.");
        BannerLoaded();
        // Audience Network won the race, so AdMob's banner goes before this one is shown, and a
        // load it still has pending is silenced with it. HandleAdLoaded does the same the other
        // way round.
        if (bannerView) {
            bannerView->Destroy();
            bannerView.reset();
        }
        adViewBanner->Show(audience::AdPosition::Bottom);
    };
    adViewBanner->didFailWithError = [this](std::string_view error) {
        log_.Write("Banner failed to load with error: " + std::string(error));
        RetryBanner(&AdManager::RequestBanner);
    };
    adViewBanner->willLogImpression = [this] { log_.Write("Banner logged impression."); };
    adViewBanner->didClick = [this] { log_.Write("Banner clicked."); };
    adViewBanner->LoadAd();
}

void AdManager::LoadANInterstitial() {
    interstitialAdAN = audienceNetwork_->CreateInterstitial(INTERSTITIAL_AN_ID);
    interstitialAdAN->Register(gameObject_);
    interstitialAdAN->didLoad = [this] {
        log_.Write("Interstitial ad loaded.");
        isANLoaded = true;
    };
    interstitialAdAN->didFailWithError = [this](std::string_view error) {
        log_.Write("Interstitial ad failed to load with error: " + std::string(error));
    };
    interstitialAdAN->willLogImpression = [this] {
        log_.Write("Interstitial ad logged impression.");
    };
    interstitialAdAN->didClick = [this] { log_.Write("Interstitial ad clicked."); };
    interstitialAdAN->didClose = [this] {
        log_.Write("Interstitial ad did close.");
        if (interstitialAdAN) interstitialAdAN->LoadAd();
    };
    interstitialAdAN->LoadAd();
}

void AdManager::ShowInterstitial() {
    log_.Write("Into ShowInterstitial");
    // Both answers are taken before anything is shown. They also cover the pointers: showAdMob and
    // showAudience dereference without a test, so each may run only when its own answer is true.
    const bool admobReady = interstitial && interstitial->IsLoaded();
    const bool audienceReady = interstitialAdAN && isANLoaded;
    const auto showAdMob = [&] {
        log_.Write("AdMob Ad Showing");
        interstitial->Show();
    };
    const auto showAudience = [&] {
        log_.Write("AN Ad Showing");
        interstitialAdAN->Show();
        // The flag drops before the new load, so that a didLoad arriving from it is not wiped out.
        isANLoaded = false;
        interstitialAdAN->LoadAd();
    };
    const auto showNothing = [&] {
        RequestInterstitial();
        isANLoaded = false;
        if (interstitialAdAN) interstitialAdAN->LoadAd();
    };
    // Even turns prefer AdMob, odd ones Audience Network: after Start the calls see 0, 1, 2, so
    // AdMob, Audience Network, AdMob. The other network fills in when the preferred one has
    // nothing ready.
    if ((adPriority & 1) == 0) {
        log_.Write("EVEN = Means Show GOOGLE MOBILE ADS");
        if (admobReady) {
            showAdMob();
            RequestInterstitial();
        } else if (audienceReady) {
            showAudience();
            RequestInterstitial();
        } else {
            showNothing();
        }
    } else {
        log_.Write("ODD = Means Show FACEBOOK AUDIENCE NETWORK AD");
        if (audienceReady) {
            // AdMob is not asked here: RequestInterstitial would destroy an interstitial it may
            // hold for the next turn.
            showAudience();
        } else if (admobReady) {
            showAdMob();
            RequestInterstitial();
            if (interstitialAdAN) interstitialAdAN->LoadAd();
        } else {
            showNothing();
        }
    }
    // Advances even when nothing was shown, so the turns follow requests and not ads.
    adPriority += 1;
}

void AdManager::HandleAdLoaded(admob::Ad&, const admob::AdEventArgs&) {
    log_.Write("HandleAdLoaded event received");
    BannerLoaded();
    if (adViewBanner) {
        adViewBanner->Dispose();
        adViewBanner.reset();
    }
    if (bannerView) bannerView->Show();
}

void AdManager::HandleAdFailedToLoad(admob::Ad&, const admob::AdFailedToLoadEventArgs& args) {
    log_.Write("HandleFailedToReceiveAd event received with message: " + args.message);
    RetryBanner(&AdManager::LoadANBanner);
}

void AdManager::HandleAdOpened(admob::Ad&, const admob::AdEventArgs&) {
    log_.Write("HandleAdOpened event received");
}

void AdManager::HandleAdClosed(admob::Ad&, const admob::AdEventArgs&) {
    log_.Write("HandleAdClosed event received");
}

void AdManager::HandleAdLeftApplication(admob::Ad&, const admob::AdEventArgs&) {
    log_.Write("HandleAdLeftApplication event received");
}

void AdManager::HandleInterstitialLoaded(admob::Ad&, const admob::AdEventArgs&) {
    log_.Write("HandleInterstitialLoaded event received");
}

void AdManager::HandleInterstitialFailedToLoad(admob::Ad&,
                                               const admob::AdFailedToLoadEventArgs& args) {
    log_.Write("HandleInterstitialFailedToLoad event received with message: " + args.message);
}

void AdManager::HandleInterstitialOpened(admob::Ad&, const admob::AdEventArgs&) {
    log_.Write("HandleInterstitialOpened event received");
}

void AdManager::HandleInterstitialClosed(admob::Ad&, const admob::AdEventArgs&) {
    log_.Write("HandleInterstitialClosed event received");
    // Replaces the ad whose closed event is still being delivered. Raise works from a copy of the
    // handlers, which allows this, but the sender must not be touched afterwards.
    RequestInterstitial();
}

void AdManager::HandleInterstitialLeftApplication(admob::Ad&, const admob::AdEventArgs&) {
    log_.Write("HandleInterstitialLeftApplication event received");
}

// The generic args parameter lets one lambda serve both the plain and the failure events. Each
// event numbers its own subscriptions from 1, so a number belongs to the event that gave it, and
// the default 0 matches none.
AdManager::Subscriptions AdManager::Subscribe(admob::AdEvents& events, const Handlers& handlers) {
    const auto bind = [this](auto handler) {
        return [this, handler](admob::Ad& sender, const auto& args) {
            (this->*handler)(sender, args);
        };
    };
    Subscriptions subscriptions;
    subscriptions.loaded = events.loaded.Subscribe(bind(handlers.loaded));
    subscriptions.failedToLoad = events.failedToLoad.Subscribe(bind(handlers.failedToLoad));
    subscriptions.opening = events.opening.Subscribe(bind(handlers.opening));
    subscriptions.closed = events.closed.Subscribe(bind(handlers.closed));
    subscriptions.leavingApplication =
        events.leavingApplication.Subscribe(bind(handlers.leavingApplication));
    return subscriptions;
}

void AdManager::Unsubscribe(admob::AdEvents& events, const Subscriptions& subscriptions) {
    events.loaded.Unsubscribe(subscriptions.loaded);
    events.failedToLoad.Unsubscribe(subscriptions.failedToLoad);
    events.opening.Unsubscribe(subscriptions.opening);
    events.closed.Unsubscribe(subscriptions.closed);
    events.leavingApplication.Unsubscribe(subscriptions.leavingApplication);
}

// Failures in a row wait 1, 2, 4, 8, 16, 32 and then 60 s, since 64 is cut to 60. The networks
// share this delay: if both fail at the start, one retry waits 1 s and the other 2 s.
void AdManager::RetryBanner(void (AdManager::*load)()) {
    scheduler_.Start(retryScope_, LoadBannerAfter(bannerRetrySeconds_, load));
    bannerRetrySeconds_ = std::min(2.0 * bannerRetrySeconds_, LAST_BANNER_RETRY_SECONDS);
}

// With a quiet network the load fails before it returns, so the next retry is started from inside
// this one.
platform::Sequence AdManager::LoadBannerAfter(double seconds, void (AdManager::*load)()) {
    co_await platform::Wait(seconds);
    (this->*load)();
}

}  // namespace ludo
