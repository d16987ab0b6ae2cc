/*
 * Packs samples into a complete WAV file in memory: a 44-byte header, then the sample data. Each
 * number goes through Put, so the byte order is the same on every machine.
 */
#include "tools/Wav.h"

namespace ludo {

namespace {

constexpr int CHANNELS = 1;
constexpr int BYTES_PER_SAMPLE = 2;
constexpr std::uint32_t FORMAT_CHUNK_SIZE = 16;
constexpr std::uint16_t PCM = 1;

// Little-endian, whatever the machine.
void Put(std::string& out, std::uint32_t value, int bytes) {
    // Lowest byte first: 22050 is 0x5622, so four bytes come out as 22 56 00 00.
    for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

}  // namespace

std::string WavFile(const std::vector<std::int16_t>& samples, int sampleRate) {
    const auto dataSize = static_cast<std::uint32_t>(samples.size() * BYTES_PER_SAMPLE);
    std::string out;
    out.reserve(44 + dataSize);
    out += "RIFF";
    // The size leaves out "RIFF" and itself: 100 samples are 200 bytes of data, so 236 is stored
    // and the file has 244.
    Put(out, 4 + (8 + FORMAT_CHUNK_SIZE) + (8 + dataSize), 4);
    out += "WAVE";
    out += "fmt ";
    Put(out, FORMAT_CHUNK_SIZE, 4);
    Put(out, PCM, 2);
    Put(out, CHANNELS, 2);
    Put(out, static_cast<std::uint32_t>(sampleRate), 4);
    Put(out, static_cast<std::uint32_t>(sampleRate * CHANNELS * BYTES_PER_SAMPLE), 4);
    Put(out, CHANNELS * BYTES_PER_SAMPLE, 2);
    Put(out, 8 * BYTES_PER_SAMPLE, 2);
    out += "data";
    Put(out, dataSize, 4);
    for (const std::int16_t sample : samples) Put(out, static_cast<std::uint16_t>(sample), 2);
    return out;
}

}  // namespace ludo
