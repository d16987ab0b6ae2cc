#pragma once

#include <string>
#include <vector>

namespace platform {

// A sound effect by its asset path (without extension, under assets/).
struct SoundClip {
    std::string path;
};

// One-shot playback over whatever is playing, and one global volume.
class Sound {
public:
    virtual ~Sound() = default;
    virtual void PlayOneShot(const SoundClip& clip) = 0;
    virtual void SetMasterVolume(float volume) = 0;  // 0 to 1
    virtual float MasterVolume() const = 0;
    // Loads the clips now, so that none is read from its file as it first plays; a sound that
    // reads no files has nothing to load.
    virtual void Preload(const std::vector<SoundClip>& clips) { (void)clips; }
};

}  // namespace platform
