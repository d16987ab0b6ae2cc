#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace ludo {

// The sound files of the game: RIFF WAVE, PCM, mono, 16 bits.
inline constexpr int SOUND_SAMPLE_RATE = 22050;

// The bytes of a WAV file holding `samples`.
std::string WavFile(const std::vector<std::int16_t>& samples, int sampleRate);

}  // namespace ludo
