#pragma once

#include "platform/headless/RecordingSound.h"
#include "platform/services/Sound.h"

namespace ludo {

// The page's sound: every effect is played, and once a script drives the game it is also
// recorded, for the script's state lines. Nothing is recorded before, so a page that is only
// played keeps no list that grows.
class SoundTee final : public platform::Sound {
public:
    SoundTee(platform::Sound& played, platform::RecordingSound& recorded)
        : played_(played), recorded_(recorded) {}

    void StartRecording() { recording_ = true; }

    void PlayOneShot(const platform::SoundClip& clip) override {
        played_.PlayOneShot(clip);
        if (recording_) recorded_.PlayOneShot(clip);
    }
    void SetMasterVolume(float volume) override {
        played_.SetMasterVolume(volume);
        recorded_.SetMasterVolume(volume);
    }
    float MasterVolume() const override { return played_.MasterVolume(); }

private:
    platform::Sound& played_;
    platform::RecordingSound& recorded_;
    bool recording_ = false;
};

}  // namespace ludo
