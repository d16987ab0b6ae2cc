#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "core/MatchKeeper.h"
#include "tests/core/MatchFixture.h"

namespace ludo::coretest {
namespace {

using ::testing::ElementsAre;

class RecordingKeeper final : public MatchKeeper {
public:
    void KeepMatch(const SavedMatch& match) override { kept.push_back(match); }
    std::vector<SavedMatch> kept;
};

// A saved match taken up as board setup does it: the match's pieces and dice made, the pieces
// in their yards, then the engine takes over and stands every piece where the save has it.
// Tweens animate, so what is placed at once shows without time passing.
class RestoreTest : public MatchFixture {
protected:
    RestoreTest() : MatchFixture(platform::TweenMode::Animated) {}

    void Restore(const rules::MatchRecord& saved, GameType type) {
        StartMatch(saved.players, type);
        logic.ClearGameData();
        std::vector<std::array<Piece*, 4>> own;
        std::vector<Die*> gameDice;
        for (int p = 0; p < saved.players; ++p) {
            own.push_back({&PieceOf(p, 0), &PieceOf(p, 1), &PieceOf(p, 2), &PieceOf(p, 3)});
            gameDice.push_back(&DieOf(p));
        }
        const std::vector<PlayerPath> routes = logic.playerPath;
        ads.shown = 0;
        logic.RestoreGameData(own, PlayerColor::Green, type,
                              static_cast<PlayerCount>(saved.players), board.cells, routes,
                              gameDice, GameTheme::Dark, saved);
    }

    // Three players: player 1 finished first, player 2 to move after a six, and player 0's
    // pieces 1 and 2 on one cell of the track.
    rules::MatchRecord ThreePlayers() {
        rules::MatchRecord saved = rules::MatchRecord::Start(3);
        saved.pieces[0] = {-1, 20, 20, 56};
        saved.pieces[1] = {56, 56, 56, 56};
        saved.pieces[2] = {-1, -1, -1, -1};
        saved.turn = 2;
        saved.sixRun = 1;
        saved.winners[0] = 1;
        saved.winnerCount = 1;
        return saved;
    }
};

TEST_F(RestoreTest, TakesUpTheTurnTheSixRunAndTheWinnersAndOffersTheDieOfThePlayerToMove) {
    Restore(ThreePlayers(), GameType::Local);

    EXPECT_EQ(logic.Record(), ThreePlayers());
    EXPECT_EQ(logic.TURN_INDEX, 2);
    EXPECT_THAT(logic.continuesSixDiceList, ElementsAre(2));
    EXPECT_THAT(logic.winnerIndexList, ElementsAre(1));
    EXPECT_THAT(screens.badges, ElementsAre(RecordingScreens::Badge{1, 0}));
    for (int p = 0; p < 3; ++p) {
        EXPECT_EQ(DieOf(p).shown, p == 2) << "die " << p;
        EXPECT_EQ(DieOf(p).clickable, p == 2) << "die " << p;
    }
    EXPECT_EQ(DieOf(2).tapTweens, 1);
    EXPECT_EQ(ads.shown, 1) << "a match taken up starts as any match does";
    EXPECT_EQ(logic.currentUserColor, PlayerColor::Green);
    EXPECT_EQ(logic.currentGameTheme, GameTheme::Dark);
}

TEST_F(RestoreTest, PiecesSharingACellStandInTheirSlotsAtOnceAndABotsRollLeavesThemThere) {
    Script({3});
    Restore(ThreePlayers(), GameType::WithBot);

    // The bot rolled in the same call, and a roll stops every tween where it stands.
    EXPECT_EQ(DieOf(2).clicks, 1);
    EXPECT_EQ(DieOf(2).rolledFaces.size(), 1u);
    const FakePiece& first = PieceOf(0, 1);
    const FakePiece& second = PieceOf(0, 2);
    EXPECT_TRUE(Near(first.VisualOffset(), logic.localPosOnScaleDown[0]));
    EXPECT_TRUE(Near(second.VisualOffset(), logic.localPosOnScaleDown[2]));
    EXPECT_TRUE(Near(first.VisualScale(), logic.downScale));
    EXPECT_EQ(first.layer, "Player1");
    EXPECT_EQ(second.layer, "Player3");
    EXPECT_TRUE(first.isScaleDown && second.isScaleDown);
    // Alone on the finish, and in the yard, as a fresh piece stands.
    EXPECT_TRUE(Near(PieceOf(0, 3).VisualScale(), logic.noramlScale));
    EXPECT_EQ(PieceOf(0, 3).layer, "PlayerNormal");
    EXPECT_EQ(PieceOf(0, 0).layer, FakePiece::TEMPLATE_LAYER);
    // Player 1's four on its finish cell.
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(Near(PieceOf(1, i).VisualOffset(), logic.localPosOnScaleDown[i])) << i;
        EXPECT_TRUE(PieceOf(1, i).isScaleDown) << i;
    }
}

TEST_F(RestoreTest, EveryTurnEndsByKeepingTheMatchOnceTheNextPlayerIsDecided) {
    RecordingKeeper keeper;
    logic.MatchKeeperRef = &keeper;
    StartMatch(2);
    PutAt(0, 1, 7);

    logic.FinishPlayerTurn(0);
    Run(logic.WAITTIME_FOR_TURNCHANGE - EPS);
    EXPECT_TRUE(keeper.kept.empty()) << "not before the turn is decided";
    Run(2 * EPS);
    ASSERT_EQ(keeper.kept.size(), 1u);
    EXPECT_EQ(keeper.kept[0], logic.AsSaved());
    EXPECT_EQ(keeper.kept[0].match.turn, 1);
    EXPECT_EQ(keeper.kept[0].match.pieces[0][1], 7);

    // Another roll for the same player keeps its six run.
    SetMatch([](rules::MatchRecord& match) {
        match.extraTurn = true;
        match.sixRun = 1;
    });
    logic.FinishPlayerTurn(1);
    Run(logic.WAITTIME_FOR_TURNCHANGE + EPS);
    ASSERT_EQ(keeper.kept.size(), 2u);
    EXPECT_EQ(keeper.kept[1].match.turn, 1);
    EXPECT_EQ(keeper.kept[1].match.sixRun, 1);
    EXPECT_FALSE(keeper.kept[1].match.extraTurn);
    EXPECT_EQ(keeper.kept[1].mode, GameType::Local);
    EXPECT_EQ(keeper.kept[1].count, PlayerCount::Two);
}

}  // namespace
}  // namespace ludo::coretest
