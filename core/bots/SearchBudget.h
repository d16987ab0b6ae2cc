#pragma once

namespace ludo::bots {

// How much the Expert may think over one decision, in turns its search plays: work, not
// time, so a seed replays the same match on any machine, however busy.
struct SearchBudget {
    // The turns the Expert's search plays in a millisecond on one core of the development
    // machine (ludo-bench-bots measures the decisions).
    static constexpr int ROLLS_PER_MILLISECOND = 6'000;
    static constexpr int DEFAULT_MILLISECONDS = 5;

    // The budget of `milliseconds` of thinking, a millisecond standing for
    // `rollsPerMillisecond` rolls.
    static constexpr SearchBudget ForMilliseconds(int milliseconds,
                                                  int rollsPerMillisecond = ROLLS_PER_MILLISECOND) {
        return {milliseconds * rollsPerMillisecond};
    }

    int simulatedRolls = DEFAULT_MILLISECONDS * ROLLS_PER_MILLISECOND;
};

}  // namespace ludo::bots
