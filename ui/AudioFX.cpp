/*
 * Carries the stored sound setting to the button icons, the label and the master volume, at scene
 * start and on each press.
 */
#include "ui/AudioFX.h"

#include "platform/scene/SceneObject.h"

namespace ludo {

void AudioFX::InitializeSounds() { Show(settings_.GetInt(SOUND_KEY, SOUND_ON) == SOUND_ON); }

void AudioFX::SoundOnOff() {
    const bool turnOn = settings_.GetInt(SOUND_KEY, SOUND_ON) != SOUND_ON;
    Show(turnOn);
    settings_.SetInt(SOUND_KEY, turnOn ? SOUND_ON : SOUND_OFF);
}

void AudioFX::Show(bool on) {
    // Icon and label references that give no object are passed over; the volume is set regardless.
    const platform::Sprite* picture = soundOnOffSprites[on ? 0 : 1];
    for (const platform::ObjectRef image : buttonImages)
        if (platform::SceneObject* shown = image.Get()) shown->sprite->sprite = picture;
    if (platform::SceneObject* label = buttonLabel.Get())
        label->text->text = on ? SOUND_ON_WORDS : SOUND_OFF_WORDS;
    oneShotAudioSource.SetMasterVolume(on ? 1.0f : 0.0f);
}

}  // namespace ludo
