#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "board/PositionFiles.h"
#include "core/GameScreens.h"
#include "platform/files/FolderResources.h"
#include "platform/services/Resources.h"
#include "tests/board/PieceAndDieFixture.h"

namespace ludo::boardtest {
namespace {

using ::testing::Contains;

template <class Record, class Parse>
Record ReadPositionFile(const platform::Resources& files, const std::string& name, Parse parse) {
    const std::string file = "PositionsData/" + name;
    const std::optional<std::string> text = files.LoadText(file);
    if (!text) throw std::runtime_error(file + ": not shipped");
    PositionFileResult<Record> result = parse(*text, file);
    if (const auto* error = std::get_if<PositionFileError>(&result))
        throw std::runtime_error(error->Message());
    return std::get<Record>(std::move(result));
}

// The nine position files that ship with the game.
BoardLayout ShippedBoard() {
    const platform::FolderResources files(std::filesystem::path(LUDO_SOURCE_DIR) / "data");
    BoardLayout board;
    board.cells = ReadPositionFile<MovablePositionsOnBoard>(files, "MovableBoardPositions",
                                                            ParseMovablePositions);
    for (int seat = 1; seat <= 4; ++seat) {
        const std::string name = std::to_string(seat);
        board.routes[seat - 1] = ReadPositionFile<PlayerPath>(files, name, ParsePlayerPath);
        if (auto error = CheckRouteAgainstCells(board.routes[seat - 1],
                                                board.cells.movablePositions.size(),
                                                "PositionsData/" + name))
            throw std::runtime_error(error->Message());
        const auto yard = ReadPositionFile<HomePositionsOnBoard>(files, "0" + name,
                                                                 ParseHomePositions);
        if (yard.homePositions.size() < 4) throw std::runtime_error("PositionsData/0" + name + ": fewer than 4 spots");
        for (int i = 0; i < 4; ++i)
            board.yards[seat - 1][i] = yard.homePositions[static_cast<std::size_t>(i)].Position();
    }
    return board;
}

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
    // Where the rules say the piece is, in board units.
    platform::Vec2 ExpectedPoint(const GamePiece& piece) const {
        return piece.IsOnHome() ? piece.HomePosition() : layout.CellPoint(piece.currentGlobalIndex);
    }

    ScreensSpy screens;
};

// Four bots play a whole match on the real piece and die objects: every animation runs at
// once, every wait of the rules takes its game time on the manual clock.
TEST_P(HeadlessMatchTest, FourBotsPlayUntilThreeHaveFinished) {
    if (std::string_view(GetParam().board) == "shipped") layout = ShippedBoard();
    random.Seed(static_cast<std::uint64_t>(GetParam().seed));
    tweens.SetInstant(true);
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

    int finishedPieces = 0;
    for (int p = 0; p < 4; ++p) {
        const bool winner = std::count(winners.begin(), winners.end(), p) == 1;
        EXPECT_EQ(logic.IsUserWin(p), winner) << "player " << p;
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
