// GameLogic fed its rolls and moves by a source, as an online match feeds it the server's.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "core/MatchSource.h"
#include "core/rules/BotTurn.h"
#include "core/rules/DiceRules.h"
#include "tests/core/KernelMatches.h"
#include "tests/core/MatchFixture.h"

namespace ludo::coretest {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// One turn as a server makes it: the roll, whether its six was denied and drawn again, and
// the piece it moved (rules::NO_PIECE when none could move).
struct MadeTurn {
    int player = 0;
    int value = 0;
    bool redrawn = false;
    int piece = rules::NO_PIECE;
};

// A whole bot match of `players` on the rules kernel from `seed`, turn by turn.
std::vector<MadeTurn> KernelMatch(int players, std::uint64_t seed) {
    const rules::MatchRoutes routes = KernelRoutes(players);
    rules::MatchRecord match = rules::MatchRecord::Start(players);
    platform::SeededRandom random(seed);
    rules::MatchDice dice{};
    std::vector<MadeTurn> turns;
    while (!rules::IsGameOver(match)) {
        const rules::MatchDice before = dice;
        const rules::TurnRecord turn = rules::PlayBotTurn(match, routes, random, &dice);
        const auto p = static_cast<std::size_t>(turn.player);
        turns.push_back(
            {turn.player, turn.value, dice[p].redrawnSixes != before[p].redrawnSixes, turn.piece});
    }
    return turns;
}

// Hands GameLogic the steps of a match made elsewhere the moment it waits for each, as an
// online match does with events already come; or holds them back for a test to give.
class FedSource final : public MatchSource {
public:
    explicit FedSource(GameLogic& logic) : logic_(logic) {}

    bool PlaysHere(int player) const override { return player == here; }
    void AskRoll(int player) override { asked.push_back("roll " + std::to_string(player)); }
    void AskMove(int player, int piece) override {
        asked.push_back("move " + std::to_string(player) + " " + std::to_string(piece));
    }
    void AwaitRoll(int player) override {
        awaited.push_back("roll " + std::to_string(player));
        if (next < turns.size() && autoGive) GiveRoll();
    }
    void AwaitMove(int player) override {
        awaited.push_back("move " + std::to_string(player));
        if (autoGive) GiveMove();
    }
    void AwaitEnd() override { awaited.emplace_back("end"); }
    void MatchCleared() override { ++cleared; }

    void GiveRoll() {
        const MadeTurn& turn = turns.at(next);
        EXPECT_EQ(turn.player, logic_.Record().turn);
        const auto roll =
            rules::RollShowing(logic_.Record(), turn.player, turn.value, turn.redrawn);
        ASSERT_TRUE(roll.has_value());
        if (turn.piece == rules::NO_PIECE) ++next;
        logic_.GiveRoll(*roll);
    }
    void GiveMove() { logic_.GiveMove(turns.at(next++).piece); }

    std::vector<MadeTurn> turns;
    std::size_t next = 0;
    int here = -1;
    bool autoGive = true;
    std::vector<std::string> asked;
    std::vector<std::string> awaited;
    int cleared = 0;

private:
    GameLogic& logic_;
};

// What a match shows at a moment: its log and sounds so far, the record, and where each
// piece stands as shown.
struct Shown {
    std::size_t logLines = 0;
    std::size_t sounds = 0;
    rules::MatchRecord record;
    int dice = 0;
    std::vector<int> places;
    friend bool operator==(const Shown&, const Shown&) = default;
};

class FedMatchTest : public MatchFixture,
                     public ::testing::WithParamInterface<std::tuple<int, int>> {
protected:
    // Every wait of a match is a whole number of these.
    static constexpr double STEP = 0.05;

    Shown Now() {
        Shown shown{
            log.lines.size(), sounds.played.size(), logic.Record(), logic.CURRENT_DICE_COUNT, {}};
        for (const Piece* piece : logic.globalPieces) shown.places.push_back(piece->currentIndex);
        return shown;
    }
    // The match played out step by step: what it showed whenever that changed, by step.
    std::vector<std::pair<int, Shown>> PlayOut() {
        std::vector<std::pair<int, Shown>> changes{{0, Now()}};
        const std::size_t shown = screens.gameOverLists.size();
        for (int step = 1; screens.gameOverLists.size() == shown && step < 1'000'000; ++step) {
            Run(STEP);
            if (!(Now() == changes.back().second)) changes.emplace_back(step, Now());
        }
        return changes;
    }
};

// The same match made elsewhere and made here by the game's own bots shows the same at every
// moment: the same log lines and sounds at the same game time, the same record, the same
// pieces walking, the same dice tally, the same game-over list. The rolls come whole from the
// source: the game's own dice never draw.
TEST_P(FedMatchTest, ShowsAMatchMadeElsewhereAsTheOfflineOne) {
    const auto [players, seed] = GetParam();
    FedSource source(logic);
    source.turns = KernelMatch(players, static_cast<std::uint64_t>(seed));
    logic.MatchSourceRef = &source;
    StartMatch(players, GameType::WithBot);
    const std::vector<std::pair<int, Shown>> fed = PlayOut();
    const std::vector<std::string> fedLog = log.lines;
    const std::vector<std::string> fedSounds = sounds.played;
    const rules::MatchDice fedDice = logic.DiceCounts();
    EXPECT_TRUE(random.asked.empty()) << "the game drew a die of a match made elsewhere";
    EXPECT_EQ(source.next, source.turns.size());
    EXPECT_EQ(source.awaited.back(), "end");

    log.lines.clear();
    sounds.played.clear();
    random.fallback.emplace(static_cast<std::uint64_t>(seed));
    logic.isUserPlayedByBot = true;
    Restart(players, GameType::WithBot);
    EXPECT_EQ(source.cleared, 1);
    EXPECT_EQ(logic.MatchSourceRef, nullptr) << "a source serves one match";
    DieOf(0).HandleClick();
    const std::vector<std::pair<int, Shown>> offline = PlayOut();

    EXPECT_EQ(fed, offline);
    EXPECT_EQ(fedLog, log.lines);
    EXPECT_EQ(fedSounds, sounds.played);
    EXPECT_EQ(fedDice, logic.DiceCounts());
    ASSERT_EQ(screens.gameOverLists.size(), 2u);
    EXPECT_EQ(screens.gameOverLists[0], screens.gameOverLists[1]);
}

INSTANTIATE_TEST_SUITE_P(PlayersAndSeeds, FedMatchTest,
                         ::testing::Combine(::testing::Values(2, 3, 4), ::testing::Range(1, 21)));

class PlayedHereTest : public MatchFixture {
protected:
    PlayedHereTest() : source(logic) {
        source.here = 0;
        source.autoGive = false;
        logic.MatchSourceRef = &source;
    }
    FedSource source;
};

// The person here taps the die: a request, and nothing rolls until the roll is given; then
// it shows and its pieces are offered, a tap on one asks for that move and the offers stay
// until it comes.
TEST_F(PlayedHereTest, TapsAskAndShowNothingUntilTheStepIsGiven) {
    StartMatch(2);
    source.turns = {{0, 6, false, 2}};
    EXPECT_THAT(source.awaited, ElementsAre("roll 0"));
    ASSERT_TRUE(DieOf(0).clickable);
    EXPECT_EQ(DieOf(0).tapTweens, 1);

    DieOf(0).HandleClick();
    EXPECT_THAT(source.asked, ElementsAre("roll 0"));
    EXPECT_FALSE(DieOf(0).clickable);
    EXPECT_THAT(DieOf(0).rolledFaces, IsEmpty());
    Run(5.0);
    EXPECT_EQ(logic.Record(), rules::MatchRecord::Start(2)) << "nothing shown of an asked roll";

    source.GiveRoll();
    EXPECT_THAT(DieOf(0).rolledFaces, ElementsAre(6));
    EXPECT_EQ(logic.Record().sixRun, 1);
    Run(logic.WAITTIME_FOR_ROLLDICE + EPS);
    EXPECT_THAT(source.awaited, ElementsAre("roll 0", "move 0"));
    for (int i = 0; i < 4; ++i) ASSERT_TRUE(PieceOf(0, i).clickable) << i;

    logic.MovePiece(0, 2);
    EXPECT_THAT(source.asked, ElementsAre("roll 0", "move 0 2"));
    EXPECT_FALSE(PieceOf(0, 2).clickable);
    EXPECT_TRUE(PieceOf(0, 2).indicated) << "the offer shows until the move comes";
    Run(5.0);
    EXPECT_TRUE(PieceOf(0, 2).IsOnHome());

    source.GiveMove();
    EXPECT_FALSE(PieceOf(0, 2).indicated);
    Run(logic.WAITTIME_FOR_PIECEMOVE + EPS);
    EXPECT_EQ(PieceOf(0, 2).currentIndex, 0);
}

// A seat played elsewhere shows its die without a tap to take; a single piece offered here
// moves only when its move is given, and a roll that offers none passes the turn as offline.
TEST_F(PlayedHereTest, OtherSeatsAndSinglePiecesWaitForTheirSteps) {
    StartMatch(2);
    PutAt(0, 0, 20);
    PutAt(1, 0, 55);
    SetTurn(1);
    source.turns = {{1, 3, false, rules::NO_PIECE}, {0, 4, false, 0}};
    source.awaited.clear();
    logic.TakeUp(logic.Record(), std::nullopt);
    EXPECT_THAT(source.awaited, ElementsAre("roll 1"));
    EXPECT_FALSE(DieOf(1).clickable);
    EXPECT_EQ(DieOf(1).clicks, 0) << "a seat elsewhere does not roll by itself";

    source.GiveRoll();
    Run(logic.WAITTIME_FOR_ROLLDICE + logic.WAITTIME_FOR_TURNCHANGE + EPS);
    EXPECT_THAT(source.awaited, ElementsAre("roll 1", "roll 0"));
    EXPECT_EQ(LogCount("PASS THE TURN"), 0) << "a seat elsewhere passes as a bot does";

    DieOf(0).HandleClick();
    source.GiveRoll();
    Run(logic.WAITTIME_FOR_ROLLDICE + EPS);
    EXPECT_THAT(source.awaited, ElementsAre("roll 1", "roll 0", "move 0"));
    Run(5.0);
    EXPECT_EQ(PieceOf(0, 0).currentIndex, 20) << "the only piece waits for its move too";
    source.GiveMove();
    Run(4 * logic.WAITTIME_FOR_PIECEMOVE + EPS);
    EXPECT_EQ(PieceOf(0, 0).currentIndex, 24);
}

// Taken up after steps not shown: pieces stand where the record has them at once (one sent
// home back in its yard at full size), new winners get their badges, and the turn is offered
// again, or its roll shown again and its move awaited.
TEST_F(PlayedHereTest, TakesTheMatchUpWhereTheSourceHasIt) {
    StartMatch(3);
    PutAt(1, 0, 14);
    Shrink(1, 0, 0);
    rules::MatchRecord there = logic.Record();
    there.pieces[1][0] = rules::YARD;
    there.pieces[0] = {rules::FINISH, rules::FINISH, rules::FINISH, rules::FINISH};
    rules::RecordWinner(there, 0);
    there.pieces[2][1] = 30;
    there.turn = 2;
    source.awaited.clear();

    logic.TakeUp(there, 5);
    EXPECT_EQ(logic.Record(), there);
    EXPECT_TRUE(PieceOf(1, 0).IsOnHome());
    EXPECT_TRUE(Near(PieceOf(1, 0).Drawn(), PieceOf(1, 0).Home()));
    EXPECT_TRUE(Near(PieceOf(1, 0).VisualScale(), logic.noramlScale));
    EXPECT_TRUE(Near(PieceOf(2, 1).Drawn(), board.Point(PieceOf(2, 1).currentGlobalIndex)));
    EXPECT_THAT(screens.badges, ElementsAre(RecordingScreens::Badge{0, 0}));
    EXPECT_FALSE(logic.IsOnlyBotsLeft()) << "a match made elsewhere is never played out here";
    EXPECT_THAT(DieOf(2).rolledFaces, ElementsAre(5));
    EXPECT_FALSE(DieOf(2).clickable);
    Run(logic.WAITTIME_FOR_ROLLDICE + EPS);
    EXPECT_THAT(source.awaited, ElementsAre("move 2"));

    there.turn = 1;
    logic.TakeUp(there, std::nullopt);
    EXPECT_THAT(source.awaited, ElementsAre("move 2", "roll 1"));
    EXPECT_EQ(screens.badges.size(), 1u) << "a badge shown is not shown again";
    EXPECT_EQ(Pending(), 0u) << "the roll shown again is over";
}

}  // namespace
}  // namespace ludo::coretest
