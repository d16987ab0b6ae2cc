/*
 * Checks the choice between normal and fast play on headless games, from the settings screen to
 * the pace of a match. The first test works over a real file: it starts a game on each stored
 * value, picks the other speed and starts again, comparing the toggles with the speed the rules
 * hold. The second keeps the settings in memory, starts a match at each speed and stops the clock
 * at a moment when a fast die and a normal one must look different.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "board/GameDice.h"
#include "platform/files/FileSettingsStore.h"
#include "platform/headless/MemoryLog.h"
#include "platform/headless/MemorySettingsStore.h"
#include "platform/scene/SceneObject.h"
#include "tests/app/HeadlessGame.h"
#include "tests/support/TempFolder.h"

namespace ludo {
namespace {

using testsupport::HeadlessGame;

// The speed setting across runs of the game over one settings file, the sound switch's.
class SpeedSettingTest : public testsupport::TempFolder {
protected:
    struct Run {
        explicit Run(const std::filesystem::path& file) : store(file, storeLog), game(store) {
            game.app.Start();
        }
        // What the toggles show, checked against what the rules were given.
        GameSpeed Shown() {
            const auto& toggles = game.Game().SpeedSetting().speedToggles;
            EXPECT_NE(toggles[0]->IsOn(), toggles[1]->IsOn()) << "one of the pair is on";
            const GameSpeed shown = toggles[1]->IsOn() ? GameSpeed::Fast : GameSpeed::Normal;
            EXPECT_EQ(game.Logic().CurrentGameSpeed(), shown);
            return shown;
        }
        void Pick(const char* control) {
            ASSERT_TRUE(game.Tap("settings"));
            ASSERT_TRUE(game.Tap(control));
            ASSERT_TRUE(game.Tap("close"));
        }
        // Construction follows this order: the game needs the store, and the store needs the log.
        platform::MemoryLog storeLog;
        platform::FileSettingsStore store;
        HeadlessGame game;
    };

    std::filesystem::path File() const { return folder / "settings.json"; }
};

TEST_F(SpeedSettingTest, SurvivesRestartsAndAnyStoredValueButOneIsNormal) {
    struct Row {
        const char* name;
        std::optional<std::string> file;  // none: no file yet
        GameSpeed atStart;
        const char* pick;
        std::string afterPick;
    };
    // Each pick is the speed not in force at the start. Picking normal beside a stored sound
    // changes the speed and keeps the sound; text that is not JSON counts as no settings and is
    // replaced by the pick.
    const Row rows[] = {
        {"first start", std::nullopt, GameSpeed::Normal, "speed fast", "{\n  \"speed\": 1\n}\n"},
        {"stored 1, the sound kept beside it", "{\"sound\": 0, \"speed\": 1}", GameSpeed::Fast,
         "speed normal", "{\n  \"sound\": 0,\n  \"speed\": 0\n}\n"},
        {"stored 7", "{\"speed\": 7}", GameSpeed::Normal, "speed fast", "{\n  \"speed\": 1\n}\n"},
        {"a damaged file", "speed = fast", GameSpeed::Normal, "speed fast",
         "{\n  \"speed\": 1\n}\n"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::filesystem::remove(File());
        if (row.file) Write(File(), *row.file);
        {
            Run run(File());
            EXPECT_EQ(run.Shown(), row.atStart);
            EXPECT_EQ(std::filesystem::exists(File()), row.file.has_value())
                << "starting writes nothing";
            run.Pick(row.pick);
            // Shown gives one of two speeds, so differing from the start means the picked one is
            // in force.
            EXPECT_NE(run.Shown(), row.atStart);
        }
        EXPECT_EQ(Read(File()), row.afterPick);
        Run restarted(File());
        EXPECT_NE(restarted.Shown(), row.atStart);
    }
}

// The face of the die of player 0, 0 while blank.
int FaceShown(HeadlessGame& game) {
    const auto& die = *dynamic_cast<const GameDice*>(game.Logic().currentGameDice[0]);
    // Sprites are matched by address and faces are stored from index 0, so a match at index 5
    // returns 6.
    for (int face = 0; face < 6; ++face)
        if (die.diceImage->sprite->sprite == die.diceFace[face]) return face + 1;
    return 0;
}

// The next match plays at the pace picked: at Fast the die shows its face after a quarter of
// a second, half way through a roll that takes half a second.
TEST(SpeedSettingMatch, TheNextMatchTakesThePacePicked) {
    for (const GameSpeed speed : {GameSpeed::Normal, GameSpeed::Fast}) {
        SCOPED_TRACE(speed == GameSpeed::Fast ? "fast" : "normal");
        // A new store for each speed, so the fast round starts without the normal round's choice.
        platform::MemorySettingsStore settings;
        HeadlessGame game(settings);
        game.app.Start();
        ASSERT_TRUE(game.Tap("settings"));
        ASSERT_TRUE(game.Tap(speed == GameSpeed::Fast ? "speed fast" : "speed normal"));
        ASSERT_TRUE(game.Tap("close"));
        ASSERT_TRUE(game.Tap("play"));
        // Fast halves both values: the roll's 1 becomes 0.5 and the piece move's 0.3 becomes 0.15.
        const float pace = speed == GameSpeed::Fast ? 0.5f : 1.0f;
        EXPECT_EQ(game.Logic().WAITTIME_FOR_ROLLDICE, pace);
        EXPECT_EQ(game.Logic().SPEED_FOR_PIECEMOVE, 0.3f * pace);
        // Takes away the sounds of the taps so far, so the list compared at the end holds the
        // roll's alone.
        game.TakeSounds();

        ASSERT_TRUE(game.Tap("die"));
        // At 0.3 s a fast die is past its half way point of 0.25 s, while a normal roll, twice as
        // long, gets there at 0.5 s and is still blank. The next wait ends at 0.7 s, past both.
        game.Wait(0.3);
        EXPECT_EQ(FaceShown(game), speed == GameSpeed::Fast ? 6 : 0);
        game.Wait(0.4);
        EXPECT_EQ(FaceShown(game), 6) << "a full yard rolls a six";
        EXPECT_EQ(game.TakeSounds(), (std::vector<std::string>{"DiceUnRoll", "DiceRoll"}));
    }
}

}  // namespace
}  // namespace ludo
