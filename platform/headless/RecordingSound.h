/*
 * Two sounds that make no noise: one lists the clips it is given, the other drops them, and both
 * still keep the master volume so that it reads back as set.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/services/Sound.h"

namespace platform {

// Records what was played, with the volume it was played at.
class RecordingSound final : public Sound {
public:
    struct Played {
        std::string path;
        float volume;
    };
    // The volume is copied now: a clip played at 0.5 stays listed at 0.5 after a change to 1.
    void PlayOneShot(const SoundClip& clip) override { played.push_back({clip.path, volume_}); }
    void SetMasterVolume(float volume) override { volume_ = volume; }
    float MasterVolume() const override { return volume_; }
    std::vector<Played> played;

private:
    float volume_ = 1.0f;
};

// Plays nothing.
class SilentSound final : public Sound {
public:
    void PlayOneShot(const SoundClip&) override {}
    void SetMasterVolume(float volume) override { volume_ = volume; }
    float MasterVolume() const override { return volume_; }

private:
    float volume_ = 1.0f;
};

}  // namespace platform
