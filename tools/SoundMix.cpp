/*
 * Adds voices into one buffer of doubles, then scales and fades it into 16-bit samples. The sum
 * may pass full scale while voices are added, because Finish measures the loudest sample first.
 * Tones and bursts share the envelope in Level, and whatever runs past the end of the buffer is
 * dropped. Bursts draw on one running noise state, so the order in which they are added changes
 * the result.
 */
#include "tools/SoundMix.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/Wav.h"

namespace ludo {

namespace {

constexpr double RATE = SOUND_SAMPLE_RATE;
constexpr double TWO_PI = 2 * std::numbers::pi;
constexpr std::uint32_t NOISE_SEED = 0x1D0C0DE5;
constexpr double RELEASE = 0.012;   // seconds each voice takes to fall silent at its end
constexpr double FADE_IN = 0.002;   // seconds, over the whole sound
constexpr double FADE_OUT = 0.008;  // seconds, over the whole sound
constexpr int BRASS_HARMONICS = 8;

// Multiplies a linear rise, an exponential decay and a linear release. With length 0.1, attack
// 0.004 and no decay, the level is 0.5 at 0.002, 1 from 0.004 to 0.088 and 0.5 again at 0.094. A
// voice shorter than 0.048 releases over a quarter of its length, so the release cannot swallow
// it.
double Level(double t, double length, double attack, double decay) {
    double level = attack > 0 ? std::min(1.0, t / attack) : 1.0;
    if (decay > 0 && t > attack) level *= std::exp(-(t - attack) / decay);
    const double release = std::min(RELEASE, length / 4);
    return level * std::clamp((length - t) / release, 0.0, 1.0);
}

// Each shape repeats after 2 pi of `phase` and stays within -1 to 1, as sums of harmonics are
// divided by the sum of their weights. `frequency` matters to Brass alone.
double WaveAt(Wave wave, double phase, double frequency) {
    switch (wave) {
        case Wave::Sine: return std::sin(phase);
        case Wave::Triangle: return 2 / std::numbers::pi * std::asin(std::sin(phase));
        case Wave::Bell:
            return (std::sin(phase) + 0.3 * std::sin(2 * phase) + 0.1 * std::sin(3 * phase)) / 1.4;
        case Wave::Brass: {
            // Harmonics under 1/n, none above the highest pitch the rate can carry.
            double sum = 0.0;
            double weight = 0.0;
            for (int n = 1; n <= BRASS_HARMONICS && n * frequency < 0.45 * RATE; ++n) {
                sum += std::sin(n * phase) / n;
                weight += 1.0 / n;
            }
            return sum / weight;
        }
    }
    return 0.0;
}

// The share of a one-pole smoothing filter that passes each sample at `cutoff`.
double Smoothing(double cutoff) { return 1.0 - std::exp(-TWO_PI * cutoff / RATE); }

}  // namespace

SoundMix::SoundMix(double seconds)
    : samples_(static_cast<std::size_t>(std::lround(seconds * RATE)), 0.0),
      noiseState_(NOISE_SEED) {}

void SoundMix::Add(const Tone& tone) {
    const auto first = static_cast<std::size_t>(std::lround(tone.start * RATE));
    const auto count = static_cast<std::size_t>(std::lround(tone.length * RATE));
    double phase = 0.0;
    for (std::size_t i = 0; i < count && first + i < samples_.size(); ++i) {
        const double t = static_cast<double>(i) / RATE;
        // Equal times give equal ratios: gliding from 440 to 880, the pitch at half time is about
        // 622, not 660. Both ends must be above zero.
        const double glide = tone.from * std::pow(tone.to / tone.from, t / tone.length);
        const double frequency =
            glide * (1.0 + tone.vibratoDepth * std::sin(TWO_PI * tone.vibratoRate * t));
        samples_[first + i] += tone.gain * Level(t, tone.length, tone.attack, tone.decay) *
                               WaveAt(tone.wave, phase, frequency);
        // Accumulated step by step, since a phase computed from `t` and the current frequency
        // would jump as the pitch moves. Wrapping changes nothing audible because every wave has a
        // period of 2 pi.
        phase = std::fmod(phase + TWO_PI * frequency / RATE, TWO_PI);
    }
}

void SoundMix::Add(const Burst& burst) {
    const auto first = static_cast<std::size_t>(std::lround(burst.start * RATE));
    const auto count = static_cast<std::size_t>(std::lround(burst.length * RATE));
    const double high = Smoothing(burst.highCut);
    const double low = Smoothing(burst.lowCut);
    double smooth = 0.0;
    double rumble = 0.0;
    for (std::size_t i = 0; i < count && first + i < samples_.size(); ++i) {
        // The first filter smooths away what lies above `highCut`, the second follows what lies
        // below `lowCut`; their difference keeps the band between.
        smooth += high * (NextNoise() - smooth);
        rumble += low * (smooth - rumble);
        const double t = static_cast<double>(i) / RATE;
        samples_[first + i] +=
            burst.gain * Level(t, burst.length, 0.0005, burst.decay) * (smooth - rumble);
    }
}

std::vector<std::int16_t> SoundMix::Finish(double peak) const {
    double loudest = 0.0;
    for (const double sample : samples_) loudest = std::max(loudest, std::abs(sample));
    // With the loudest sample at 2.5 and a peak of 0.8 the scale is 0.32, and that sample becomes
    // 26214 if no fade touches it. A silent mix gets 0 instead of a division by zero. `peak` must
    // not exceed 1, or samples can leave the 16-bit range.
    const double scale = loudest > 0 ? peak / loudest : 0.0;
    std::vector<std::int16_t> out;
    out.reserve(samples_.size());
    const double end = static_cast<double>(samples_.size()) / RATE;
    for (std::size_t i = 0; i < samples_.size(); ++i) {
        const double t = static_cast<double>(i) / RATE;
        const double fade = std::min({1.0, t / FADE_IN, (end - t) / FADE_OUT});
        out.push_back(static_cast<std::int16_t>(std::lround(samples_[i] * scale * fade * 32767)));
    }
    return out;
}

double SoundMix::NextNoise() {
    // xorshift32: small, fixed and the same on every machine.
    noiseState_ ^= noiseState_ << 13;
    noiseState_ ^= noiseState_ >> 17;
    noiseState_ ^= noiseState_ << 5;
    // The shifts keep a non-zero state non-zero, so the result lies strictly between -1 and 1. A
    // seed of zero would stay zero and give a constant.
    return noiseState_ / 2147483648.0 - 1.0;
}

}  // namespace ludo
