/*
 * Checks that game speed changes only the timing of a match, not its course. TimedMatch plays a
 * whole bot match inside its constructor and keeps what happened, so a test can build one at each
 * speed from the same seed and compare the two. The remaining tests look at the timing values
 * themselves and at the moment a new speed takes effect. Speed has to be set before the match
 * starts, as a change made during one is held back until the match data is cleared.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tests/core/MatchFixture.h"

namespace ludo::coretest {
namespace {

// What a four-player bot match did, every effect with the game time it played at.
class TimedMatch final : public MatchFixture, private SoundEffects {
public:
    struct Effect {
        std::string name;
        double at;
    };

    // Plays the match to its end before returning. The sound sink, speed and seed are set before
    // StartMatch, so they hold from the first event. One click on die 0 sets the match going, and
    // RunUntilIdle then works through the scheduled events until none are left.
    TimedMatch(GameSpeed speed, std::uint64_t seed) {
        logic.AudioFXRef = this;
        logic.SetGameSpeed(speed);
        random.fallback.emplace(seed);
        logic.isUserPlayedByBot = true;
        StartMatch(4, GameType::WithBot);
        DieOf(0).HandleClick();
        seconds = scheduler.RunUntilIdle(1e6);
    }
    // testing::Test declares this pure virtual; without a body here the class could not be created
    // as a plain object inside a TEST.
    void TestBody() override {}

    // Faces are grouped by die, in the order rolled; the order of rolls between different players
    // is not visible here.
    std::vector<std::vector<int>> Rolls() const {
        std::vector<std::vector<int>> rolls;
        for (const auto& die : dice) rolls.push_back(die->rolledFaces);
        return rolls;
    }
    // Four entries per player, in player order, so piece i of player p is at 4 * p + i.
    std::vector<int> Places() const {
        std::vector<int> places;
        for (const auto& own : pieces)
            for (const auto& piece : own) places.push_back(piece->currentIndex);
        return places;
    }

    double seconds = 0.0;  // to the game-over screen
    std::vector<Effect> effects;
    using MatchFixture::log;
    using MatchFixture::logic;
    using MatchFixture::screens;

private:
    // Stamps the sound with the scheduler's game time, not real time, so the times can be compared
    // between runs.
    void Played(const char* name) { effects.push_back({name, scheduler.Now()}); }
    void PieceMove() override { Played("PieceMove"); }
    void DiceUnRoll() override { Played("DiceUnRoll"); }
    void DiceRoll() override { Played("DiceRoll"); }
    void PieceAtFinalHome() override { Played("PieceAtFinalHome"); }
    void PieceCaptured() override { Played("PieceCaptured"); }
};

// The same seed at both speeds: the same rolls, moves, log and places, each step at half the
// game time, the pause before the game-over screen included.
TEST(PaceTest, AFastMatchPlaysTheSameMatchInHalfTheGameTime) {
    for (const std::uint64_t seed : {3u, 8u}) {
        SCOPED_TRACE(seed);
        const TimedMatch normal(GameSpeed::Normal, seed);
        const TimedMatch fast(GameSpeed::Fast, seed);
        // Exactly one game-over list shows that the match really ended, and ended once.
        ASSERT_EQ(normal.screens.gameOverLists.size(), 1u);
        EXPECT_EQ(fast.screens.gameOverLists, normal.screens.gameOverLists);
        EXPECT_EQ(fast.Rolls(), normal.Rolls());
        EXPECT_EQ(fast.Places(), normal.Places());
        EXPECT_EQ(fast.log.lines, normal.log.lines);
        ASSERT_EQ(fast.effects.size(), normal.effects.size());
        // Guards against a match that stalls early, whose few effects would make the comparison
        // below prove little.
        ASSERT_GT(normal.effects.size(), 500u);
        for (std::size_t e = 0; e < normal.effects.size(); ++e) {
            // Asserts rather than expects, because after the first difference the later entries
            // would no longer correspond.
            ASSERT_EQ(fast.effects[e].name, normal.effects[e].name) << e;
            ASSERT_DOUBLE_EQ(fast.effects[e].at, normal.effects[e].at / 2) << e;
        }
        EXPECT_DOUBLE_EQ(fast.seconds, normal.seconds / 2);
        EXPECT_EQ(fast.logic.DiceCounts(), normal.logic.DiceCounts());
    }
}

using PaceValuesTest = MatchFixture;

TEST_F(PaceValuesTest, FastHalvesEveryTimingValueAndNormalRestoresThem) {
    const GameLogic fresh{scheduler, tweens, random, log};
    // The SPEED_ values are halved just like the waits, not doubled.
    const float GameLogic::* const values[] = {
        &GameLogic::WAITTIME_FOR_TURNCHANGE,      &GameLogic::WAITTIME_FOR_ROLLDICE,
        &GameLogic::WAITTIME_FOR_PIECEMOVE,       &GameLogic::WAITTIME_FOR_PIECEMOVE_BACKWARD,
        &GameLogic::WAITTIME_FOR_SCALEUPDOWN,     &GameLogic::SPEED_FOR_PIECEMOVE,
        &GameLogic::SPEED_FOR_PIECEMOVE_BACKWARD, &GameLogic::SPEED_FOR_ROLLDICE,
        &GameLogic::SPEED_FOR_SCALEUPDOWN};
    logic.SetGameSpeed(GameSpeed::Fast);
    // Set twice on purpose: the halves must come from the normal values, not the current ones, or
    // 1.0 would end at 0.25 instead of 0.5.
    logic.SetGameSpeed(GameSpeed::Fast);
    EXPECT_EQ(logic.CurrentGameSpeed(), GameSpeed::Fast);
    // Exact comparison is sound here, as halving a float of ordinary size loses no bits.
    for (const auto value : values) EXPECT_EQ(logic.*value, fresh.*value / 2);
    logic.SetGameSpeed(GameSpeed::Normal);
    for (const auto value : values) EXPECT_EQ(logic.*value, fresh.*value);
}

// A match keeps the pace it was set up with; a change waits until it is left.
TEST_F(PaceValuesTest, AChangeDuringAMatchWaitsForTheNext) {
    StartMatch(2);
    logic.SetGameSpeed(GameSpeed::Fast);
    EXPECT_EQ(logic.CurrentGameSpeed(), GameSpeed::Normal);
    EXPECT_EQ(logic.WAITTIME_FOR_ROLLDICE, 1.0f);
    // Clearing the match data is what applies the waiting speed; the roll wait goes from 1.0 to
    // 0.5 here.
    logic.ClearGameData();
    EXPECT_EQ(logic.CurrentGameSpeed(), GameSpeed::Fast);
    EXPECT_EQ(logic.WAITTIME_FOR_ROLLDICE, 0.5f);
}

}  // namespace
}  // namespace ludo::coretest
