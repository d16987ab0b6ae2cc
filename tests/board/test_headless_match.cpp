#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "core/GameScreens.h"
#include "tests/board/PieceAndDieFixture.h"
#include "tests/support/ShippedData.h"

namespace ludo::boardtest {
namespace {

using ::testing::Contains;

struct MatchRow {
    const char* board;  // "shipped" or "small"
    int seed;
};

void PrintTo(const MatchRow& row, std::ostream* out) {
    *out << row.board << " board, seed " << row.seed;
}

class ScreensSpy final : public GameScreens {
public:
    void EnableWinElementOf(int winIndex, int winRank) override {
        badges.push_back({winIndex, winRank});
    }
    void ShowGameOverScreen(std::vector<int>& winnerList) override {
        ++gameOverScreens;
        finishingOrder = winnerList;
    }
    struct Badge {
        int player;
        int rank;
    };
    std::vector<Badge> badges;
    std::vector<int> finishingOrder;
    int gameOverScreens = 0;
};

class HeadlessMatchTest : public PieceAndDieFixture,
                          public ::testing::WithParamInterface<MatchRow> {
protected:
    HeadlessMatchTest() : PieceAndDieFixture(platform::TweenMode::Instant) {}

    // Where the rules say the piece is, in board units.
    platform::Vec2 ExpectedPoint(const GamePiece& piece) const {
        return piece.IsOnHome() ? piece.HomePosition() : CellPoint(piece.currentGlobalIndex);
    }

    ScreensSpy screens;
};

// Four bots play a whole match on the real piece and die objects: every animation runs at
// once, every wait of the rules takes its game time on the manual clock.
TEST_P(HeadlessMatchTest, FourBotsPlayUntilThreeHaveFinished) {
    // Four players sit at the four seats in order, so their records list every seat's.
    if (std::string_view(GetParam().board) == "shipped") layout = testsupport::ShippedBoard(4);
    random.Seed(static_cast<std::uint64_t>(GetParam().seed));
    logic.GameUIRef = &screens;
    logic.AudioFXRef = &effects;
    logic.isUserPlayedByBot = true;
    StartMatch(4, GameType::WithBot);
    gameDice[0]->HandleClick();  // a match never rolls its first die by itself

    const double gameSeconds = scheduler.RunUntilIdle(100000.0);
    EXPECT_LT(gameSeconds, 100000.0) << "the match must end by itself";

    ASSERT_EQ(screens.gameOverScreens, 1);
    ASSERT_EQ(screens.finishingOrder.size(), 3u);
    ASSERT_EQ(screens.badges.size(), 3u);
    for (int rank = 0; rank < 3; ++rank) {
        EXPECT_EQ(screens.badges[rank].player, screens.finishingOrder[rank]);
        EXPECT_EQ(screens.badges[rank].rank, rank);
    }
    const std::vector<int>& winners = screens.finishingOrder;
    EXPECT_THAT(log.lines, Contains("GAME OVER"));

    EXPECT_EQ(logic.RuleBreach(), std::nullopt);
    EXPECT_EQ(logic.winnerIndexList, winners);
    int finishedPieces = 0;
    for (int p = 0; p < 4; ++p) {
        for (const GamePiece* piece : gamePieces[p]) {
            SCOPED_TRACE("piece " + std::to_string(p) + std::to_string(piece->pieceID));
            const platform::Vec3 at = piece->transformToMove->localPosition;
            EXPECT_EQ((platform::Vec2{at.x, at.y}), ExpectedPoint(*piece)) << "drawn at its place";
            EXPECT_FALSE(piece->pieceCollider->clickArea->enabled);
            EXPECT_FALSE(piece->piecePlusSign->ActiveSelf());
            finishedPieces += piece->IsReachedOnDestination() ? 1 : 0;
        }
    }

    const auto played = [this](const char* effect) {
        return std::count(effects.played.begin(), effects.played.end(), effect);
    };
    // Each of the twelve winning pieces needs a six to leave its yard and ten rolls or more
    // for the 56 cells of its route.
    EXPECT_GE(played("DiceUnRoll"), 12 * 11);
    EXPECT_EQ(played("DiceRoll"), played("DiceUnRoll"));
    EXPECT_EQ(played("PieceAtFinalHome"), finishedPieces);
    EXPECT_GE(finishedPieces, 12);
    for (const GameDice* die : gameDice) EXPECT_FALSE(die->diceCollider->clickArea->enabled);
}

INSTANTIATE_TEST_SUITE_P(Boards, HeadlessMatchTest,
                         ::testing::Values(MatchRow{"shipped", 1}, MatchRow{"shipped", 2},
                                           MatchRow{"shipped", 3}, MatchRow{"small", 4}));

}  // namespace
}  // namespace ludo::boardtest
