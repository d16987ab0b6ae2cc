/*
 * Checks AudioFX against a sound device that records what is played and a settings store held in
 * memory. The fixture names each clip by its effect's index and gives every sound button an icon,
 * so the tests can read back which clip was played, the master volume, the stored value and the
 * picture shown.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "platform/headless/MemorySettingsStore.h"
#include "platform/headless/RecordingSound.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "ui/AudioFX.h"

namespace ludo {
namespace {

class AudioFXTest : public ::testing::Test {
protected:
    AudioFXTest() {
        for (std::size_t e = 0; e < AudioFX::EFFECT_COUNT; ++e)
            audio.audioFxClips[e] = {"clip" + std::to_string(e)};
        for (auto& image : audio.buttonImages) {
            image = scene.Create("SoundIcon");
            image->sprite.emplace();
        }
        audio.soundOnOffSprites = {on, off};
    }
    const platform::Sprite* Shown(std::size_t button) const {
        return audio.buttonImages[button]->sprite->sprite;
    }

    platform::Scene scene;
    platform::RecordingSound sound;
    platform::MemorySettingsStore settings;
    AudioFX audio{sound, settings};
    // These come after `audio` but are still set before the constructor's body runs, which hands
    // them to it.
    const platform::Sprite* on = scene.LoadSprite("on");
    const platform::Sprite* off = scene.LoadSprite("off");
};

TEST_F(AudioFXTest, EachEffectPlaysItsOwnClipOnceOverWhateverPlays) {
    // The order of these calls is part of the check: the call at position n must play clip n, so
    // DiceUnRoll, the second, is expected to play "clip1".
    audio.PieceMove();
    audio.DiceUnRoll();
    audio.DiceRoll();
    audio.PieceAtFinalHome();
    audio.PieceCaptured();
    audio.ToggleSelectionChange();
    audio.ButtonClicked();
    audio.GameOver();
    ASSERT_EQ(sound.played.size(), AudioFX::EFFECT_COUNT);
    for (std::size_t e = 0; e < AudioFX::EFFECT_COUNT; ++e)
        EXPECT_EQ(sound.played[e].path, "clip" + std::to_string(e));
}

TEST_F(AudioFXTest, TheStoredValueDecidesTheStartAndWhichWayAPressFlips) {
    struct Row {
        const char* name;
        int stored;  // -1: nothing stored
        bool onAtStart;
        int afterPress;
    };
    // Only a missing value or 1 starts with sound on. Any other number counts as off, so a press
    // on 7 stores 1.
    const Row rows[] = {{"nothing stored", -1, true, 0},
                        {"stored 1", 1, true, 0},
                        {"stored 0", 0, false, 1},
                        {"stored 7", 7, false, 1}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        settings.values.clear();
        if (row.stored >= 0) settings.SetInt("sound", row.stored);
        // The same object is started again for each row, so Start has to set volume and icons
        // afresh: the first row ends muted and the second must begin at full volume.
        audio.Start();
        EXPECT_EQ(sound.MasterVolume(), row.onAtStart ? 1.0f : 0.0f);
        EXPECT_EQ(Shown(0), row.onAtStart ? on : off);
        EXPECT_EQ(Shown(1), Shown(0));
        // The volume does not decide: a press flips what is stored.
        sound.SetMasterVolume(0.5f);
        audio.SoundOnOff();
        // `at` throws when the key is missing, so a press must write the value even where nothing
        // was stored before.
        EXPECT_EQ(settings.values.at("sound"), row.afterPress);
        EXPECT_EQ(sound.MasterVolume(), row.afterPress == 1 ? 1.0f : 0.0f);
        EXPECT_EQ(Shown(1), row.afterPress == 1 ? on : off);
    }
}

}  // namespace
}  // namespace ludo
