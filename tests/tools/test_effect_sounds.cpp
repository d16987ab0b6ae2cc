/*
 * Holds the sound effects to one table, from two directions. The generator's output must name
 * exactly one WAV per table row, and each shipped WAV is decoded by a small chunk reader and then
 * measured for format, length, loudness and quiet ends. The reader gives back nothing for a
 * malformed file, so the measurements run only on samples that were really decoded.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "tests/support/ShippedData.h"
#include "tools/GeneratedFiles.h"

namespace ludo {
namespace {

struct Effect {
    const char* name;
    double seconds;  // about how long it should sound
};

// The operations of the sound effects, with the length each is meant to have.
constexpr Effect EFFECTS[] = {
    {"PieceMove", 0.08},       {"DiceUnRoll", 0.25},   {"DiceRoll", 0.3},
    {"PieceAtFinalHome", 0.5}, {"PieceCaptured", 0.4}, {"ToggleSelectionChange", 0.04},
    {"ButtonClicked", 0.06},   {"GameOver", 1.2},
};

struct Wav {
    int format = 0;
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
    std::vector<std::int16_t> samples;
};

// The file read the way a mixer reads it; nothing when its chunks do not add up.
std::optional<Wav> ParseWav(const std::string& bytes) {
    // Little-endian read that starts at the highest byte: 0x22 0x56 gives 0x5622, which is 22050.
    // The cast to an unsigned byte keeps values above 127 from spreading sign bits into the
    // result. It checks no range, so callers must have bounded the offset first.
    const auto number = [&](std::size_t at, int size) {
        std::uint32_t value = 0;
        for (int i = size - 1; i >= 0; --i)
            value = value << 8 | static_cast<std::uint8_t>(bytes[at + static_cast<std::size_t>(i)]);
        return value;
    };
    // The length test has to come first, since the later reads need those 12 bytes. The RIFF size
    // leaves out its own 8-byte header, so a 44-byte file states 36.
    if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0 ||
        number(4, 4) != bytes.size() - 8)
        return std::nullopt;
    Wav wav;
    bool hasFormat = false;
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::string id = bytes.substr(at, 4);
        const std::uint32_t size = number(at + 4, 4);
        const std::size_t body = at + 8;
        if (body + size > bytes.size()) return std::nullopt;
        if (id == "fmt " && size >= 16) {
            wav.format = static_cast<int>(number(body, 2));
            wav.channels = static_cast<int>(number(body + 2, 2));
            wav.sampleRate = static_cast<int>(number(body + 4, 4));
            // The byte rate must equal sample rate times block size; mono 16-bit at 22050 gives
            // 22050 * 2 = 44100.
            if (number(body + 8, 4) != number(body + 4, 4) * number(body + 12, 2))
                return std::nullopt;
            wav.bitsPerSample = static_cast<int>(number(body + 14, 2));
            hasFormat = true;
        } else if (id == "data") {
            for (std::size_t i = 0; i + 1 < size; i += 2)
                wav.samples.push_back(static_cast<std::int16_t>(number(body + i, 2)));
        }
        // Chunks start on even offsets, so an odd-sized body is followed by one pad byte that its
        // size does not count.
        at = body + size + size % 2;
    }
    if (!hasFormat || wav.samples.empty()) return std::nullopt;
    return wav;
}

TEST(EffectSounds, TheGeneratorWritesOneFilePerEffect) {
    std::set<std::string> written;
    for (const GeneratedFile& file : GenerateArtFiles())
        if (file.path.starts_with("sounds/")) written.insert(file.path);
    std::set<std::string> expected;
    for (const Effect& effect : EFFECTS)
        expected.insert(std::string("sounds/") + effect.name + ".wav");
    EXPECT_EQ(written, expected);
}

class EffectSound : public ::testing::TestWithParam<Effect> {};

TEST_P(EffectSound, IsMonoSixteenBitPcmOfItsLengthNeitherClippedNorPopping) {
    const std::optional<std::string> bytes =
        testsupport::ReadShippedFile(std::string("assets/sounds/") + GetParam().name + ".wav");
    ASSERT_TRUE(bytes) << "missing; run ludo-board-gen";
    const std::optional<Wav> wav = ParseWav(*bytes);
    ASSERT_TRUE(wav) << "not a well-formed WAV file";
    EXPECT_EQ(wav->format, 1);
    EXPECT_EQ(wav->channels, 1);
    EXPECT_EQ(wav->sampleRate, 22050);
    EXPECT_EQ(wav->bitsPerSample, 16);

    const double seconds = static_cast<double>(wav->samples.size()) / 22050;
    // A quarter either way: 0.08 seconds accepts about 0.06 to 0.10, or 1323 to 2205 samples.
    EXPECT_NEAR(seconds, GetParam().seconds, 0.25 * GetParam().seconds);
    int loudest = 0;
    // The absolute value is taken as an int, so -32768 becomes 32768 and counts as full scale
    // instead of overflowing.
    for (const std::int16_t sample : wav->samples) loudest = std::max(loudest, std::abs(sample));
    EXPECT_LT(loudest, 32767) << "reaches full scale";
    EXPECT_GT(loudest, 32767 / 4) << "too quiet to hear";
    // Faded in and out: the first and last samples are all but silent.
    EXPECT_LT(std::abs(wav->samples.front()), 330);
    EXPECT_LT(std::abs(wav->samples.back()), 330);
}

INSTANTIATE_TEST_SUITE_P(, EffectSound, ::testing::ValuesIn(EFFECTS),
                         [](const ::testing::TestParamInfo<Effect>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace ludo
