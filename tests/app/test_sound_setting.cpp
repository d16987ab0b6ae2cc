/*
 * Starts the headless game on a settings file in a temporary folder, taps its buttons and checks
 * that picture, volume, label and file agree on whether sound is on. A second run over the same
 * file stands for a restart. Apart from the label and the file, the state is read through one
 * helper, which compares its sources with each other before it answers.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "platform/files/FileSettingsStore.h"
#include "platform/headless/MemoryLog.h"
#include "platform/scene/SceneObject.h"
#include "tests/app/HeadlessGame.h"
#include "tests/support/TempFolder.h"

namespace ludo {
namespace {

using ::testing::SizeIs;
using testsupport::HeadlessGame;

// The sound setting across runs of the game over one settings file.
class SoundSetting : public testsupport::TempFolder {
protected:
    // One run: the store reads the file, the game starts on it.
    struct Run {
        explicit Run(const std::filesystem::path& file) : store(file, storeLog), game(store) {
            game.app.Start();
        }
        // Answers by the sprite on the first button; any sprite but the first of the pair counts
        // as off, and the path check catches a wrong one. It returns a value, so it can use EXPECT
        // but not ASSERT, which needs a void function.
        bool On() {
            const AudioFX& audio = game.Game().AudioFX();
            const platform::Sprite* shown = audio.buttonImages[0]->sprite->sprite;
            EXPECT_EQ(audio.buttonImages[1]->sprite->sprite, shown) << "both buttons alike";
            const bool on = shown == audio.soundOnOffSprites[0];
            EXPECT_EQ(on ? "ui/icon_sound_on_bright" : "ui/icon_sound_off_bright", shown->path);
            EXPECT_EQ(game.sound.MasterVolume(), on ? 1.0f : 0.0f);
            return on;
        }
        // The sound button of the game screen, in a match.
        void Press() {
            // Begins and ends outside a match, so it can be called right after the start. A failed
            // ASSERT leaves only this function, not the test that called it.
            ASSERT_TRUE(game.Tap("play"));
            ASSERT_TRUE(game.Tap("sound"));
            ASSERT_TRUE(game.Tap("home"));
            ASSERT_TRUE(game.Tap("leave"));
        }
        // Members are built in this order: the store needs the log and the game needs the store,
        // so the declarations must not be swapped.
        platform::MemoryLog storeLog;
        platform::FileSettingsStore store;
        HeadlessGame game;
    };

    std::filesystem::path File() const { return folder / "settings.json"; }
};

TEST_F(SoundSetting, SurvivesRestartsAndAnyStoredValueButOneIsOff) {
    struct Row {
        const char* name;
        std::optional<std::string> file;  // none: no file yet
        bool onAtStart;
        std::string afterPress;
    };
    // Pressing writes 0 or 1 whatever was stored: 7 reads as off, so the press turns sound on and
    // stores 1. The file is compared to the last newline.
    const Row rows[] = {
        {"first start", std::nullopt, true, "{\n  \"sound\": 0\n}\n"},
        {"stored 0", "{\"sound\": 0}", false, "{\n  \"sound\": 1\n}\n"},
        {"stored 7", "{\"sound\": 7}", false, "{\n  \"sound\": 1\n}\n"},
        {"stored 1", "{\"sound\": 1}", true, "{\n  \"sound\": 0\n}\n"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Clears what the previous row left, or the first-start row would not be one; removing an
        // absent file is no error.
        std::filesystem::remove(File());
        if (row.file) Write(File(), *row.file);
        {
            // The inner block ends this run before the file is read and the next run opens it.
            Run run(File());
            EXPECT_EQ(run.On(), row.onAtStart);
            EXPECT_TRUE(run.storeLog.lines.empty());
            EXPECT_EQ(std::filesystem::exists(File()), row.file.has_value())
                << "starting writes nothing";
            run.Press();
            EXPECT_EQ(run.On(), !row.onAtStart);
        }
        EXPECT_EQ(Read(File()), row.afterPress);
        Run restarted(File());
        EXPECT_EQ(restarted.On(), !row.onAtStart);
    }
}

TEST_F(SoundSetting, EitherButtonFlipsItAndEffectsPlaySilentlyWhileOff) {
    Run run(File());
    ASSERT_TRUE(run.game.Tap("settings"));
    const platform::ObjectRef words = run.game.Game().AudioFX().buttonLabel;
    EXPECT_EQ(words->text->text, "Sound: on") << "the settings panel says it in words too";
    ASSERT_TRUE(run.game.Tap("sound"));
    EXPECT_FALSE(run.On());
    EXPECT_EQ(words->text->text, "Sound: off");
    ASSERT_TRUE(run.game.Tap("close"));
    ASSERT_TRUE(run.game.Tap("play"));
    // Drops sounds from the taps so far, so that the count below covers only the die.
    run.game.sound.played.clear();
    ASSERT_TRUE(run.game.Tap("die"));
    run.game.Wait(0.6);
    // Effects are still started while sound is off, at volume 0, rather than skipped.
    ASSERT_THAT(run.game.sound.played, SizeIs(2));
    for (const auto& played : run.game.sound.played) EXPECT_EQ(played.volume, 0.0f) << played.path;
    ASSERT_TRUE(run.game.Tap("sound"));
    EXPECT_TRUE(run.On());
}

}  // namespace
}  // namespace ludo
