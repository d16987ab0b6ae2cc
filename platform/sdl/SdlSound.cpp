/*
 * Opens the audio device, then loads each sound file on first use and plays it from memory.
 * Preload and PlayOneShot both go through Loaded, which returns null when there is no device or
 * the file failed, so playing then does nothing. The two flags record how far the start got, and
 * the destructor undoes just that much.
 */
#include "platform/sdl/SdlSound.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <variant>

#include "platform/files/WholeFile.h"

namespace platform {

namespace {
// Short enough that a step sounds with its hop, long enough not to crackle on a phone.
constexpr int BUFFER_SAMPLES = 1024;
constexpr int OUTPUT_CHANNELS = 2;
}  // namespace

SdlSound::SdlSound(std::filesystem::path assetRoot, Log& log)
    : assetRoot_(std::move(assetRoot)), log_(log) {
    audioStarted_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    open_ = audioStarted_ && Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT,
                                           OUTPUT_CHANNELS, BUFFER_SAMPLES) == 0;
    if (!open_) {
        log_.Write(std::string("No audio device: the game runs silent (") + SDL_GetError() + ")");
        return;
    }
    Mix_AllocateChannels(CHANNELS);
    Mix_MasterVolume(MIX_MAX_VOLUME);
}

SdlSound::~SdlSound() {
    if (open_) {
        // Channels stop before the chunks they play are freed, and the chunks go before the mixer
        // closes.
        Mix_HaltChannel(-1);
        for (auto& [path, chunk] : chunks_)
            if (chunk) Mix_FreeChunk(chunk);
        Mix_CloseAudio();
    }
    if (audioStarted_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlSound::Preload(const std::vector<SoundClip>& clips) {
    for (const SoundClip& clip : clips) Loaded(clip.path);
}

void SdlSound::PlayOneShot(const SoundClip& clip) {
    // The -1 asks for a free channel; with all of them busy the sound is dropped. The 0 means no
    // repeats.
    if (Mix_Chunk* chunk = Loaded(clip.path)) Mix_PlayChannel(-1, chunk, 0);
}

void SdlSound::SetMasterVolume(float volume) {
    // NaN would pass through clamp and has no meaningful integer volume, so anything not finite
    // becomes silence.
    volume_ = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f;
    // SDL_mixer's full volume is 128, so 0.5 gives 64.
    if (open_) Mix_MasterVolume(static_cast<int>(std::lround(volume_ * MIX_MAX_VOLUME)));
}

Mix_Chunk* SdlSound::Loaded(std::string_view path) {
    if (!open_) return nullptr;
    if (auto found = chunks_.find(path); found != chunks_.end()) return found->second;
    const std::filesystem::path file = assetRoot_ / (std::string(path) + ".wav");
    std::variant<FileStream, FileFault> stream = OpenFileStream(file);
    Mix_Chunk* chunk = nullptr;
    if (const auto* fault = std::get_if<FileFault>(&stream)) {
        log_.Write("Cannot load sound " + file.string() + ": " + fault->Reason());
    } else {
        // release() hands the stream over, and the 1 has the mixer close it, even when loading
        // fails.
        chunk = Mix_LoadWAV_RW(std::get<FileStream>(stream).release(), 1);
        if (!chunk) log_.Write("Cannot load sound " + file.string() + ": " + Mix_GetError());
    }
    // A failure is stored as null too, so it is neither retried nor logged again.
    chunks_.emplace(path, chunk);
    return chunk;
}

}  // namespace platform
