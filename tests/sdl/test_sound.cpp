/*
 * Checks the SDL_mixer sound player without an audio device and over a driver that needs no
 * hardware. The fixture writes a silent clip into a scratch folder, and its tests each build a
 * player over that folder and a log kept in memory. Results are read from the player and also from
 * SDL_mixer's own global state, so the tests see what the mixer really holds. The log is part of
 * the result: a failure must leave exactly one line.
 */
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/headless/MemoryLog.h"
#include "platform/sdl/SdlSound.h"
#include "tests/sdl/SdlTestSupport.h"

namespace {

using platform::SoundClip;

// A WAV file as the game ships them: mono, 16-bit, 22 050 Hz; silent, and long enough to still
// play when the test looks.
std::string SilentWav(int seconds) {
    constexpr std::uint32_t RATE = 22050;
    const std::uint32_t dataBytes = RATE * 2 * static_cast<std::uint32_t>(seconds);
    std::string wav;
    // Appends the low `bytes` bytes of a value, lowest first, as RIFF wants on any host:
    // Word(22050, 4) appends 22 56 00 00 in hex.
    const auto Word = [&wav](std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) wav.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
    };
    wav += "RIFF";
    // The RIFF size counts what follows it: 36 more header bytes and the samples. Ten seconds are
    // 22050 * 2 * 10 = 441000 bytes of samples, so 441036 goes here.
    Word(36 + dataBytes, 4);
    wav += "WAVEfmt ";
    Word(16, 4);
    Word(1, 2);  // PCM
    Word(1, 2);  // mono
    Word(RATE, 4);
    Word(RATE * 2, 4);
    Word(2, 2);
    Word(16, 2);
    wav += "data";
    Word(dataBytes, 4);
    wav.append(dataBytes, '\0');
    return wav;
}

TEST(SdlSound, WithoutAnAudioDeviceItSaysSoOnceAndPlaysNothing) {
    setenv("SDL_AUDIODRIVER", "no-such-device", 1);
    platform::testing::ScratchFolder assets;
    platform::MemoryLog log;
    {
        platform::SdlSound sound(assets.Path(), log);
        EXPECT_FALSE(sound.HasDevice());
        // The scratch folder holds no such clip, so a load that was tried and logged would break
        // the count of one line below.
        sound.Preload({{"sounds/DiceRoll"}});
        sound.PlayOneShot({"sounds/DiceRoll"});
        sound.SetMasterVolume(0.25f);
        EXPECT_FLOAT_EQ(sound.MasterVolume(), 0.25f);
    }
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0].rfind("No audio device: the game runs silent (", 0), 0u) << log.lines[0];
    EXPECT_EQ(log.lines[0].back(), ')');
}

class SdlSoundTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { platform::testing::UseDriversWithoutDevices(); }
    SdlSoundTest() { assets.Write("sounds/PieceMove.wav", SilentWav(10)); }

    platform::testing::ScratchFolder assets;
    platform::MemoryLog log;
};

TEST_F(SdlSoundTest, OneShotsOverlapOnSixteenChannels) {
    platform::SdlSound sound(assets.Path(), log);
    ASSERT_TRUE(sound.HasDevice()) << (log.lines.empty() ? "" : log.lines[0]);
    EXPECT_EQ(Mix_AllocateChannels(-1), platform::SdlSound::CHANNELS);
    sound.Preload({{"sounds/PieceMove"}});
    sound.PlayOneShot({"sounds/PieceMove"});
    sound.PlayOneShot({"sounds/PieceMove"});
    // With -1 the mixer counts all its playing channels: the second shot must take a channel of
    // its own, not restart the first.
    EXPECT_EQ(Mix_Playing(-1), 2);
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(SdlSoundTest, AClipThatCannotBeReadIsLoggedOnceAndStaysSilent) {
    platform::SdlSound sound(assets.Path(), log);
    sound.Preload({{"sounds/GameOver"}});
    sound.PlayOneShot({"sounds/GameOver"});
    EXPECT_EQ(Mix_Playing(-1), 0);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0].rfind(
                  "Cannot load sound " + (assets.Path() / "sounds/GameOver.wav").string(), 0),
              0u)
        << log.lines[0];
}

TEST_F(SdlSoundTest, TheMasterVolumeIsTheMixersAndReadsBackAsSet) {
    platform::SdlSound sound(assets.Path(), log);
    struct Row {
        float set;
        float reads;
        int mixer;
    };
    // Values outside 0 to 1 are clamped before they reach the mixer: 3.0 reads back as 1.0. A
    // negative volume must not get through, since Mix_MasterVolume takes it as a query and changes
    // nothing.
    for (const Row row :
         {Row{0.5f, 0.5f, MIX_MAX_VOLUME / 2}, Row{0.0f, 0.0f, 0}, Row{1.0f, 1.0f, MIX_MAX_VOLUME},
          Row{3.0f, 1.0f, MIX_MAX_VOLUME}, Row{-1.0f, 0.0f, 0}}) {
        sound.SetMasterVolume(row.set);
        EXPECT_FLOAT_EQ(sound.MasterVolume(), row.reads) << row.set;
        EXPECT_EQ(Mix_MasterVolume(-1), row.mixer) << row.set;
    }
}

}  // namespace
