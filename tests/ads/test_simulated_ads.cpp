/*
 * Plays scripted or timed ad answers to an ad manager on a headless scene, then checks the log,
 * the ads on display and the taps that get through to the game. Build makes the simulated networks
 * and StartManager connects a manager to them, so they run in that order. From there a test
 * answers a request by its slot, or advances the scheduler in timed mode, and the manager's
 * callbacks leave lines in the shared log. Two tests also run whole frames, so that input reaches
 * the display and the game's pause can be seen.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "ads/AdIds.h"
#include "ads/AdManager.h"
#include "ads/simulated/AdSlot.h"
#include "ads/simulated/SimulatedAds.h"
#include "core/DrawLayer.h"
#include "platform/frame/FrameLoop.h"
#include "platform/headless/MemoryLog.h"
#include "platform/input/Input.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/sequence/Scheduler.h"
#include "platform/services/Random.h"
#include "platform/tween/TweenSystem.h"
#include "platform/widgets/Button.h"

namespace {

using ludo::AdKind;
using ludo::AdManager;
using ludo::AdNetwork;
using ludo::AdSlot;
using ludo::LoadAnswer;
using ludo::SimulatedAdSettings;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr AdSlot ADMOB_BANNER{AdNetwork::AdMob, AdKind::Banner};
constexpr AdSlot ADMOB_INTERSTITIAL{AdNetwork::AdMob, AdKind::Interstitial};
constexpr AdSlot AN_BANNER{AdNetwork::AudienceNetwork, AdKind::Banner};
constexpr AdSlot AN_INTERSTITIAL{AdNetwork::AudienceNetwork, AdKind::Interstitial};
constexpr SimulatedAdSettings SCRIPTED{.mode = SimulatedAdSettings::Mode::Scripted};
// The view at 540 x 960, in canvas units.
constexpr platform::Vec2 CANVAS{5.4f, 9.6f};
constexpr platform::Vec2 CLOSE_BUTTON{CANVAS.x / 2.0f - 0.6f, CANVAS.y / 2.0f - 0.6f};
// Inside the view, whose lower edge is at -4.8. A tap here leaves an open interstitial open, and
// reaches the game's button once no ad is up.
constexpr platform::Vec2 OFF_THE_CARD{0.0f, -3.5f};

// Members are destroyed in reverse order: the manager goes before the networks it was given, and
// those before the scene, scheduler and random source they were built with. Keep manager and ads
// last.
class SimulatedAdsTest : public ::testing::Test {
protected:
    // To build twice in one test, reset the manager first and then ads, so that no manager
    // outlives the networks it was given.
    void Build(const SimulatedAdSettings& settings = SCRIPTED) {
        ads.emplace(scene, canvas, scheduler, random, settings);
        ads->Display().Fit(CANVAS);
    }
    // Needs Build first, because it takes both networks from ads.
    void StartManager() {
        manager.emplace(ads->AdMob(), ads->AudienceNetwork(), managerObject, scheduler, log,
                        ludo::AdIds{});
        manager->Start();
        // Drops what Start logged, so a test's first Lines() holds just what came after the start.
        log.lines.clear();
    }
    // Hands over the lines and leaves the log empty, so each check sees what was logged since the
    // one before. A bare call throws the lines away.
    std::vector<std::string> Lines() { return std::exchange(log.lines, {}); }
    // The assertion leaves this helper only: when the slot has no request, the test is marked
    // failed but runs on.
    void Answer(AdSlot slot, LoadAnswer answer) {
        ASSERT_TRUE(ads->Answer(slot, answer)) << ludo::AdSlotName(slot) << " has no request";
    }
    // The game under the ads: a button over the whole view.
    int& GameButtonPresses() {
        const platform::ObjectRef button = scene.Create("GameButton");
        // Larger than the 5.4 x 9.6 view, so a tap that gets past the ads lands on the button
        // wherever it falls. The radius of 10 also covers the corners, about 5.5 units from the
        // centre.
        button->sprite =
            platform::SpriteRenderer{.sortingLayer = ludo::DrawLayer::UI, .size = {10.0f, 10.0f}};
        button->clickArea.emplace().radius = 10.0f;
        // The listener counts into a member, and the caller gets a reference to it, so later
        // presses show up without asking again.
        button->AddComponent<platform::Button>().AddListener([this] { ++gamePresses; });
        return gamePresses;
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) loop.Frame(1.0 / 60.0);
    }

    platform::Scene scene;
    platform::Scheduler scheduler;
    platform::TweenSystem tweens;
    platform::Input input;
    // Built from the four members above, so it must stay declared after them.
    platform::FrameLoop loop{scene, scheduler, tweens, input};
    // A fixed seed makes the timed networks' failures the same on each run.
    platform::SeededRandom random{7};
    platform::MemoryLog log;
    platform::ObjectRef canvas = scene.Create("Canvas");
    platform::ObjectRef managerObject = scene.Create("AdManager");
    int gamePresses = 0;
    std::optional<ludo::SimulatedAds> ads;
    std::optional<AdManager> manager;
};

TEST(AdSlot, ScriptsNameTheFourSlots) {
    for (const AdSlot slot : {ADMOB_BANNER, ADMOB_INTERSTITIAL, AN_BANNER, AN_INTERSTITIAL})
        EXPECT_EQ(ludo::ParseAdSlot(ludo::AdSlotName(slot)), slot);
    EXPECT_EQ(ludo::AdSlotName(AN_INTERSTITIAL), "an-interstitial");
    EXPECT_EQ(ludo::AdSlotName(ADMOB_BANNER), "admob-banner");
    // Half a name, another prefix, a trailing space and nothing at all are refused: a name has to
    // match exactly.
    for (const char* name : {"admob", "banner", "facebook-banner", "an-banner ", ""})
        EXPECT_EQ(ludo::ParseAdSlot(name), std::nullopt) << name;
    EXPECT_EQ(ludo::ParseLoadAnswer("load"), LoadAnswer::Load);
    EXPECT_EQ(ludo::ParseLoadAnswer("fail"), LoadAnswer::Fail);
    // Answers are case-sensitive.
    EXPECT_EQ(ludo::ParseLoadAnswer("Load"), std::nullopt);
}

TEST_F(SimulatedAdsTest, ScriptedRequestsWaitForTheirAnswer) {
    Build();
    StartManager();
    for (const AdSlot slot : {ADMOB_BANNER, ADMOB_INTERSTITIAL, AN_BANNER, AN_INTERSTITIAL})
        EXPECT_TRUE(ads->HasPendingLoad(slot)) << ludo::AdSlotName(slot);
    // Running the scheduler answers no scripted request, so the log stays empty until Answer is
    // called.
    scheduler.RunUntilIdle(600.0);
    EXPECT_THAT(Lines(), IsEmpty());

    Answer(ADMOB_BANNER, LoadAnswer::Load);
    EXPECT_THAT(Lines(), ElementsAre("HandleAdLoaded event received"));
    EXPECT_EQ(ads->Display().BannerNetwork(), AdNetwork::AdMob);
    EXPECT_FALSE(ads->Answer(AN_BANNER, LoadAnswer::Load)) << "disposed when AdMob filled";
    EXPECT_FALSE(ads->Answer(ADMOB_BANNER, LoadAnswer::Load)) << "answered already";

    // The banner's outcome does not touch the interstitials: this request is still open after a
    // banner has filled.
    Answer(AN_INTERSTITIAL, LoadAnswer::Fail);
    EXPECT_THAT(Lines(), ElementsAre("Interstitial ad failed to load with error: No fill"));
    EXPECT_FALSE(manager->isANLoaded);
}

TEST_F(SimulatedAdsTest, TheBannerOnScreenFallsOverToTheOtherNetworkAndBack) {
    Build();
    StartManager();
    Answer(ADMOB_BANNER, LoadAnswer::Fail);
    // Stops just short of one second after the failure, and the next step of 0.01 completes it.
    // Together they pin the delay before the other network's banner is tried.
    scheduler.Advance(0.99);
    EXPECT_THAT(Lines(),
                ElementsAre("HandleFailedToReceiveAd event received with message: No fill"));
    scheduler.Advance(0.01);
    EXPECT_THAT(Lines(), ElementsAre("Into LoadANBanner"));
    Answer(AN_BANNER, LoadAnswer::Load);
    EXPECT_EQ(ads->Display().BannerNetwork(), AdNetwork::AudienceNetwork);
    EXPECT_THAT(Lines(), ElementsAre("Banner loaded.", "Banner logged impression."));

    // The second half starts afresh with the networks failing in the other order. The manager goes
    // first because it uses the networks in ads.
    manager.reset();
    ads.reset();
    Build();
    StartManager();
    Answer(AN_BANNER, LoadAnswer::Fail);
    scheduler.Advance(1.0);
    Answer(ADMOB_BANNER, LoadAnswer::Load);
    EXPECT_EQ(ads->Display().BannerNetwork(), AdNetwork::AdMob);
    EXPECT_THAT(Lines(), ElementsAre("Banner failed to load with error: No fill",
                                     "HandleAdLoaded event received"));
    // The banner strip runs from -4.8 up to -4.05, so this point is on it. The click goes straight
    // to the scene, with no frame needed.
    scene.Click({0.0f, -4.5f});
    EXPECT_THAT(Lines(), ElementsAre("HandleAdOpened event received",
                                     "HandleAdLeftApplication event received",
                                     "HandleAdClosed event received"));
}

TEST_F(SimulatedAdsTest, TheBannerIsAStripMarkedAsATestAdAtTheBottomOfTheView) {
    Build();
    StartManager();
    Answer(AN_BANNER, LoadAnswer::Load);
    const platform::SceneObject& banner = *ads->Display().Root()->Find("Banner");

    ASSERT_TRUE(banner.ActiveInHierarchy());
    EXPECT_EQ(banner.sprite->sortingLayer, ludo::DrawLayer::Ads);
    EXPECT_FLOAT_EQ(banner.sprite->size.y, 0.75f);
    // Keeps the 320 x 50 shape: 0.75 * 320 / 50 = 4.8 units wide, which fits in the 5.4 of the
    // view.
    EXPECT_FLOAT_EQ(banner.sprite->size.x, 0.75f * 320.0f / 50.0f);
    // The position is the strip's centre, so half its height of 0.75 comes off: -4.425 - 0.375 =
    // -4.8.
    EXPECT_FLOAT_EQ(banner.WorldPosition().y - 0.375f, -CANVAS.y / 2.0f) << "its lower edge";
    EXPECT_FLOAT_EQ(banner.WorldPosition().x, 0.0f);
    std::vector<std::string> shownTexts;
    // Collects the texts of the banner's direct children that are active, in the order the scene
    // visits them.
    scene.VisitActive([&](const platform::SceneObject& object) {
        if (object.text && object.Parent() == banner.Self())
            shownTexts.push_back(object.text->text);
    });
    EXPECT_THAT(shownTexts, ElementsAre("Test ad", "Audience Network"));

    // A wider view of the same height: the strip has to stay on the lower edge, and the reference
    // taken above still names the same object.
    ads->Display().Fit({7.2f, 9.6f});
    EXPECT_FLOAT_EQ(banner.WorldPosition().y - 0.375f, -4.8f);
    Lines();
    scene.Click({0.0f, -4.5f});
    EXPECT_THAT(Lines(), ElementsAre("Banner clicked."));
}

TEST_F(SimulatedAdsTest, TimedNetworksAnswerAfterTheirWaitAndFailAtTheirRate) {
    Build({.mode = SimulatedAdSettings::Mode::Timed, .fillSeconds = 1.5, .failRate = 0.0});
    StartManager();
    scheduler.Advance(1.49);
    EXPECT_THAT(Lines(), IsEmpty());
    scheduler.Advance(0.01);
    // Four requests give three lines: AdMob's banner filled, so the Audience Network banner was
    // disposed and reports nothing.
    EXPECT_THAT(Lines(),
                ElementsAre("HandleAdLoaded event received",
                            "HandleInterstitialLoaded event received", "Interstitial ad loaded."));
    EXPECT_EQ(ads->Display().BannerNetwork(), AdNetwork::AdMob);
    EXPECT_TRUE(manager->interstitial->IsLoaded());

    manager.reset();
    ads.reset();
    Build({.mode = SimulatedAdSettings::Mode::Timed, .fillSeconds = 1.5, .failRate = 1.0});
    StartManager();
    // Stops at the failures themselves. The banner fallback comes a second later, at 2.5, so its
    // line is not in the list.
    scheduler.Advance(1.5);
    EXPECT_THAT(Lines(),
                ElementsAre("HandleFailedToReceiveAd event received with message: No fill",
                            "HandleInterstitialFailedToLoad event received with message: No fill",
                            "Interstitial ad failed to load with error: No fill",
                            "Banner failed to load with error: No fill"));
    EXPECT_EQ(ads->Display().BannerNetwork(), std::nullopt);

    manager.reset();
    ads.reset();
    Build({.mode = SimulatedAdSettings::Mode::Timed, .fillSeconds = 0.5, .failRate = 0.25});
    // No manager this time: the test holds a banner view itself and counts its failures directly.
    auto banner =
        ads->AdMob().CreateBannerView("", ludo::admob::BANNER, ludo::admob::AdPosition::Bottom);
    int failures = 0;
    banner->events.failedToLoad.Subscribe([&](auto&, const auto&) { ++failures; });
    for (int load = 0; load < 400; ++load) {
        banner->LoadAd({});
        // Waits out the whole fill time, so each load has its answer before the next one is made.
        scheduler.Advance(0.5);
    }
    // 400 loads at a rate of 0.25 should fail about 100 times; the bounds leave 30 either way.
    EXPECT_GT(failures, 70);
    EXPECT_LT(failures, 130);
}

TEST_F(SimulatedAdsTest, AnInterstitialTakesEveryTapUntilItsCloseButtonOrTheBackKeyClosesIt) {
    Build();
    // The display takes its input here, once a frame. Without this update the Back key below would
    // close nothing.
    loop.AddUpdate([this] { ads->Display().Update(input); },
                   platform::FrameLoop::When::AlsoWhilePaused);
    const int& presses = GameButtonPresses();
    StartManager();
    Answer(ADMOB_INTERSTITIAL, LoadAnswer::Load);
    Answer(AN_INTERSTITIAL, LoadAnswer::Load);
    Lines();

    // The manager takes turns between the networks: this first call shows AdMob, the second one
    // further down Audience Network.
    manager->ShowInterstitial();
    EXPECT_EQ(ads->Display().InterstitialNetwork(), AdNetwork::AdMob);
    EXPECT_TRUE(ads->Display().Covered());
    EXPECT_THAT(Lines(),
                ElementsAre("Into ShowInterstitial", "EVEN = Means Show GOOGLE MOBILE ADS",
                            "AdMob Ad Showing", "HandleInterstitialOpened event received"));
    input.Tap(OFF_THE_CARD);
    Frames(1);
    EXPECT_EQ(presses, 0);
    EXPECT_TRUE(ads->Display().InterstitialNetwork());

    input.Tap(CLOSE_BUTTON);
    Frames(1);
    EXPECT_EQ(ads->Display().InterstitialNetwork(), std::nullopt);
    EXPECT_FALSE(ads->Display().Covered());
    // The ad shown was replaced by a fresh one as it was shown: its close reaches no one.
    EXPECT_THAT(Lines(), IsEmpty());
    EXPECT_TRUE(ads->HasPendingLoad(ADMOB_INTERSTITIAL));

    manager->ShowInterstitial();
    EXPECT_EQ(ads->Display().InterstitialNetwork(), AdNetwork::AudienceNetwork);
    // The centre is on the ad itself: the tap logs a click and leaves the ad open for the Back key
    // to close.
    input.Tap({0.0f, 0.0f});
    Frames(1);
    input.PressKey(platform::Key::Back);
    Frames(1);
    EXPECT_EQ(ads->Display().InterstitialNetwork(), std::nullopt);
    EXPECT_EQ(presses, 0);
    EXPECT_THAT(Lines(), ElementsAre("Into ShowInterstitial",
                                     "ODD = Means Show FACEBOOK AUDIENCE NETWORK AD",
                                     "AN Ad Showing", "Interstitial ad logged impression.",
                                     "Interstitial ad clicked.", "Interstitial ad did close."));
    EXPECT_TRUE(ads->HasPendingLoad(AN_INTERSTITIAL));

    // The same point that the ad swallowed at the start now presses the button.
    input.Tap(OFF_THE_CARD);
    Frames(1);
    EXPECT_EQ(presses, 1) << "the game takes taps again";
}

TEST_F(SimulatedAdsTest, TheGameIsPausedUnderAnInterstitialAndGoesOnWhereItWasAfterTheClose) {
    Build();
    // Ties the game's pause to the cover: the loop stops when an interstitial opens and resumes
    // when it closes.
    ads->Display().coverChanged = [this](bool covered) { loop.SetPaused(covered); };
    // Has to run while paused. As an ordinary update it would stop with the game, and the ad could
    // never be closed.
    loop.AddUpdate([this] { ads->Display().Update(input); },
                   platform::FrameLoop::When::AlsoWhilePaused);
    int backKeysSeenByTheGame = 0;
    // An ordinary update, skipped while the loop is paused, so it stands for game code that
    // listens for the same key.
    loop.AddUpdate([&] { backKeysSeenByTheGame += input.GetKeyDown(platform::Key::Back); });
    StartManager();
    Answer(ADMOB_INTERSTITIAL, LoadAnswer::Load);
    std::vector<double> rolls;
    // The coroutine reads its captures through this lambda object, so the lambda must outlive the
    // sequence. Starting it from a temporary would leave the captures dangling.
    const auto botTurn = [&]() -> platform::Sequence {
        co_await platform::Wait(1.0);
        rolls.push_back(scheduler.Now());
    };
    scheduler.Start(botTurn());

    // 30 frames are 0.5 s, half of the turn's wait. The 600 frames under the ad would be 10 s, and
    // none of them may count.
    Frames(30);
    manager->ShowInterstitial();
    const double shownAt = scheduler.Now();
    Frames(600);
    EXPECT_EQ(scheduler.Now(), shownAt);
    EXPECT_THAT(rolls, IsEmpty());

    input.PressKey(platform::Key::Back);
    // The frame that closes the ad still adds no game time; the clock moves again from the next
    // one.
    Frames(1);
    EXPECT_EQ(ads->Display().InterstitialNetwork(), std::nullopt);
    EXPECT_EQ(scheduler.Now(), shownAt);
    // 30 + 29 = 59 frames of game time, one short of the second. The next frame completes it and
    // the turn goes on.
    Frames(29);
    EXPECT_THAT(rolls, IsEmpty());
    Frames(1);
    EXPECT_THAT(rolls, ElementsAre(1.0));
    EXPECT_EQ(backKeysSeenByTheGame, 0) << "the key that closed the ad";
}

TEST_F(SimulatedAdsTest, AudienceNetworkCallbacksNeedTheSceneObjectTheAdsAreRegisteredWith) {
    Build();
    StartManager();
    // The manager itself lives on; only the object its Audience Network ads are registered with is
    // gone. The requests can still be answered, but no callback arrives: nothing is logged, no
    // flag is set and no banner appears.
    scene.Destroy(managerObject);
    Answer(AN_BANNER, LoadAnswer::Load);
    Answer(AN_INTERSTITIAL, LoadAnswer::Load);
    EXPECT_THAT(Lines(), IsEmpty());
    EXPECT_FALSE(manager->isANLoaded);
    EXPECT_EQ(ads->Display().BannerNetwork(), std::nullopt);
}

}  // namespace
