#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "core/SoundEffects.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/Sprite.h"
#include "platform/services/SettingsStore.h"
#include "platform/services/Sound.h"

namespace ludo {

// The game's sound effects, each a one-shot over whatever is playing, and the sound switch:
// the stored "sound" setting (1 on, anything else off, on when missing) sets the global
// volume, so off silences everything.
class AudioFX final : public SoundEffects {
public:
    // The effects by clip index; also the names of their operations.
    enum Effect : std::size_t {
        PIECE_MOVE,
        DICE_UN_ROLL,
        DICE_ROLL,
        PIECE_AT_FINAL_HOME,
        PIECE_CAPTURED,
        TOGGLE_SELECTION_CHANGE,
        BUTTON_CLICKED,
        GAME_OVER,
        EFFECT_COUNT
    };
    static constexpr std::array<std::string_view, EFFECT_COUNT> EFFECT_NAMES{
        "PieceMove",        "DiceUnRoll",    "DiceRoll",
        "PieceAtFinalHome", "PieceCaptured", "ToggleSelectionChange",
        "ButtonClicked",    "GameOver"};
    static constexpr std::string_view SOUND_KEY = "sound";
    static constexpr int SOUND_ON = 1;
    static constexpr int SOUND_OFF = 0;
    static constexpr const char* SOUND_ON_WORDS = "Sound: on";
    static constexpr const char* SOUND_OFF_WORDS = "Sound: off";

    AudioFX(platform::Sound& sound, platform::SettingsStore& settings)
        : oneShotAudioSource(sound), settings_(settings) {}
    AudioFX(const AudioFX&) = delete;
    AudioFX& operator=(const AudioFX&) = delete;

    // --- scene data, in declaration order ---
    std::array<platform::SoundClip, EFFECT_COUNT> audioFxClips;

private:
    platform::Sound& oneShotAudioSource;

public:
    std::array<platform::ObjectRef, 2> buttonImages;             // both sound buttons' icons
    std::array<const platform::Sprite*, 2> soundOnOffSprites{};  // on, off
    platform::ObjectRef buttonLabel;  // optional: says in words what the icons show

    // When the scene starts.
    void Start() { InitializeSounds(); }

    void PieceMove() override { Play(PIECE_MOVE); }
    void DiceUnRoll() override { Play(DICE_UN_ROLL); }
    void DiceRoll() override { Play(DICE_ROLL); }
    void PieceAtFinalHome() override { Play(PIECE_AT_FINAL_HOME); }
    void PieceCaptured() override { Play(PIECE_CAPTURED); }
    void ToggleSelectionChange() { Play(TOGGLE_SELECTION_CHANGE); }
    void ButtonClicked() { Play(BUTTON_CLICKED); }
    void GameOver() { Play(GAME_OVER); }

    // A sound button: the stored value, not the volume, decides which way it flips.
    void SoundOnOff();
    void InitializeSounds();

private:
    void Play(Effect effect) { oneShotAudioSource.PlayOneShot(audioFxClips[effect]); }
    void Show(bool on);

    platform::SettingsStore& settings_;
};

}  // namespace ludo
