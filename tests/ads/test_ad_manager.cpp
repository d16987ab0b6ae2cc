#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "ads/AdIds.h"
#include "ads/AdManager.h"
#include "ads/quiet/UnusableId.h"
#include "platform/headless/MemoryLog.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/sequence/Scheduler.h"
#include "tests/ads/RecordingAdNetworks.h"

namespace {

using ludo::AdIds;
using ludo::AdManager;
using ludo::testsupport::AdCalls;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

// These two stand before the lists below because globals of one source file are initialised from
// top to bottom, and the lists are built from them.
const std::string ADMOB_BANNER_ID(ludo::TEST_ADMOB_BANNER_ID);
const std::string ADMOB_INTERSTITIAL_ID(ludo::TEST_ADMOB_INTERSTITIAL_ID);

// The calls that replace the AdMob interstitial with a fresh one, loading.
const std::vector<std::string> NEW_ADMOB_INTERSTITIAL{
    "admob interstitial destroyed", "admob interstitial created " + ADMOB_INTERSTITIAL_ID,
    "admob interstitial load max_ad_content_rating=G"};
// The old view is destroyed before the new one is created, so two AdMob banners never overlap in
// this sequence.
const std::vector<std::string> NEW_ADMOB_BANNER{
    "admob banner destroyed", "admob banner created " + ADMOB_BANNER_ID + " 320x50 bottom",
    "admob banner load max_ad_content_rating=G"};
// Audience Network's counterpart: the banner is registered before its load is asked for.
const std::vector<std::string> NEW_AN_BANNER{
    "an banner disposed", "an banner created " + std::string(ludo::TEST_AN_BANNER_ID) + " 50 high",
    "an banner registered with AdManager", "an banner load"};

// Takes `a` by value and extends that copy, so the shared lists passed in stay as they are.
std::vector<std::string> Join(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Holds the surroundings of one AdManager. The recorders are shared by all managers a case starts
// in turn, so what an earlier manager wrote stays in them until Forget, Lines or Calls takes it.
class AdManagerTest : public ::testing::Test {
protected:
    // May be called again within a case: emplace destroys the previous manager before it builds
    // the next. Start also sets the static adPriority back to 0, so a case that needs another
    // value must set it afterwards.
    void Start(const AdIds& ids = {}) {
        manager.emplace(admob, audienceNetwork, scene.Create("AdManager"), scheduler, log, ids);
        manager->Start();
    }
    // What was logged and called since the last look.
    std::vector<std::string> Lines() { return std::exchange(log.lines, {}); }
    // exchange hands over the list and leaves an empty one, so a second look right after the first
    // finds nothing.
    std::vector<std::string> Calls() { return std::exchange(calls.lines, {}); }
    // Called after the setup steps, so that the next expectations see only what the step under
    // test causes.
    void Forget() {
        Lines();
        Calls();
    }

    void LoadAdMobInterstitial() {
        static_cast<ludo::testsupport::RecordingInterstitial&>(*manager->interstitial).loaded =
            true;
    }
    // Goes through the ad's own callback, unlike the AdMob helper, and so makes the manager set
    // isANLoaded.
    void LoadAudienceInterstitial() { manager->interstitialAdAN->didLoad(); }
    // Needs a banner in place: bannerView is null once the Audience Network banner has loaded.
    void FailAdMobBanner() {
        manager->bannerView->events.failedToLoad.Raise(*manager->bannerView, {"No fill"});
    }
    // Likewise needs adViewBanner, which is null once the AdMob banner has loaded.
    void FailAudienceBanner() { manager->adViewBanner->didFailWithError("No fill"); }

    // The manager is declared last and is therefore destroyed first, while the scheduler, log and
    // networks it was given still exist.
    platform::Scene scene;
    platform::Scheduler scheduler;
    platform::MemoryLog log;
    AdCalls calls;
    ludo::testsupport::RecordingAdMob admob{calls};
    ludo::testsupport::RecordingAudienceNetwork audienceNetwork{calls};
    // Optional, so that Start can build it late and a case can destroy it early with reset.
    std::optional<AdManager> manager;
};

TEST_F(AdManagerTest, StartMakesTheInstanceAndRequestsBothNetworksAdsInOrder) {
    // A value left by an earlier manager: the static outlives its object, and Start must bring it
    // back to 0.
    AdManager::adPriority = 5;
    Start();

    EXPECT_EQ(AdManager::instance, &*manager);
    EXPECT_EQ(AdManager::adPriority, 0);
    EXPECT_THAT(Lines(), ElementsAre("initializing Ad", "Into LoadANBanner"));
    // AdMob is initialised before any ad is asked for. Its banner and interstitial come next, then
    // Audience Network's interstitial and, last, its banner.
    EXPECT_THAT(
        Calls(),
        ElementsAre("admob initialised " + std::string(ludo::TEST_ADMOB_APP_ID),
                    "admob banner created " + ADMOB_BANNER_ID + " 320x50 bottom",
                    "admob banner load max_ad_content_rating=G",
                    "admob interstitial created " + ADMOB_INTERSTITIAL_ID,
                    "admob interstitial load max_ad_content_rating=G",
                    "an interstitial created " + std::string(ludo::TEST_AN_INTERSTITIAL_ID),
                    "an interstitial registered with AdManager", "an interstitial load",
                    "an banner created " + std::string(ludo::TEST_AN_BANNER_ID) + " 50 high",
                    "an banner registered with AdManager", "an banner load"));
    // Exactly one handler for each event: a second subscription would run the handler twice for
    // one event, and none would lose it.
    const ludo::admob::AdEvents& events = manager->bannerView->events;
    for (const std::size_t count :
         {events.loaded.SubscriberCount(), events.failedToLoad.SubscriberCount(),
          events.opening.SubscriberCount(), events.closed.SubscriberCount(),
          events.leavingApplication.SubscriberCount()})
        EXPECT_EQ(count, 1u);
}

// An even counter prefers AdMob and an odd one Audience Network. If the preferred one is not
// loaded, the other is shown, and if neither is, both are asked to load. The counter goes up by
// one in each of these cases.
TEST_F(AdManagerTest, ShowInterstitialPrefersTheNetworkOfTheCountersParityAndAlwaysCountsOn) {
    struct Row {
        int priority;
        bool admobLoaded;
        bool audienceLoaded;
        std::vector<std::string> lines;
        std::vector<std::string> calls;
        // What isANLoaded must be after the call: it stays true only where AdMob was shown while
        // an Audience Network ad was ready.
        bool audienceLoadedAfter;
    };
    const std::string EVEN = "EVEN = Means Show GOOGLE MOBILE ADS";
    const std::string ODD = "ODD = Means Show FACEBOOK AUDIENCE NETWORK AD";
    // An AdMob interstitial is shown once and then replaced by a new object.
    const std::vector<std::string> ADMOB_SHOWN =
        Join({"admob interstitial shown"}, NEW_ADMOB_INTERSTITIAL);
    // Audience Network keeps the same object and only loads it again, so no destroy or create
    // appears here.
    const std::vector<std::string> AN_SHOWN{"an interstitial shown", "an interstitial load"};
    const std::vector<std::string> NOTHING_SHOWN =
        Join(NEW_ADMOB_INTERSTITIAL, {"an interstitial load"});
    // Row two, traced: 0 is even, so AdMob is preferred, but it is not loaded. Audience Network is
    // shown and loads again, AdMob is replaced by a fresh one, and the counter becomes 1. The last
    // row repeats this with 6, which shows that parity decides and not the value 0.
    const Row rows[] = {
        {0, true, true, {EVEN, "AdMob Ad Showing"}, ADMOB_SHOWN, true},
        {0, false, true, {EVEN, "AN Ad Showing"}, Join(AN_SHOWN, NEW_ADMOB_INTERSTITIAL), false},
        {0, false, false, {EVEN}, NOTHING_SHOWN, false},
        {1, true, true, {ODD, "AN Ad Showing"}, AN_SHOWN, false},
        // Only AdMob loaded: it shows, and Audience Network is asked to load although it is
        // not loaded.
        {1,
         true,
         false,
         {ODD, "AdMob Ad Showing"},
         Join(ADMOB_SHOWN, {"an interstitial load"}),
         false},
        {1, false, false, {ODD}, NOTHING_SHOWN, false},
        {6, false, true, {EVEN, "AN Ad Showing"}, Join(AN_SHOWN, NEW_ADMOB_INTERSTITIAL), false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::Message() << "priority " << row.priority << ", AdMob "
                                          << row.admobLoaded << ", AN " << row.audienceLoaded);
        // A new manager for each row, so that no loaded ad carries over from the row before.
        Start();
        if (row.admobLoaded) LoadAdMobInterstitial();
        if (row.audienceLoaded) LoadAudienceInterstitial();
        // Must follow Start, which would set it back to 0.
        AdManager::adPriority = row.priority;
        Forget();

        manager->ShowInterstitial();

        EXPECT_THAT(Lines(), ElementsAreArray(Join({"Into ShowInterstitial"}, row.lines)));
        EXPECT_THAT(Calls(), ElementsAreArray(row.calls));
        EXPECT_EQ(manager->isANLoaded, row.audienceLoadedAfter);
        EXPECT_EQ(AdManager::adPriority, row.priority + 1);
    }
}

// Calls alternating between the start of a match and the return home keep step with the parity:
// the counter is 0, 2, 4 at Play and 1, 3, 5 at Home. Both networks are ready before each call, so
// the preference alone decides.
TEST_F(AdManagerTest, MatchStartsPreferAdMobAndHomesPreferAudienceNetwork) {
    Start();
    std::vector<std::string> shown;
    for (int round = 0; round < 3; ++round)
        for (const char* moment : {"Play", "Home"}) {
            LoadAdMobInterstitial();
            // After a Play the Audience Network ad is still loaded, because AdMob was shown. Only
            // after a Home must it load again.
            if (!manager->isANLoaded) LoadAudienceInterstitial();
            Forget();
            manager->ShowInterstitial();
            shown.push_back(moment + std::string(": ") + Lines().at(2));
        }
    EXPECT_THAT(shown, ElementsAre("Play: AdMob Ad Showing", "Home: AN Ad Showing",
                                   "Play: AdMob Ad Showing", "Home: AN Ad Showing",
                                   "Play: AdMob Ad Showing", "Home: AN Ad Showing"));
}

// The counter goes from 0 to 1 although nothing was shown. The second call is therefore odd and
// takes Audience Network, even with AdMob loaded too.
TEST_F(AdManagerTest, NothingLoadedShowsNothingAndTheNextCallPrefersTheOtherNetwork) {
    Start();
    Forget();
    manager->ShowInterstitial();
    EXPECT_THAT(Lines(),
                ElementsAre("Into ShowInterstitial", "EVEN = Means Show GOOGLE MOBILE ADS"));
    EXPECT_THAT(Calls(), ElementsAreArray(Join(NEW_ADMOB_INTERSTITIAL, {"an interstitial load"})));

    LoadAdMobInterstitial();
    LoadAudienceInterstitial();
    Forget();
    manager->ShowInterstitial();
    EXPECT_THAT(Lines(),
                ElementsAre("Into ShowInterstitial",
                            "ODD = Means Show FACEBOOK AUDIENCE NETWORK AD", "AN Ad Showing"));
}

// Both banners are requested at the start, and this is how only one stays: the first to load
// removes the other and then shows itself. Its pointer is set to null, so later code can tell that
// it is gone.
TEST_F(AdManagerTest, TheBannerThatLoadsFirstRemovesTheOther) {
    Start();
    Forget();
    manager->bannerView->events.loaded.Raise(*manager->bannerView, {});
    EXPECT_THAT(Lines(), ElementsAre("HandleAdLoaded event received"));
    EXPECT_THAT(Calls(), ElementsAre("an banner disposed", "admob banner shown"));
    EXPECT_EQ(manager->adViewBanner, nullptr);

    // The mirror case needs a new manager, because the first one has already lost its Audience
    // Network banner.
    Start();
    Forget();
    manager->adViewBanner->didLoad();
    EXPECT_THAT(Lines(), ElementsAre("Banner loaded."));
    EXPECT_THAT(Calls(), ElementsAre("admob banner destroyed", "an banner shown at bottom"));
    EXPECT_EQ(manager->bannerView, nullptr);
}

// A failure logs its line at once, but the other network is asked only after one second.
TEST_F(AdManagerTest, AFailedBannerAsksTheOtherNetworkAfterAWait) {
    Start();
    Forget();
    FailAdMobBanner();
    EXPECT_THAT(Lines(),
                ElementsAre("HandleFailedToReceiveAd event received with message: No fill"));
    // Just short of the second nothing may have been called. The next step completes it and the
    // request goes out.
    scheduler.Advance(0.999);
    EXPECT_THAT(Calls(), IsEmpty());
    scheduler.Advance(0.001);
    EXPECT_THAT(Lines(), ElementsAre("Into LoadANBanner"));
    // The list begins with a disposal: the Audience Network banner requested at the start is
    // replaced, not kept beside the new one.
    EXPECT_THAT(Calls(), ElementsAreArray(NEW_AN_BANNER));

    Start();
    Forget();
    FailAudienceBanner();
    EXPECT_THAT(Lines(), ElementsAre("Banner failed to load with error: No fill"));
    // Runs the waiting retry without naming its time. The case below checks how long such waits
    // are.
    scheduler.RunUntilIdle();
    EXPECT_THAT(Calls(), ElementsAreArray(NEW_ADMOB_BANNER));
}

// The wait doubles with each failure, whichever network it came from: 1, 2, 4, 8, 16, 32 seconds.
// The next would be 64 and is held at 60, where it stays.
TEST_F(AdManagerTest, BothBannersFailingBackOffFromOneSecondToAMinuteAndALoadStartsOver) {
    Start();
    Forget();
    // Each failure in turn, then the time until the other network is asked.
    std::vector<std::string> transcript;
    // Nine failures, numbered 0 to 8. Each one makes the manager ask the other network, so the
    // next failure has to come from that one: AdMob on even numbers, Audience Network on odd.
    for (int failure = 0; failure < 9; ++failure) {
        if (failure % 2 == 0)
            FailAdMobBanner();
        else
            FailAudienceBanner();
        const double waited = scheduler.RunUntilIdle();
        for (const std::string& line : Lines()) transcript.push_back(line);
        const std::vector<std::string> asked = Calls();
        // asked[0] is the removal of the old banner and asked[1] the creation of the new one.
        // ASSERT stops the case here, before the index below could run past the end.
        ASSERT_GE(asked.size(), 2u);
        // The waits are whole seconds, so the cast loses nothing and keeps decimals out of the
        // text.
        transcript.push_back("after " + std::to_string(static_cast<int>(waited)) +
                             " s: " + asked[1]);
    }
    const std::string ADMOB_FAILED = "HandleFailedToReceiveAd event received with message: No fill";
    const std::string AN_FAILED = "Banner failed to load with error: No fill";
    const std::string AN_ASKED =
        "an banner created " + std::string(ludo::TEST_AN_BANNER_ID) + " 50 high";
    const std::string ADMOB_ASKED = "admob banner created " + ADMOB_BANNER_ID + " 320x50 bottom";
    EXPECT_THAT(transcript,
                ElementsAre(ADMOB_FAILED, "Into LoadANBanner", "after 1 s: " + AN_ASKED, AN_FAILED,
                            "after 2 s: " + ADMOB_ASKED, ADMOB_FAILED, "Into LoadANBanner",
                            "after 4 s: " + AN_ASKED, AN_FAILED, "after 8 s: " + ADMOB_ASKED,
                            ADMOB_FAILED, "Into LoadANBanner", "after 16 s: " + AN_ASKED, AN_FAILED,
                            "after 32 s: " + ADMOB_ASKED, ADMOB_FAILED, "Into LoadANBanner",
                            "after 60 s: " + AN_ASKED, AN_FAILED, "after 60 s: " + ADMOB_ASKED,
                            ADMOB_FAILED, "Into LoadANBanner", "after 60 s: " + AN_ASKED));

    // The ninth failure was AdMob's, so the Audience Network banner is the one now loading. Its
    // success resets the wait, and the failure after it waits 1 second again, not 60.
    manager->adViewBanner->didLoad();
    Forget();
    FailAudienceBanner();
    EXPECT_EQ(scheduler.RunUntilIdle(), 1.0);
}

// A closed interstitial is used up. AdMob gets a new object while Audience Network loads the same
// one again, as after a showing.
TEST_F(AdManagerTest, ClosedInterstitialsLoadAgain) {
    Start();
    Forget();
    manager->interstitial->events.closed.Raise(*manager->interstitial, {});
    EXPECT_THAT(Lines(), ElementsAre("HandleInterstitialClosed event received"));
    EXPECT_THAT(Calls(), ElementsAreArray(NEW_ADMOB_INTERSTITIAL));

    manager->interstitialAdAN->didClose();
    EXPECT_THAT(Lines(), ElementsAre("Interstitial ad did close."));
    EXPECT_THAT(Calls(), ElementsAre("an interstitial load"));
}

// None of these events may start a load or a retry. That includes a failed interstitial, which
// unlike a failed banner is not asked for again on a timer.
TEST_F(AdManagerTest, EveryOtherEventOnlyWritesItsLine) {
    Start();
    Forget();
    ludo::admob::Ad& banner = *manager->bannerView;
    ludo::admob::Ad& admobInterstitial = *manager->interstitial;
    banner.events.opening.Raise(banner, {});
    banner.events.closed.Raise(banner, {});
    banner.events.leavingApplication.Raise(banner, {});
    admobInterstitial.events.loaded.Raise(admobInterstitial, {});
    admobInterstitial.events.failedToLoad.Raise(admobInterstitial, {"Network error"});
    admobInterstitial.events.opening.Raise(admobInterstitial, {});
    admobInterstitial.events.leavingApplication.Raise(admobInterstitial, {});
    manager->adViewBanner->willLogImpression();
    manager->adViewBanner->didClick();
    manager->interstitialAdAN->didFailWithError("Network error");
    manager->interstitialAdAN->willLogImpression();
    manager->interstitialAdAN->didClick();

    EXPECT_THAT(
        Lines(),
        ElementsAre("HandleAdOpened event received", "HandleAdClosed event received",
                    "HandleAdLeftApplication event received",
                    "HandleInterstitialLoaded event received",
                    "HandleInterstitialFailedToLoad event received with message: Network error",
                    "HandleInterstitialOpened event received",
                    "HandleInterstitialLeftApplication event received", "Banner logged impression.",
                    "Banner clicked.", "Interstitial ad failed to load with error: Network error",
                    "Interstitial ad logged impression.", "Interstitial ad clicked."));
    EXPECT_THAT(Calls(), IsEmpty());
    // An empty call list alone would miss a retry still waiting, so the scheduler must be empty
    // too.
    EXPECT_EQ(scheduler.PendingCount(), 0u);
}

// The handlers and the waiting retry belong to the manager: left behind, they could run after it
// is gone.
TEST_F(AdManagerTest, DestroyedItUnsubscribesFromItsAdMobAdsAndCancelsItsRetries) {
    Start();
    // Leaves a retry waiting, so that the last expectation has something to be cancelled.
    FailAdMobBanner();
    calls.handlersLeftAtDeletion.clear();

    manager.reset();

    // One entry for each AdMob ad deleted, in the order named in the message; 0 means its handlers
    // were taken off before the deletion.
    EXPECT_THAT(calls.handlersLeftAtDeletion, ElementsAre(0u, 0u)) << "interstitial, banner";
    EXPECT_EQ(AdManager::instance, nullptr);
    EXPECT_EQ(scheduler.PendingCount(), 0u);
}

// One bad id makes its whole network fail: a wrong banner id also fails the AdMob interstitial.
// The failures are reported through the usual handlers, and the other network works on.
TEST_F(AdManagerTest, AnUnusableIdIsLoggedAtStartAndItsNetworkFailsEveryLoadAtOnce) {
    struct Row {
        AdIds ids;
        std::vector<std::string> faults;
        const char* failingNetwork;  // the prefix of its calls
        std::vector<std::string> failures;  // its loads at the start, failing
    };
    AdIds noAppId;
    noAppId.appId = "";
    AdIds wrongBannerId;
    wrongBannerId.bannerId = "ca-app-pub-3940256099942544~6300978111";
    AdIds twoWrong;
    // Two bad ids of one network give two fault lines. The line break in the second is logged as a
    // question mark, so it cannot split the log line.
    twoWrong.anBannerId = "banner";
    twoWrong.anInterstitialId = "1234_\n";
    const std::string unusable(ludo::UNUSABLE_ID);
    // The last line comes from the normal start, which goes on to Audience Network's banner, and
    // not from a retry: the scheduler has not run yet.
    const std::vector<std::string> admobFailures = {
        "HandleFailedToReceiveAd event received with message: " + unusable,
        "HandleInterstitialFailedToLoad event received with message: " + unusable,
        "Into LoadANBanner"};
    const Row rows[] = {
        {noAppId, {"AdMob app id is missing; AdMob fails every load"}, "admob", admobFailures},
        {wrongBannerId,
         {"AdMob banner id \"ca-app-pub-3940256099942544~6300978111\" is not of the form "
          "ca-app-pub-<16 digits>/<10 digits>; AdMob fails every load"},
         "admob", admobFailures},
        {twoWrong,
         {"Audience Network banner id \"banner\" is not of the form <digits>_<digits>; "
          "Audience Network fails every load",
          "Audience Network interstitial id \"1234_?\" is not of the form <digits>_<digits>; "
          "Audience Network fails every load"},
         "an ",
         {"Interstitial ad failed to load with error: " + unusable, "Into LoadANBanner",
          "Banner failed to load with error: " + unusable}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.faults.front());
        Forget();
        Start(row.ids);
        std::vector<std::string> lines = Lines();
        ASSERT_GE(lines.size(), row.faults.size() + 1);
        EXPECT_THAT(std::vector(lines.begin() + 1, lines.begin() + 1 + row.faults.size()),
                    ElementsAreArray(row.faults));
        // With the opening line and the faults cut off, only the failures of the loads remain.
        lines.erase(lines.begin(), lines.begin() + 1 + static_cast<long>(row.faults.size()));
        EXPECT_THAT(lines, ElementsAreArray(row.failures));
        // Showing asks for loads as well, so the check below covers requests made after the start,
        // too.
        manager->ShowInterstitial();
        bool otherNetworkCalled = false;
        for (const std::string& call : Calls()) {
            // The failing network must not be called at all: its loads fail inside the program.
            EXPECT_FALSE(call.starts_with(row.failingNetwork)) << call;
            otherNetworkCalled = otherNetworkCalled || !call.starts_with(row.failingNetwork);
        }
        // Without this the loop would also pass if no call had been made to either network.
        EXPECT_TRUE(otherNetworkCalled);
    }
}

// A network that fails at once must not end the exchange: each of its failures leads back to the
// other network after a growing wait.
TEST_F(AdManagerTest, WithOneNetworksIdsUnusableTheBannerFallsOverToTheOtherWithoutEnd) {
    AdIds wrongBannerId;
    wrongBannerId.bannerId = "";
    Start(wrongBannerId);
    Forget();
    EXPECT_EQ(scheduler.RunUntilIdle(), 1.0) << "AdMob's failure at the start asks the other";
    EXPECT_THAT(Calls(), ElementsAreArray(NEW_AN_BANNER));
    // Each failure of Audience Network asks AdMob after the wait, which fails at once, so
    // Audience Network is asked again after the next wait.
    for (const double waited : {2.0 + 4.0, 8.0 + 16.0, 32.0 + 60.0}) {
        FailAudienceBanner();
        // The sum of two waits: Audience Network's failure waits 2 seconds before AdMob is asked,
        // and AdMob's instant failure waits 4 more, 6 in all. The last round is 32 + 60 and not 32
        // + 64, because of the limit.
        EXPECT_EQ(scheduler.RunUntilIdle(), waited);
        EXPECT_THAT(Lines(), Contains("HandleFailedToReceiveAd event received with message: " +
                                      std::string(ludo::UNUSABLE_ID)));
        // Two requests were made, but only Audience Network's appear: the AdMob attempt never
        // reached its network.
        EXPECT_THAT(Calls(), ElementsAreArray(NEW_AN_BANNER));
    }
}

// AdMob's failure has set a retry that would replace the Audience Network banner after a second.
// That banner loads first, so the retry must be dropped, or it would dispose of the banner being
// shown.
TEST_F(AdManagerTest, ABannerThatLoadsCancelsARetryStillWaiting) {
    Start();
    FailAdMobBanner();
    manager->adViewBanner->didLoad();
    Forget();
    scheduler.RunUntilIdle();
    EXPECT_THAT(Calls(), IsEmpty()) << "the banner on screen stays";
    EXPECT_NE(manager->adViewBanner, nullptr);
}

// Checks the form only, not whether a network knows the id.
TEST(AdIds, TheFormsTheNetworksIssue) {
    using ludo::AdIdForm;
    struct Row {
        const char* id;
        AdIdForm form;
        bool valid;
    };
    // An app id has ~ where an ad unit has /, so each is refused in the other's place. AdMob's
    // parts must be 16 and 10 digits exactly, and a trailing space is refused. A placement is
    // digits, one underscore and digits, of any length shown here down to 1_2.
    const Row rows[] = {
        {"ca-app-pub-3940256099942544~3347511713", AdIdForm::AdMobApp, true},
        {"ca-app-pub-3940256099942544/3347511713", AdIdForm::AdMobApp, false},
        {"ca-app-pub-3940256099942544/6300978111", AdIdForm::AdMobAdUnit, true},
        {"ca-app-pub-394025609994254/6300978111", AdIdForm::AdMobAdUnit, false},
        {"ca-app-pub-3940256099942544/63009781110", AdIdForm::AdMobAdUnit, false},
        {"ca-app-pub-39402560999425x4/6300978111", AdIdForm::AdMobAdUnit, false},
        {"ca-app-pub-3940256099942544/6300978111 ", AdIdForm::AdMobAdUnit, false},
        {"3940256099942544/6300978111", AdIdForm::AdMobAdUnit, false},
        {"0000000000000000_0000000000000001", AdIdForm::AudiencePlacement, true},
        {"1_2", AdIdForm::AudiencePlacement, true},
        {"_2", AdIdForm::AudiencePlacement, false},
        {"1_", AdIdForm::AudiencePlacement, false},
        {"1_2_3", AdIdForm::AudiencePlacement, false},
        {"12-34", AdIdForm::AudiencePlacement, false},
        {"", AdIdForm::AudiencePlacement, false},
    };
    for (const Row& row : rows) EXPECT_EQ(ludo::HasAdIdForm(row.id, row.form), row.valid) << row.id;
    // The built-in ids must pass as well, since a start without ids of its own uses them and would
    // otherwise log faults.
    const AdIds defaults;
    EXPECT_TRUE(ludo::HasAdIdForm(defaults.appId, AdIdForm::AdMobApp));
    EXPECT_TRUE(ludo::HasAdIdForm(defaults.bannerId, AdIdForm::AdMobAdUnit));
    EXPECT_TRUE(ludo::HasAdIdForm(defaults.interstitialId, AdIdForm::AdMobAdUnit));
    EXPECT_TRUE(ludo::HasAdIdForm(defaults.anBannerId, AdIdForm::AudiencePlacement));
    EXPECT_TRUE(ludo::HasAdIdForm(defaults.anInterstitialId, AdIdForm::AudiencePlacement));
}

}  // namespace
