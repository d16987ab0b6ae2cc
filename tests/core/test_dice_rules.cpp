#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "core/rules/DiceRules.h"
#include "core/rules/DiceTally.h"
#include "tests/core/MatchFixture.h"

namespace ludo::coretest {
namespace {

using ::testing::ElementsAre;
using Asked = ScriptedRandom::Asked;

using DiceRulesTest = MatchFixture;

// One roll of player 0 from a given state: the random draws it makes and what it leaves.
TEST_F(DiceRulesTest, SixRulesTable) {
    struct Case {
        const char* name;
        bool allInYard;
        int sixesBefore;
        bool flagBefore;
        std::optional<int> wanted;
        std::vector<int> draws;
        int shown;
        bool flag;
        std::size_t sixRun;
        std::vector<Asked> asked;
    };
    // A row a line, as laid out by hand.
    // clang-format off
    const Case cases[] = {
        {"a plain roll clears the flag", false, 0, true, {}, {3}, 3, false, 0, {{1, 7}}},
        {"a six earns a roll", false, 0, false, {}, {6}, 6, true, 1, {{1, 7}}},
        {"the second six still earns one", false, 1, true, {}, {6}, 6, true, 2, {{1, 7}}},
        {"the third six is not granted", false, 2, false, {}, {6, 4}, 4, false, 3,
         {{1, 7}, {1, 6}}},
        {"a fourth six neither", false, 3, false, {}, {6, 5}, 5, false, 4, {{1, 7}, {1, 6}}},
        {"all in the yard rolls a six", true, 0, false, {}, {2}, 6, true, 1, {{1, 7}}},
        {"a forced six counts in the run", true, 2, false, {}, {1, 2}, 2, false, 3,
         {{1, 7}, {1, 6}}},
        {"the testing face is shown, rules as drawn", false, 0, false, 6, {2}, 6, false, 0,
         {{1, 7}}},
        {"a drawn six under a testing face", false, 0, false, 1, {6}, 1, true, 1, {{1, 7}}},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart(2);
        random.asked.clear();
        if (!c.allInYard) PutAt(0, 0, 20);
        SetMatch([&](rules::MatchRecord& match) {
            match.sixRun = c.sixesBefore;
            match.extraTurn = c.flagBefore;
        });
        logic.isTestingWithWantedDice = c.wanted.has_value();
        logic.currentWantedRolledDiceFaceCount = c.wanted.value_or(0);
        random.values.assign(c.draws.begin(), c.draws.end());

        DieOf(0).HandleClick();

        EXPECT_EQ(logic.CURRENT_DICE_COUNT, c.shown);
        EXPECT_THAT(DieOf(0).rolledFaces, ElementsAre(c.shown));
        EXPECT_EQ(logic.isApplicableForSequentialTurn, c.flag);
        EXPECT_EQ(logic.continuesSixDiceList.size(), c.sixRun);
        EXPECT_EQ(random.asked, c.asked);
        EXPECT_FALSE(logic.isTestingWithWantedDice);
        EXPECT_TRUE(random.values.empty());
    }
}

// A testing face no die shows is refused with one line and the drawn value stands; either
// way the hook is spent. The piece then walks by what the die shows.
TEST_F(DiceRulesTest, TestingFacesADieCannotShowAreRefused) {
    struct Case {
        int wanted;
        int shown;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {0, 3, {"Testing face 0 refused: a die shows 1 to 6"}},
        {-1, 3, {"Testing face -1 refused: a die shows 1 to 6"}},
        {7, 3, {"Testing face 7 refused: a die shows 1 to 6"}},
        {9, 3, {"Testing face 9 refused: a die shows 1 to 6"}},
        {1, 1, {}},
        {6, 6, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wanted);
        Restart(2);
        log.lines.clear();
        PutAt(0, 0, 20);
        // With the other three home, piece 0 is the only one that can move. On a shown 6 a yard
        // piece could leave too, and the walk would no longer be the only move.
        Finish(0, {1, 2, 3});
        logic.isTestingWithWantedDice = true;
        logic.currentWantedRolledDiceFaceCount = c.wanted;
        Script({3});

        DieOf(0).HandleClick();

        EXPECT_EQ(logic.CURRENT_DICE_COUNT, c.shown);
        EXPECT_THAT(DieOf(0).rolledFaces, ElementsAre(c.shown));
        EXPECT_FALSE(logic.isTestingWithWantedDice);
        EXPECT_EQ(log.lines, c.lines);
        Run(logic.WAITTIME_FOR_ROLLDICE + c.shown * logic.WAITTIME_FOR_PIECEMOVE + EPS);
        EXPECT_EQ(PieceOf(0, 0).currentIndex, 20 + c.shown);
    }
}

// Tweens that take their time, so there are some running when the die is clicked.
class AnimatedDiceRulesTest : public MatchFixture {
protected:
    AnimatedDiceRulesTest() : MatchFixture(platform::TweenMode::Animated) {}
};

TEST_F(AnimatedDiceRulesTest, ARollMakesEveryDieUnclickableAndEndsEveryTween) {
    StartMatch(4);
    bool completed = false;
    tweens.Move(PieceOf(1, 0).transformToMove, {3.0f, 3.0f, 0.0f},
                {.duration = 5.0f, .onComplete = [&] { completed = true; }});
    tweens.Scale(PieceOf(2, 0).transformToScale, {2.0f, 2.0f},
                 {.duration = 1.0f, .repeat = platform::ENDLESS});
    Script({3});
    DieOf(0).HandleClick();
    EXPECT_TRUE(completed);
    EXPECT_EQ(tweens.RunningCount(), 0u);
    for (int p = 0; p < 4; ++p) EXPECT_FALSE(DieOf(p).clickable) << p;
}

TEST_F(DiceRulesTest, TheMoveIsChosenOneSecondAfterTheRoll) {
    StartMatch(2);
    PutAt(0, 0, 20);
    Script({4});
    DieOf(0).HandleClick();
    // A literal second, not WAITTIME_FOR_ROLLDICE, pins the wait itself. Just short of it the
    // piece is at 20, just after it at 21, the first of four steps.
    Run(1.0 - EPS);
    EXPECT_EQ(PieceOf(0, 0).currentIndex, 20);
    Run(2 * EPS);
    EXPECT_EQ(PieceOf(0, 0).currentIndex, 21) << "the only movable piece walks at once";
}

// Six, then a 3 that captures, then six, then six: the run counts through the capture, so
// the last six is the third and becomes 1 to 5; then the turn passes.
TEST_F(DiceRulesTest, TheSixRunCountsThroughACapture) {
    StartMatch(2);
    PutAt(0, 0, 10);
    Finish(0, {1, 2, 3});
    // Player 0's track indices are the cell numbers, so this piece stands where 10 + 6 + 3 will
    // land, and cell 19 is not a safe one.
    PutOnCell(1, 0, 19);
    const double roll = logic.WAITTIME_FOR_ROLLDICE;
    const double turn = logic.WAITTIME_FOR_TURNCHANGE;
    const double step = logic.WAITTIME_FOR_PIECEMOVE;

    Script({6});
    DieOf(0).HandleClick();
    Run(roll + 6 * step + turn + EPS);
    ASSERT_EQ(PieceOf(0, 0).currentIndex, 16);
    ASSERT_TRUE(DieOf(0).clickable) << "a six plays again";

    Script({3});
    DieOf(0).HandleClick();
    EXPECT_FALSE(logic.isApplicableForSequentialTurn);
    // Read before any time runs, while the piece still stands where it was. It takes one hop per
    // index down to -1, the yard: cell 19 is index 45 for player 1 of two, so 46 hops.
    const int backHops = PieceOf(1, 0).currentIndex + 1;
    Run(roll + 3 * step + backHops * logic.WAITTIME_FOR_PIECEMOVE_BACKWARD + turn + EPS);
    ASSERT_TRUE(PieceOf(1, 0).IsOnHome());
    ASSERT_EQ(logic.TURN_INDEX, 0) << "a capture plays again";
    EXPECT_THAT(logic.continuesSixDiceList, ElementsAre(0));

    Script({6});
    DieOf(0).HandleClick();
    Run(roll + 6 * step + turn + EPS);
    ASSERT_EQ(PieceOf(0, 0).currentIndex, 25);
    ASSERT_EQ(logic.TURN_INDEX, 0);

    // Two sixes are counted by now, so this 6 is the third: the 2 is drawn in its place and the
    // piece goes from 25 to 27.
    Script({6, 2});
    DieOf(0).HandleClick();
    EXPECT_EQ(logic.CURRENT_DICE_COUNT, 2);
    EXPECT_THAT(DieOf(0).rolledFaces, ElementsAre(6, 3, 6, 2));
    Run(roll + 2 * step + turn + EPS);
    EXPECT_EQ(PieceOf(0, 0).currentIndex, 27);
    EXPECT_EQ(logic.TURN_INDEX, 1);
    EXPECT_THAT(logic.continuesSixDiceList, ::testing::IsEmpty());
}

// Every piece left is too close to the finish: the six cannot be used, yet it still earns
// the roll that follows and stays counted.
TEST_F(DiceRulesTest, AnUnusableSixStillPlaysAgain) {
    StartMatch(2);
    Finish(0, {0, 1, 2});
    // 52 + 6 is 58, past the finish at 56.
    PutAt(0, 3, 52);
    Script({6});
    DieOf(0).HandleClick();
    Run(logic.WAITTIME_FOR_ROLLDICE + EPS);
    EXPECT_EQ(LogCount("PASS THE TURN"), 1);
    Run(logic.WAITTIME_FOR_TURNCHANGE);
    EXPECT_EQ(logic.TURN_INDEX, 0);
    EXPECT_TRUE(DieOf(0).clickable);
    // One tap tween from the start of the match, one from the turn given back.
    EXPECT_EQ(DieOf(0).tapTweens, 2);
    EXPECT_THAT(logic.continuesSixDiceList, ElementsAre(0));
}

// A die drawn elsewhere is known by what it shows and whether a denied six was drawn again:
// from that the rules make the same roll RollDie made, for every state of the six run and
// the yard and every draw, and refuse whatever no draw can show.
TEST(RollShowingTest, MakesTheRollOfEveryDrawAndNothingElse) {
    for (const bool allInYard : {false, true})
        for (int sixesBefore = 0; sixesBefore <= 3; ++sixesBefore)
            for (const bool flagBefore : {false, true}) {
                rules::MatchRecord match = rules::MatchRecord::Start(2);
                if (!allInYard) match.pieces[0][0] = 20;
                match.sixRun = sixesBefore;
                match.extraTurn = flagBefore;
                SCOPED_TRACE(::testing::Message() << "yard " << allInYard << ", sixes "
                                                  << sixesBefore << ", flag " << flagBefore);
                std::set<std::pair<int, bool>> shown;
                for (int first = 1; first <= 6; ++first)
                    for (int redraw = 1; redraw <= 5; ++redraw) {
                        ScriptedRandom random;
                        random.values = {first, redraw};
                        const rules::DieRoll rolled = rules::RollDie(match, 0, random);
                        shown.insert({rolled.value, rolled.redrawn});
                        const auto given =
                            rules::RollShowing(match, 0, rolled.value, rolled.redrawn);
                        ASSERT_TRUE(given.has_value()) << first << ", " << redraw;
                        EXPECT_EQ(given->countsSix, rolled.countsSix);
                        EXPECT_EQ(given->extraTurn, rolled.extraTurn);
                        EXPECT_EQ(given->forced, rolled.forced);
                        EXPECT_EQ(rules::FreeDraw(*given), rules::FreeDraw(rolled));
                    }
                for (int value = 0; value <= 7; ++value)
                    for (const bool redrawn : {false, true})
                        EXPECT_EQ(rules::RollShowing(match, 0, value, redrawn).has_value(),
                                  shown.contains({value, redrawn}))
                            << value << (redrawn ? " redrawn" : "");
            }
}

}  // namespace
}  // namespace ludo::coretest
