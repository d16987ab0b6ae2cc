#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "board/GameDice.h"
#include "board/GamePiece.h"
#include "core/GameWords.h"
#include "platform/files/FileSettingsStore.h"
#include "platform/headless/MemoryLog.h"
#include "platform/headless/MemorySettingsStore.h"
#include "platform/scene/SceneObject.h"
#include "tests/app/HeadlessGame.h"
#include "tests/support/TempFolder.h"

namespace ludo {
namespace {

using ::testing::SizeIs;
using testsupport::HeadlessGame;

// What the game shows of its three settings.
struct Shown {
    bool soundOn;
    GameSpeed speed;
    bots::BotLevel level = bots::BotLevel::Normal;
    friend bool operator==(const Shown&, const Shown&) = default;
};

void PrintTo(const Shown& shown, std::ostream* out) {
    *out << "sound " << (shown.soundOn ? "on" : "off") << ", speed "
         << (shown.speed == GameSpeed::Fast ? "fast" : "normal") << ", level "
         << LEVEL_WORDS.WordOf(shown.level);
}

constexpr Shown FIRST_START{true, GameSpeed::Normal};

// The settings across runs of the game over one settings file.
class SettingsFile : public testsupport::TempFolder {
protected:
    // One run: the store reads the file, the game starts on it.
    struct Run {
        explicit Run(const std::filesystem::path& file) : store(file, storeLog), game(store) {
            game.app.Start();
        }
        // What the sound buttons and the speed toggles show, each checked against what it
        // sets: the volume, the pace of the rules.
        Shown Now() {
            const AudioFX& audio = game.Game().AudioFX();
            const platform::Sprite* icon = audio.buttonImages[0]->sprite->sprite;
            EXPECT_EQ(audio.buttonImages[1]->sprite->sprite, icon) << "both buttons alike";
            const bool on = icon == audio.soundOnOffSprites[0];
            EXPECT_EQ(on ? "ui/icon_sound_on_bright" : "ui/icon_sound_off_bright", icon->path);
            EXPECT_EQ(game.sound.MasterVolume(), on ? 1.0f : 0.0f);

            const auto& toggles = game.Game().SpeedSetting().speedToggles;
            EXPECT_NE(toggles[0]->IsOn(), toggles[1]->IsOn()) << "one of the pair is on";
            const GameSpeed speed = toggles[1]->IsOn() ? GameSpeed::Fast : GameSpeed::Normal;
            EXPECT_EQ(game.Logic().CurrentGameSpeed(), speed);

            const LevelSetting& levels = game.Game().LevelSetting();
            int levelsOn = 0;
            for (const platform::Toggle* toggle : levels.levelToggles) levelsOn += toggle->IsOn();
            EXPECT_EQ(levelsOn, 1) << "one level is on";
            const bots::BotLevel level = levels.Stored();
            EXPECT_TRUE(levels.levelToggles[static_cast<std::size_t>(level)]->IsOn());
            return {on, speed, level};
        }
        void Tap(const std::vector<const char*>& controls) {
            for (const char* control : controls) ASSERT_TRUE(game.Tap(control)) << control;
        }
        platform::MemoryLog storeLog;
        platform::FileSettingsStore store;
        HeadlessGame game;
    };

    std::filesystem::path File() const { return folder / "settings.json"; }
};

// The sound button of the game screen, in a match; a speed picked on the settings panel.
const std::vector<const char*> SOUND_IN_A_MATCH{"play", "sound", "home", "leave"};
const std::vector<const char*> FAST{"settings", "speed fast", "close"};
const std::vector<const char*> NORMAL{"settings", "speed normal", "close"};
// A level picked on the colour-and-count card of computer mode.
const std::vector<const char*> EXPERT{"mode bot", "level expert", "close"};

// Any stored value but the one of the other choice is the first start's; a change is written
// at once beside the other setting and read again at the next start. Starting writes nothing.
TEST_F(SettingsFile, EachSettingSurvivesRestartsAndAnyStoredValueButOneIsItsDefault) {
    struct Row {
        const char* name;
        std::optional<std::string> file;  // none: no file yet
        bool damaged;                     // the store says so at start
        Shown atStart;
        std::vector<const char*> taps;
        std::string written;
        Shown after;
    };
    constexpr Shown SOUND_OFF{false, GameSpeed::Normal};
    constexpr Shown FAST_PACE{true, GameSpeed::Fast};
    constexpr Shown EXPERT_LEVEL{true, GameSpeed::Normal, bots::BotLevel::Expert};
    // clang-format off
    const Row rows[] = {
        {"first start, the sound", std::nullopt, false, FIRST_START, SOUND_IN_A_MATCH,
         "{\n  \"sound\": 0\n}\n", SOUND_OFF},
        {"sound stored 0", "{\"sound\": 0}", false, SOUND_OFF, SOUND_IN_A_MATCH,
         "{\n  \"sound\": 1\n}\n", FIRST_START},
        {"sound stored 7", "{\"sound\": 7}", false, SOUND_OFF, SOUND_IN_A_MATCH,
         "{\n  \"sound\": 1\n}\n", FIRST_START},
        {"sound stored 1", "{\"sound\": 1}", false, FIRST_START, SOUND_IN_A_MATCH,
         "{\n  \"sound\": 0\n}\n", SOUND_OFF},
        {"first start, the speed", std::nullopt, false, FIRST_START, FAST,
         "{\n  \"speed\": 1\n}\n", FAST_PACE},
        {"speed stored 1, the sound kept beside it", "{\"sound\": 0, \"speed\": 1}", false,
         {false, GameSpeed::Fast}, NORMAL, "{\n  \"sound\": 0,\n  \"speed\": 0\n}\n", SOUND_OFF},
        {"speed stored 7", "{\"speed\": 7}", false, FIRST_START, FAST,
         "{\n  \"speed\": 1\n}\n", FAST_PACE},
        {"a damaged file", "speed = fast", true, FIRST_START, FAST,
         "{\n  \"speed\": 1\n}\n", FAST_PACE},
        {"first start, the level", std::nullopt, false, FIRST_START, EXPERT,
         "{\n  \"level\": 3\n}\n", EXPERT_LEVEL},
        {"level stored 0, the speed kept beside it", "{\"level\": 0, \"speed\": 1}", false,
         {true, GameSpeed::Fast, bots::BotLevel::Easy}, EXPERT,
         "{\n  \"level\": 3,\n  \"speed\": 1\n}\n", {true, GameSpeed::Fast, bots::BotLevel::Expert}},
        {"level stored 4", "{\"level\": 4}", false, FIRST_START, EXPERT,
         "{\n  \"level\": 3\n}\n", EXPERT_LEVEL},
    };
    // clang-format on
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::filesystem::remove(File());
        if (row.file) Write(File(), *row.file);
        {
            Run run(File());
            EXPECT_EQ(run.Now(), row.atStart);
            EXPECT_EQ(run.storeLog.lines.empty(), !row.damaged);
            EXPECT_EQ(std::filesystem::exists(File()), row.file.has_value())
                << "starting writes nothing";
            run.Tap(row.taps);
            EXPECT_EQ(run.Now(), row.after);
        }
        EXPECT_EQ(Read(File()), row.written);
        Run restarted(File());
        EXPECT_EQ(restarted.Now(), row.after);
    }
}

TEST_F(SettingsFile, EitherSoundButtonFlipsItAndEffectsPlaySilentlyWhileOff) {
    Run run(File());
    run.Tap({"settings"});
    const platform::ObjectRef words = run.game.Game().AudioFX().buttonLabel;
    EXPECT_EQ(words->text->text, "Sound: on") << "the settings panel says it in words too";
    run.Tap({"sound"});
    EXPECT_FALSE(run.Now().soundOn);
    EXPECT_EQ(words->text->text, "Sound: off");
    run.Tap({"close", "play"});
    run.game.sound.played.clear();
    run.Tap({"die"});
    run.game.Wait(0.6);
    ASSERT_THAT(run.game.sound.played, SizeIs(2));
    for (const auto& played : run.game.sound.played) EXPECT_EQ(played.volume, 0.0f) << played.path;
    run.Tap({"sound"});
    EXPECT_TRUE(run.Now().soundOn);
}

// The face of the die of player 0, 0 while blank.
int FaceShown(HeadlessGame& game) {
    const auto& die = *dynamic_cast<const GameDice*>(game.Logic().currentGameDice[0]);
    for (int face = 0; face < 6; ++face)
        if (die.diceImage->sprite->sprite == die.diceFace[face]) return face + 1;
    return 0;
}

// Whether the user's first piece is offered for a move.
bool Offered(HeadlessGame& game) {
    const auto& piece = *dynamic_cast<const GamePiece*>(game.Logic().currentPlayerPieces[0][0]);
    return piece.piecePlusSign->ActiveSelf();
}

// The next match plays at the pace picked: at Fast the die shows its face after a quarter of
// a second, half way through a roll that takes half a second, and the pieces are offered
// half a second after the tap, not a whole one.
TEST(SpeedSettingMatch, TheNextMatchTakesThePacePicked) {
    for (const GameSpeed speed : {GameSpeed::Normal, GameSpeed::Fast}) {
        const bool fast = speed == GameSpeed::Fast;
        SCOPED_TRACE(fast ? "fast" : "normal");
        platform::MemorySettingsStore settings;
        HeadlessGame game(settings);
        game.app.Start();
        for (const char* control : fast ? FAST : NORMAL) ASSERT_TRUE(game.Tap(control));
        ASSERT_TRUE(game.Tap("play"));
        game.TakeSounds();

        ASSERT_TRUE(game.Tap("die"));
        game.Wait(0.3);
        EXPECT_EQ(FaceShown(game), fast ? 6 : 0);
        game.Wait(0.4);
        EXPECT_EQ(FaceShown(game), 6) << "a full yard rolls a six";
        EXPECT_EQ(Offered(game), fast);
        EXPECT_EQ(game.TakeSounds(), (std::vector<std::string>{"DiceUnRoll", "DiceRoll"}));
        game.Wait(0.4);
        EXPECT_TRUE(Offered(game));
    }
}

}  // namespace
}  // namespace ludo
