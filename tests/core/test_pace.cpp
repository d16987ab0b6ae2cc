#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "tests/core/MatchFixture.h"

namespace ludo::coretest {
namespace {

// A four-player bot match on animated tweens, stepped frame by frame, every effect kept with
// the game time it played at. The speeds are set in order before the match.
class TimedMatch final : public MatchFixture, private SoundEffects {
public:
    struct Effect {
        std::string name;
        double at;
    };

    TimedMatch(std::initializer_list<GameSpeed> speeds, std::uint64_t seed)
        : MatchFixture(platform::TweenMode::Animated) {
        logic.AudioFXRef = this;
        for (const GameSpeed speed : speeds) logic.SetGameSpeed(speed);
        random.fallback.emplace(seed);
        logic.isUserPlayedByBot = true;
        StartMatch(4, GameType::WithBot);
        DieOf(0).HandleClick();
    }
    void TestBody() override {}

    bool Over() const { return !screens.gameOverLists.empty(); }
    // Where every piece is drawn: its place, and the offset and scale of its inner visual.
    std::vector<float> Drawn() const {
        std::vector<float> drawn;
        for (const auto& own : pieces)
            for (const auto& piece : own) {
                const platform::Vec2 place = piece->Drawn();
                const platform::Vec2 offset = piece->VisualOffset();
                const platform::Vec2 scale = piece->VisualScale();
                drawn.insert(drawn.end(), {place.x, place.y, offset.x, offset.y, scale.x, scale.y});
            }
        return drawn;
    }
    std::vector<std::vector<int>> Rolls() const {
        std::vector<std::vector<int>> rolls;
        for (const auto& die : dice) rolls.push_back(die->rolledFaces);
        return rolls;
    }
    std::vector<int> Places() const {
        std::vector<int> places;
        for (const auto& own : pieces)
            for (const auto& piece : own) places.push_back(piece->currentIndex);
        return places;
    }
    double Now() const { return scheduler.Now(); }

    std::vector<Effect> effects;
    using MatchFixture::log;
    using MatchFixture::logic;
    using MatchFixture::Run;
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
// game time, the pause before the game-over screen included, and every frame drawn at Fast
// half way through the Normal frame's time as the Normal one draws it: the waits, the walks,
// the walks back and the arrangements all go at twice the pace. Fast set twice is still
// Fast, and Fast and back is Normal exactly.
TEST(PaceTest, AFastMatchPlaysAndDrawsTheSameMatchInHalfTheGameTime) {
    constexpr double FRAME = 1.0 / 50.0;  // halves exactly, in the clock and in the tweens
    constexpr double LONGEST_MATCH = 5000.0;
    for (const std::uint64_t seed : {3u, 8u}) {
        SCOPED_TRACE(seed);
        TimedMatch normal({GameSpeed::Fast, GameSpeed::Fast, GameSpeed::Normal}, seed);
        TimedMatch fast({GameSpeed::Fast, GameSpeed::Fast}, seed);
        EXPECT_EQ(normal.logic.CurrentGameSpeed(), GameSpeed::Normal);
        EXPECT_EQ(fast.logic.CurrentGameSpeed(), GameSpeed::Fast);
        long frames = 0;
        while (!normal.Over() && normal.Now() < LONGEST_MATCH) {
            normal.Run(FRAME);
            fast.Run(FRAME / 2);
            ++frames;
            ASSERT_EQ(fast.Drawn(), normal.Drawn()) << "frame " << frames;
            ASSERT_EQ(fast.Over(), normal.Over()) << "frame " << frames;
        }
        ASSERT_TRUE(normal.Over());
        EXPECT_EQ(fast.screens.gameOverLists, normal.screens.gameOverLists);
        EXPECT_EQ(fast.Rolls(), normal.Rolls());
        EXPECT_EQ(fast.Places(), normal.Places());
        EXPECT_EQ(fast.log.lines, normal.log.lines);
        ASSERT_EQ(fast.effects.size(), normal.effects.size());
        ASSERT_GT(normal.effects.size(), 500u);
        for (std::size_t e = 0; e < normal.effects.size(); ++e) {
            ASSERT_EQ(fast.effects[e].name, normal.effects[e].name) << e;
            ASSERT_DOUBLE_EQ(fast.effects[e].at, normal.effects[e].at / 2) << e;
        }
        EXPECT_EQ(fast.logic.DiceCounts(), normal.logic.DiceCounts());
    }
}

class PaceChangeTest : public MatchFixture {
protected:
    // The game time of one turn of player 0: the roll of a 3, the walk of a piece on the
    // track, the change of turn.
    double TurnSeconds() {
        SetTurn(0);
        PutAt(0, 0, 20);
        Script({3});
        DieOf(0).HandleClick();
        return scheduler.RunUntilIdle(100.0);
    }
};

// A match keeps the pace it was set up with; a change waits until it is left.
TEST_F(PaceChangeTest, AChangeDuringAMatchWaitsForTheNext) {
    StartMatch(2);
    const double normal = TurnSeconds();
    ASSERT_GT(normal, 1.0);
    logic.SetGameSpeed(GameSpeed::Fast);
    EXPECT_EQ(logic.CurrentGameSpeed(), GameSpeed::Normal);
    EXPECT_DOUBLE_EQ(TurnSeconds(), normal);
    Restart(2);
    EXPECT_EQ(logic.CurrentGameSpeed(), GameSpeed::Fast);
    EXPECT_DOUBLE_EQ(TurnSeconds(), normal / 2);
}

}  // namespace
}  // namespace ludo::coretest
