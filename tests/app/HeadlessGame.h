#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "app/game/GameApp.h"
#include "core/rules/MatchRecord.h"
#include "platform/files/FolderResources.h"
#include "platform/headless/HeadlessSystem.h"
#include "platform/headless/MemoryLog.h"
#include "platform/headless/MemorySettingsStore.h"
#include "platform/headless/RecordingSound.h"
#include "platform/scene/SceneObject.h"
#include "platform/services/Random.h"
#include "platform/services/SaveSlot.h"
#include "platform/services/SettingsStore.h"
#include "tests/support/ShippedData.h"

namespace ludo::testsupport {

// The game as `ludo --headless` runs it: headless services, a phone-sized screen, frames of
// 1/60 s, ads that answer only when told, and taps at the centre of a named control as a
// person would make them.
class HeadlessGame {
public:
    static constexpr double FRAME = 1.0 / 60.0;

    // With a save slot, matches are kept in it; without one, nothing is kept.
    explicit HeadlessGame(platform::SettingsStore& settings, int width = 540, int height = 960,
                          std::filesystem::path data = SHIPPED_DATA,
                          platform::SaveSlot* save = nullptr)
        : resources(std::move(data)),
          matchSave(save),
          app(Services(settings, width, height)) {}

    void Frames(int count) {
        for (int i = 0; i < count; ++i) app.Frame(FRAME);
    }
    // Whole frames of game time, as many as the seconds make.
    void Wait(double seconds) { Frames(static_cast<int>(std::lround(seconds / FRAME))); }

    // A tap at the centre of the control's click area, then the frame that takes it. Fails
    // when no control of that name can be reached by a tap now.
    [[nodiscard]] ::testing::AssertionResult Tap(std::string_view name) {
        const auto control = app.Game().Controls().Find(name);
        if (!control) return ::testing::AssertionFailure() << "no control named " << name;
        if (!app.Game().Controls().IsReachable(control->object))
            return ::testing::AssertionFailure() << name << " cannot be tapped now";
        app.Input().Tap(NamedControls::TapPoint(control->object));
        Frames(1);
        return ::testing::AssertionSuccess();
    }
    void PressBack() {
        app.Input().PressKey(platform::Key::Back);
        Frames(1);
    }

    bool CanTap(std::string_view name) {
        const auto control = app.Game().Controls().Find(name);
        return control && app.Game().Controls().IsReachable(control->object);
    }
    static bool Shown(platform::ObjectRef object) { return object && object->ActiveSelf(); }

    // The effects played since the last call, by name.
    std::vector<std::string> TakeSounds() {
        std::vector<std::string> names;
        for (const auto& played : sound.played) names.push_back(played.path.substr(7));
        sound.played.clear();
        return names;
    }
    std::vector<std::string> TakeLog() {
        std::vector<std::string> lines = std::move(log.lines);
        log.lines.clear();
        return lines;
    }
    bool Logged(std::string_view line) const {
        return std::find(log.lines.begin(), log.lines.end(), line) != log.lines.end();
    }
    // How often the game asked the ad manager for an interstitial, by its log line.
    long InterstitialsAsked() const {
        return std::count(log.lines.begin(), log.lines.end(), "Into ShowInterstitial");
    }

    // Brings the player's four pieces to the finish and ends its turn, as its last move would.
    void Finish(int player) {
        GameLogic& logic = Logic();
        rules::MatchRecord match = logic.Record();
        match.pieces[player].fill(rules::FINISH);
        logic.PlaceMatch(match);
        logic.FinishPlayerTurn(player);
    }

    GameServices Services(platform::SettingsStore& settings, int width, int height) {
        GameServices services{log, random, settings, resources, system, sound, width, height};
        services.deployment.ads.mode = SimulatedAdSettings::Mode::Scripted;
        services.matchSave = matchSave;
        return services;
    }

    GameScene& Game() { return app.Game(); }
    GameUI& Ui() { return app.Game().GameUI(); }
    GameLogic& Logic() { return app.Game().Logic(); }

    platform::MemoryLog log;
    platform::SeededRandom random{7};
    platform::FolderResources resources;
    platform::HeadlessSystem system{log};
    platform::RecordingSound sound;
    platform::SaveSlot* matchSave;
    GameApp app;
};

// A started game with its settings in memory.
class GameAppTest : public ::testing::Test {
protected:
    // The ad manager's start lines are left out of every test's log.
    GameAppTest() {
        game.app.Start();
        game.TakeLog();
    }

    platform::MemorySettingsStore settings;
    HeadlessGame game{settings};
};

}  // namespace ludo::testsupport
