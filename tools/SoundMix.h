#pragma once

#include <cstdint>
#include <vector>

namespace ludo {

enum class Wave {
    Sine,
    Triangle,
    Bell,   // a sine with soft overtones
    Brass,  // a rich, bright voice of many harmonics
};

// One voice: a pitch that glides evenly from `from` to `to` under an envelope that rises,
// decays and ends in silence.
struct Tone {
    double start = 0.0;   // seconds into the sound
    double length = 0.1;  // seconds, the fade to silence included
    double from = 440.0;  // Hz
    double to = 440.0;    // Hz
    double gain = 1.0;
    double attack = 0.004;  // seconds to full level
    double decay = 0.0;     // seconds for the level to fall to a third after the attack; 0 holds
    Wave wave = Wave::Sine;
    double vibratoRate = 0.0;   // Hz
    double vibratoDepth = 0.0;  // share of the pitch
};

// Band-limited noise under a fast decay: the grain of a click or a rattle.
struct Burst {
    double start = 0.0;
    double length = 0.01;
    double gain = 1.0;
    double decay = 0.003;
    double lowCut = 500.0;    // Hz, below which the noise is thinned
    double highCut = 5000.0;  // Hz, above which it is smoothed away
};

// A mono sound mixed from tones and bursts at the game's sample rate, then brought to a level
// that cannot clip. The noise comes from a fixed seed, so a recipe always gives the same file.
class SoundMix {
public:
    explicit SoundMix(double seconds);

    void Add(const Tone& tone);
    void Add(const Burst& burst);

    // 16-bit samples, the loudest at `peak` of full scale, both ends faded so nothing pops.
    std::vector<std::int16_t> Finish(double peak) const;

private:
    double NextNoise();

    std::vector<double> samples_;
    std::uint32_t noiseState_;
};

}  // namespace ludo
