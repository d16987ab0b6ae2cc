/*
 * Fakes for both ad networks turn the calls made on them into text lines in one shared AdCalls. A
 * factory writes its creation line, then passes the same AdCalls to the ad it returns, so calls on
 * a network and on its ads stand in the order they happened. The caller owns the returned ads.
 * They raise no events themselves; a test does that. The AdCalls must outlive the networks and the
 * ads, because they keep a reference and AdMob ads still write to it when deleted.
 */
#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ads/admob/AdMobSdk.h"
#include "ads/audience/AudienceSdk.h"
#include "platform/scene/SceneObject.h"

namespace ludo::testsupport {

// Both networks as fakes that write every call the manager makes as a line. Tests raise the
// events and callbacks on the ads the manager holds.
struct AdCalls {
    std::vector<std::string> lines;
    // Per AdMob ad deleted, the handlers still subscribed to its five events then.
    std::vector<std::size_t> handlersLeftAtDeletion;
};

// The SDK type is a parameter, so the banner and the interstitial share this recording and each
// can still be returned as its own SDK class.
template <class Base>
class RecordingAdMobAd : public Base {
public:
    RecordingAdMobAd(AdCalls& calls, std::string name) : calls_(calls), name_(std::move(name)) {}
    // Runs before the base is destroyed, so the events can still be counted here. An entry of 0
    // means the ad was deleted with no handler left; entries follow the order of deletion.
    ~RecordingAdMobAd() override {
        const admob::AdEvents& e = this->events;
        calls_.handlersLeftAtDeletion.push_back(
            e.loaded.SubscriberCount() + e.failedToLoad.SubscriberCount() +
            e.opening.SubscriberCount() + e.closed.SubscriberCount() +
            e.leavingApplication.SubscriberCount());
    }
    void LoadAd(const admob::AdRequest& request) override {
        // Extras are appended as key=value, so one extra gives "admob banner load
        // max_ad_content_rating=G".
        std::string line = name_ + " load";
        for (const auto& [key, value] : request.extras) line += " " + key + "=" + value;
        calls_.lines.push_back(line);
    }
    void Show() override { calls_.lines.push_back(name_ + " shown"); }
    void Destroy() override { calls_.lines.push_back(name_ + " destroyed"); }

protected:
    AdCalls& calls_;
    std::string name_;
};

class RecordingBannerView final : public RecordingAdMobAd<admob::BannerView> {
public:
    using RecordingAdMobAd::RecordingAdMobAd;
};

class RecordingInterstitial final : public RecordingAdMobAd<admob::Interstitial> {
public:
    using RecordingAdMobAd::RecordingAdMobAd;
    bool IsLoaded() const override { return loaded; }
    // Set by the test; LoadAd leaves it alone, so a newly created interstitial counts as not
    // loaded until a test says otherwise.
    bool loaded = false;
};

class RecordingAdMob final : public admob::AdMobSdk {
public:
    explicit RecordingAdMob(AdCalls& calls) : calls_(calls) {}

    void Initialize(std::string_view appId) override {
        calls_.lines.push_back("admob initialised " + std::string(appId));
    }
    std::unique_ptr<admob::BannerView> CreateBannerView(std::string_view adUnitId,
                                                        admob::AdSize size,
                                                        admob::AdPosition position) override {
        // Gives, for a banner of 320 by 50, "admob banner created <id> 320x50 bottom". A position
        // other than Bottom is written as top.
        calls_.lines.push_back("admob banner created " + std::string(adUnitId) + " " +
                               std::to_string(size.width) + "x" + std::to_string(size.height) +
                               (position == admob::AdPosition::Bottom ? " bottom" : " top"));
        return std::make_unique<RecordingBannerView>(calls_, "admob banner");
    }
    std::unique_ptr<admob::Interstitial> CreateInterstitial(std::string_view adUnitId) override {
        calls_.lines.push_back("admob interstitial created " + std::string(adUnitId));
        return std::make_unique<RecordingInterstitial>(calls_, "admob interstitial");
    }

private:
    AdCalls& calls_;
};

template <class Base>
class RecordingAudienceAd : public Base {
public:
    RecordingAudienceAd(AdCalls& calls, std::string name) : calls_(calls), name_(std::move(name)) {}
    void Register(platform::ObjectRef owner) override {
        // The owner is tested before its name is read, so an empty reference is written as
        // "nothing".
        calls_.lines.push_back(name_ + " registered with " + (owner ? owner->Name() : "nothing"));
    }
    void LoadAd() override { calls_.lines.push_back(name_ + " load"); }

protected:
    AdCalls& calls_;
    std::string name_;
};

class RecordingBannerAdView final : public RecordingAudienceAd<audience::BannerAdView> {
public:
    using RecordingAudienceAd::RecordingAudienceAd;
    void Show(audience::AdPosition position) override {
        calls_.lines.push_back(name_ + (position == audience::AdPosition::Bottom
                                            ? " shown at bottom"
                                            : " shown at top"));
    }
    void Dispose() override { calls_.lines.push_back(name_ + " disposed"); }
};

class RecordingAudienceInterstitial final : public RecordingAudienceAd<audience::Interstitial> {
public:
    using RecordingAudienceAd::RecordingAudienceAd;
    void Show() override { calls_.lines.push_back(name_ + " shown"); }
};

class RecordingAudienceNetwork final : public audience::AudienceSdk {
public:
    explicit RecordingAudienceNetwork(AdCalls& calls) : calls_(calls) {}

    std::unique_ptr<audience::BannerAdView> CreateBannerAdView(std::string_view placementId,
                                                               audience::AdSize) override {
        // The size argument is not read; "50 high" is fixed text. The prefix "an " tells these
        // lines from those of AdMob.
        calls_.lines.push_back("an banner created " + std::string(placementId) + " 50 high");
        return std::make_unique<RecordingBannerAdView>(calls_, "an banner");
    }
    std::unique_ptr<audience::Interstitial> CreateInterstitial(
        std::string_view placementId) override {
        calls_.lines.push_back("an interstitial created " + std::string(placementId));
        return std::make_unique<RecordingAudienceInterstitial>(calls_, "an interstitial");
    }

private:
    AdCalls& calls_;
};

}  // namespace ludo::testsupport
