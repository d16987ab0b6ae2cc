/*
 * Checks how rolls are counted per player: through die clicks in the game, through a bot turn on
 * the rules kernel, and by plain addition. The clicking tests script the random draws, click a die
 * and compare whole DiceTally values, so a count in a wrong field fails too. The faces field takes
 * the value shown; the other fields tell how that value came about.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "core/rules/BotTurn.h"
#include "core/rules/DiceTally.h"
#include "tests/core/KernelMatches.h"
#include "tests/core/MatchFixture.h"

namespace ludo::coretest {
namespace {

using rules::DiceTally;

using DiceTallyTest = MatchFixture;

// One roll of player 0 from a given state, as the game counts it: the face shown, the free
// draw if any, and the sixes the rules made or unmade.
TEST_F(DiceTallyTest, EachRollIsCountedByHowItsValueCameAbout) {
    struct Case {
        const char* name;
        bool allInYard;
        int sixesBefore;
        std::optional<int> wanted;
        std::vector<int> draws;
        // The entry at value - 1 counts a face, so {0, 0, 1} is one 3; fields not named are zero.
        DiceTally tally;
    };
    // In the forced third six, the draw 1 becomes a six because the yard is full, that six is the
    // third of the run, and the redraw 2 is shown: faces gets a 2, both six counters go up and
    // freeFaces stays empty.
    const Case cases[] = {
        {"a plain roll is a free draw", false, 0, {}, {3},
         {.faces = {0, 0, 1}, .freeFaces = {0, 0, 1}}},
        {"a six of a run is a free draw too", false, 1, {}, {6},
         {.faces = {0, 0, 0, 0, 0, 1}, .freeFaces = {0, 0, 0, 0, 0, 1}}},
        {"a full yard forces the six: no free draw", true, 0, {}, {2},
         {.faces = {0, 0, 0, 0, 0, 1}, .forcedSixes = 1}},
        {"a third six is a free six, its redraw none", false, 2, {}, {6, 4},
         {.faces = {0, 0, 0, 1}, .freeFaces = {0, 0, 0, 0, 0, 1}, .redrawnSixes = 1}},
        {"a forced third six is forced and redrawn", true, 2, {}, {1, 2},
         {.faces = {0, 1}, .forcedSixes = 1, .redrawnSixes = 1}},
        {"the testing hook's face is no free draw", false, 0, 6, {2},
         {.faces = {0, 0, 0, 0, 0, 1}, .wantedFaces = 1}},
        {"a refused testing face leaves the draw free", false, 0, 7, {3},
         {.faces = {0, 0, 1}, .freeFaces = {0, 0, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart(2);
        if (!c.allInYard) PutAt(0, 0, 20);
        SetMatch([&](rules::MatchRecord& match) { match.sixRun = c.sixesBefore; });
        logic.isTestingWithWantedDice = c.wanted.has_value();
        logic.currentWantedRolledDiceFaceCount = c.wanted.value_or(0);
        random.values.assign(c.draws.begin(), c.draws.end());

        DieOf(0).HandleClick();

        // No time has run since the click, so the count has to be made with the roll, not with the
        // move.
        EXPECT_EQ(logic.DiceCounts()[0], c.tally);
        EXPECT_EQ(logic.DiceCounts()[1], DiceTally{}) << "only the roller's die counts";
    }
}

// A match's rolls add up per player; the next match starts from nothing, while the counts
// of the match left stay readable until then.
TEST_F(DiceTallyTest, CountsBelongToTheirPlayerAndMatch) {
    StartMatch(2);
    for (int player : {0, 1}) {
        PutAt(player, 0, 20);
        // With three pieces finished only one can move, and it walks without waiting for a choice.
        Finish(player, {1, 2, 3});
    }
    const auto rollAndWalk = [this](int draw) {
        Script({draw});
        DieOf(logic.TURN_INDEX).HandleClick();
        Run(logic.WAITTIME_FOR_ROLLDICE + draw * logic.WAITTIME_FOR_PIECEMOVE +
            logic.WAITTIME_FOR_TURNCHANGE + EPS);
    };
    // Player 0 walks from 20 to 23 and passes; player 1's six leads to 26 and keeps the turn, then
    // the two passes it back.
    rollAndWalk(3);
    rollAndWalk(6);
    rollAndWalk(2);
    ASSERT_EQ(logic.TURN_INDEX, 0) << "player 1 rolled a six and then a two";

    const DiceTally zero{.faces = {0, 0, 1}, .freeFaces = {0, 0, 1}};
    const DiceTally one{.faces = {0, 1, 0, 0, 0, 1}, .freeFaces = {0, 1, 0, 0, 0, 1}};
    EXPECT_EQ(logic.DiceCounts()[0], zero);
    EXPECT_EQ(logic.DiceCounts()[1], one);
    EXPECT_EQ(logic.DiceCounts()[1].Rolls(), 2u);
    EXPECT_EQ(logic.DiceCounts()[1].Sixes(), 1u);

    logic.ClearGameData();
    EXPECT_EQ(logic.DiceCounts()[1], one) << "the game-over screen reads them after the match";
    Restart(2);
    EXPECT_EQ(logic.DiceCounts(), rules::MatchDice{});
}

// The kernel counts a bot's roll as the game does, into the roller's entry.
TEST(KernelDiceTally, ABotTurnCountsItsRollForItsPlayer) {
    const rules::MatchRoutes routes = KernelRoutes(3);
    rules::MatchRecord match = rules::MatchRecord::Start(3);
    match.turn = 1;
    // Two sixes came before, so the drawn 6 is denied and the redraw 5 is shown.
    match.sixRun = 2;
    match.pieces[1][0] = 10;
    ScriptedRandom random;
    random.values = {6, 5};
    rules::MatchDice dice{};
    rules::PlayBotTurn(match, routes, random, &dice);
    EXPECT_EQ(dice[1], (DiceTally{.faces = {0, 0, 0, 0, 1},
                                  .freeFaces = {0, 0, 0, 0, 0, 1},
                                  .redrawnSixes = 1}));
    EXPECT_EQ(dice[0], DiceTally{});
    EXPECT_EQ(dice[2], DiceTally{});
}

TEST(DiceTallySums, AddUpFieldByField) {
    DiceTally sum{.faces = {1, 2, 3, 4, 5, 6}, .freeFaces = {1}, .forcedSixes = 2};
    // The last two counters are zero in sum and must come from the right side, while freeFaces and
    // forcedSixes must survive adding zeros. The faces pair up as 1 + 6, 2 + 5 and so on, hence
    // six sevens and 42 rolls.
    sum += DiceTally{.faces = {6, 5, 4, 3, 2, 1}, .redrawnSixes = 3, .wantedFaces = 1};
    EXPECT_EQ(sum, (DiceTally{.faces = {7, 7, 7, 7, 7, 7},
                              .freeFaces = {1},
                              .forcedSixes = 2,
                              .redrawnSixes = 3,
                              .wantedFaces = 1}));
    EXPECT_EQ(sum.Rolls(), 42u);
}

}  // namespace
}  // namespace ludo::coretest
