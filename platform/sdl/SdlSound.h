#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/Log.h"
#include "platform/services/Sound.h"

struct Mix_Chunk;

namespace platform {

// Sound effects through SDL2_mixer: each one-shot on a free channel of CHANNELS, over
// whatever is playing, and one master volume. A clip "sounds/<Name>" is
// <assetRoot>/sounds/<Name>.wav, loaded once. Without an audio device the game runs silent:
// that is said once and every call does nothing (the volume is still kept).
class SdlSound final : public Sound {
public:
    static constexpr int CHANNELS = 16;

    SdlSound(std::filesystem::path assetRoot, Log& log);
    ~SdlSound() override;
    SdlSound(const SdlSound&) = delete;
    SdlSound& operator=(const SdlSound&) = delete;

    bool HasDevice() const { return open_; }
    // A clip that cannot be read is logged once and stays silent.
    void Preload(const std::vector<SoundClip>& clips) override;

    void PlayOneShot(const SoundClip& clip) override;
    void SetMasterVolume(float volume) override;
    float MasterVolume() const override { return volume_; }

private:
    Mix_Chunk* Loaded(std::string_view path);

    std::filesystem::path assetRoot_;
    Log& log_;
    bool audioStarted_ = false;
    bool open_ = false;
    float volume_ = 1.0f;
    std::map<std::string, Mix_Chunk*, std::less<>> chunks_;  // null: unreadable
};

}  // namespace platform
