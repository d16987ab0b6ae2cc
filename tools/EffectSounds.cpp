/*
 * Synthesizes the game's sound effects and returns them as WAV files held in memory. A recipe
 * function opens a SoundMix of fixed length, adds tones and noise bursts at their own start times,
 * and returns the mix. A constant table pairs each recipe with a file name and a peak level;
 * EffectSoundFiles walks it, finishes each mix at its peak and encodes the result. The recipes
 * share only constants, so none depends on another having run. Fields left out of a Tone or Burst
 * take that type's defaults, and those given must follow its declaration order.
 */
#include "tools/EffectSounds.h"

#include <array>
#include <string>

#include "tools/SoundMix.h"
#include "tools/Wav.h"

namespace ludo {

namespace {

// Pitches of the notes the tunes use.
constexpr double G5 = 783.99;
constexpr double C6 = 1046.5;
constexpr double E6 = 1318.51;
constexpr double G6 = 1567.98;
constexpr double C7 = 2093.0;
// Half of C6, which puts the bass of the closing chord exactly one octave below its root.
constexpr double C5 = 523.25;

// A soft hop: a low wooden tap that drops in pitch.
SoundMix PieceMove() {
    SoundMix mix(0.08);
    mix.Add(Tone{.length = 0.08, .from = 640, .to = 380, .attack = 0.002, .decay = 0.018});
    // Both ends are twice the main tone's, 1280 over 640 and 760 over 380, but this sweep is over
    // after 0.05 instead of 0.08, so it colours mainly the start of the tap.
    mix.Add(Tone{
        .length = 0.05, .from = 1280, .to = 760, .gain = 0.2, .attack = 0.001, .decay = 0.008});
    mix.Add(Burst{.length = 0.008, .gain = 0.25, .decay = 0.002, .lowCut = 800, .highCut = 3500});
    return mix;
}

// One knock of a die on the board: a grain of noise and a short high ping.
void Knock(SoundMix& mix, double at, double pitch, double gain) {
    // The caller's pitch and gain scale the whole knock. For pitch 2100 and gain 0.8 the noise has
    // gain 0.8, and the ping falls from 2100 to 1890 at gain 0.36.
    mix.Add(Burst{.start = at,
                  .length = 0.02,
                  .gain = gain,
                  .decay = 0.004,
                  .lowCut = 1200,
                  .highCut = 6000});
    // The ping outlasts the noise, so a knock takes up 0.03 from `at`, and the mix needs that much
    // room after its last knock.
    mix.Add(Tone{.start = at,
                 .length = 0.03,
                 .from = pitch,
                 .to = 0.9 * pitch,
                 .gain = 0.45 * gain,
                 .attack = 0.001,
                 .decay = 0.006});
}

struct KnockAt {
    double at;
    double pitch;
    double gain;
};

// The gaps vary from 0.023 to 0.037, and lower, louder knocks alternate with higher, softer ones,
// so the rattle has no even beat. Both dice sounds read this table, so a change here alters both.
constexpr std::array<KnockAt, 8> SHAKE{{{0.0, 2100, 0.8},
                                        {0.033, 2650, 0.6},
                                        {0.07, 1900, 0.9},
                                        {0.098, 2450, 0.55},
                                        {0.135, 2250, 0.75},
                                        {0.162, 2800, 0.5},
                                        {0.195, 2000, 0.65},
                                        {0.218, 2550, 0.4}}};

// The die shaken in the hand: a rattle of knocks, fading.
SoundMix DiceUnRoll() {
    // The last knock starts at 0.218 and its ping ends at 0.248, just inside the mix; a later
    // entry in SHAKE would need a longer one.
    SoundMix mix(0.25);
    for (const KnockAt& knock : SHAKE) Knock(mix, knock.at, knock.pitch, knock.gain);
    return mix;
}

// The die thrown: a quicker rattle, then it lands with a thud and a click.
SoundMix DiceRoll() {
    // All three layers of the landing start here. The longest, the low thud, lasts 0.1 and so ends
    // exactly with the mix at 0.3.
    constexpr double LANDING = 0.2;
    SoundMix mix(0.3);
    // Only knocks before 0.18 are kept. The last of them, at 0.162, is over by 0.192, so no knock
    // rings across the landing; the entries at 0.195 and 0.218 drop out. The kept ones hold their
    // times and gains and only rise in pitch by a tenth.
    for (const KnockAt& knock : SHAKE)
        if (knock.at < LANDING - 0.02) Knock(mix, knock.at, knock.pitch * 1.1, knock.gain);
    mix.Add(Tone{.start = LANDING,
                 .length = 0.1,
                 .from = 190,
                 .to = 110,
                 .gain = 0.6,
                 .attack = 0.001,
                 .decay = 0.03});
    mix.Add(Burst{.start = LANDING,
                  .length = 0.04,
                  .gain = 0.7,
                  .decay = 0.007,
                  .lowCut = 300,
                  .highCut = 4000});
    mix.Add(Tone{.start = LANDING,
                 .length = 0.05,
                 .from = 1700,
                 .to = 1550,
                 .gain = 0.4,
                 .attack = 0.001,
                 .decay = 0.01});
    return mix;
}

// Home: a bright arpeggio rising to the octave, with a sparkle on top.
SoundMix PieceAtFinalHome() {
    constexpr double LENGTH = 0.5;
    constexpr double STEP = 0.075;
    SoundMix mix(LENGTH);
    const std::array<double, 4> notes{C6, E6, G6, C7};
    for (std::size_t i = 0; i < notes.size(); ++i) {
        // Notes enter at 0, 0.075, 0.15 and 0.225, and each is given all the time left, so they
        // overlap instead of cutting one another off. The last has the longer decay, 0.15 against
        // 0.09.
        const double start = STEP * static_cast<double>(i);
        mix.Add(Tone{.start = start,
                     .length = LENGTH - start,
                     .from = notes[i],
                     .to = notes[i],
                     .gain = 0.6,
                     .attack = 0.004,
                     .decay = i + 1 == notes.size() ? 0.15 : 0.09,
                     .wave = Wave::Bell});
    }
    // Enters together with the fourth note, at 0.225. Twice G6 lies above every note of the
    // arpeggio, and the low gain keeps it in the background.
    mix.Add(Tone{.start = 3 * STEP,
                 .length = LENGTH - 3 * STEP,
                 .from = 2 * G6,
                 .to = 2 * G6,
                 .gain = 0.12,
                 .attack = 0.004,
                 .decay = 0.08});
    return mix;
}

// Sent back to the yard: a descending whoop.
SoundMix PieceCaptured() {
    SoundMix mix(0.4);
    mix.Add(Tone{.length = 0.4,
                 .from = 900,
                 .to = 170,
                 .attack = 0.012,
                 .decay = 0.3,
                 .wave = Wave::Triangle,
                 .vibratoRate = 16,
                 .vibratoDepth = 0.025});
    // The same fall an octave lower, 450 to 85 under 900 to 170. Length, attack and decay match
    // the upper tone's so that the two are heard as one voice; keep them in step.
    mix.Add(
        Tone{.length = 0.4, .from = 450, .to = 85, .gain = 0.35, .attack = 0.012, .decay = 0.3});
    return mix;
}

// A tiny tick.
SoundMix ToggleSelectionChange() {
    SoundMix mix(0.04);
    mix.Add(Tone{
        .length = 0.04, .from = 2600, .to = 2300, .gain = 0.7, .attack = 0.001, .decay = 0.006});
    mix.Add(Burst{.length = 0.006, .gain = 0.35, .decay = 0.0015, .lowCut = 1500, .highCut = 7000});
    return mix;
}

// A soft click with a little body under it.
SoundMix ButtonClicked() {
    SoundMix mix(0.06);
    mix.Add(Tone{
        .length = 0.05, .from = 1500, .to = 900, .gain = 0.55, .attack = 0.001, .decay = 0.01});
    // Lasts the full 0.06 of the mix, past the brighter tone's 0.05, so the click ends on its low
    // part.
    mix.Add(
        Tone{.length = 0.06, .from = 240, .to = 160, .gain = 0.8, .attack = 0.002, .decay = 0.015});
    mix.Add(Burst{.length = 0.006, .gain = 0.3, .decay = 0.0015, .lowCut = 800, .highCut = 4000});
    return mix;
}

// A short fanfare: three rising notes, then the major chord held and fading.
SoundMix GameOver() {
    constexpr double LENGTH = 1.2;
    constexpr double STEP = 0.14;
    // Where a fourth lead-in note would start: 3 * 0.14 = 0.42, which leaves 0.78 of the 1.2 for
    // the chord.
    constexpr double CHORD = 3 * STEP;
    SoundMix mix(LENGTH);
    const std::array<double, 3> leadIn{G5, C6, E6};
    // Each note fills 0.13 of its 0.14 step; the remaining 0.01 separates it from the next note,
    // and the last one from the chord.
    for (std::size_t i = 0; i < leadIn.size(); ++i)
        mix.Add(Tone{.start = STEP * static_cast<double>(i),
                     .length = STEP - 0.01,
                     .from = leadIn[i],
                     .to = leadIn[i],
                     .gain = 0.5,
                     .attack = 0.012,
                     .wave = Wave::Brass});
    // These three sound at once, so each gets a lower gain than a lead-in note, 0.32 against 0.5.
    for (const double note : {C6, E6, G6})
        mix.Add(Tone{.start = CHORD,
                     .length = LENGTH - CHORD,
                     .from = note,
                     .to = note,
                     .gain = 0.32,
                     .attack = 0.015,
                     .decay = 0.7,
                     .wave = Wave::Brass,
                     .vibratoRate = 5.5,
                     .vibratoDepth = 0.005});
    mix.Add(Tone{.start = CHORD,
                 .length = LENGTH - CHORD,
                 .from = C5,
                 .to = C5,
                 .gain = 0.25,
                 .attack = 0.02,
                 .decay = 0.7,
                 .wave = Wave::Triangle});
    return mix;
}

struct Effect {
    // Becomes the file name without its extension, so renaming an entry changes the path of the
    // generated file.
    const char* name;
    // A plain function pointer, which lets the whole table be constexpr.
    SoundMix (*recipe)();
    double peak;  // of full scale: the frequent small sounds quieter, none clipped
};

// In the order of the clips of the sound effects.
constexpr std::array<Effect, 8> EFFECTS{{{"PieceMove", PieceMove, 0.6},
                                         {"DiceUnRoll", DiceUnRoll, 0.8},
                                         {"DiceRoll", DiceRoll, 0.85},
                                         {"PieceAtFinalHome", PieceAtFinalHome, 0.8},
                                         {"PieceCaptured", PieceCaptured, 0.8},
                                         {"ToggleSelectionChange", ToggleSelectionChange, 0.5},
                                         {"ButtonClicked", ButtonClicked, 0.6},
                                         {"GameOver", GameOver, 0.85}}};

}  // namespace

// Renders every effect anew on each call, in table order. The rate given to WavFile has to be the
// one the samples were made at, or pitch and length would both shift.
std::vector<GeneratedFile> EffectSoundFiles() {
    std::vector<GeneratedFile> files;
    for (const Effect& effect : EFFECTS)
        files.push_back({std::string("sounds/") + effect.name + ".wav",
                         WavFile(effect.recipe().Finish(effect.peak), SOUND_SAMPLE_RATE)});
    return files;
}

}  // namespace ludo
