/*
 * Plays matches without a window and checks that the dice charts on the screen agree with the
 * counts the rules keep. ExpectChartShows compares one chart with one player's tally; the dice
 * panel is checked through it for each player in the match, and the game-over screen for each row.
 * The tests reach their states by taps and waits, with PlayTheUsersFirstTurn as the common
 * opening, and read the expected numbers from the game's logic afterwards, since the bots' rolls
 * are not fixed here.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/scene/SceneObject.h"
#include "tests/app/HeadlessGame.h"
#include "ui/screens/DiceChart.h"

namespace ludo {
namespace {

using testsupport::GameAppTest;
using testsupport::HeadlessGame;

// What a chart shows is what the rules counted for that player.
void ExpectChartShows(const DiceChart& chart, const rules::DiceTally& tally,
                      platform::Color color) {
    // Starts at 1 so that a player without rolls gives 0 / 1 for each bar and not a division by
    // zero.
    std::uint64_t most = 1;
    for (const std::uint64_t count : tally.faces) most = std::max(most, count);
    for (int face = 0; face < rules::DIE_FACES; ++face) {
        SCOPED_TRACE(face + 1);
        const platform::SceneObject& bar = *chart.bars[face];
        EXPECT_EQ(bar.sprite->tint, color);
        // Bars are scaled to the face rolled most often, with a floor that keeps an empty bar
        // visible. If the top face came 4 times, a face that came once stands at 0.25 and one that
        // never came at 0.04.
        EXPECT_NEAR(bar.localScale.y,
                    std::max(0.04, static_cast<double>(tally.faces[face]) / most), 1e-6);
        // Charts differ in the labels they carry, so a label that is null is passed over.
        if (chart.counts[face]) {
            EXPECT_EQ(chart.counts[face]->text->text, std::to_string(tally.faces[face]));
        }
    }
    if (chart.sixes) {
        EXPECT_EQ(chart.sixes->text->text, std::to_string(tally.Sixes()));
    }
    if (chart.rolls) {
        // The label goes on after the number, as in "2 rolls, 1 six", so only its start is
        // compared.
        EXPECT_THAT(chart.rolls->text->text, ::testing::StartsWith(std::to_string(tally.Rolls())));
    }
}

void ExpectPanelShowsTheMatch(HeadlessGame& game) {
    const DicePanel& panel = game.Game().DicePanel();
    const GameLogic& logic = game.Logic();
    for (int player = 0; player < 4; ++player) {
        SCOPED_TRACE(::testing::Message() << "player " << player);
        const bool inMatch = player < logic.CURRENT_PLAYER_COUNT;
        // A failed assertion leaves this helper only; the test that called it goes on.
        ASSERT_EQ(HeadlessGame::Shown(panel.playerRows[player]), inMatch);
        if (!inMatch) continue;
        const platform::Color color = game.Ui().PlayerColorOf(player);
        EXPECT_EQ(panel.playerMarks[player]->sprite->sprite, game.Ui().MarkOf(player));
        ExpectChartShows(*panel.playerCharts[player], logic.DiceCounts()[player], color);
    }
}

// The user rolls a forced six, brings a piece out, then moves it by three; the bots play on.
void PlayTheUsersFirstTurn(HeadlessGame& game) {
    ASSERT_TRUE(game.Tap("die"));
    game.Wait(1.1);
    ASSERT_TRUE(game.Tap("piece 0 0"));
    game.Wait(1.0);
    // Chosen after the six has been played, so that the three goes to the second roll.
    game.Ui().RollDiceWith(3);
    ASSERT_TRUE(game.Tap("die"));
    // Long enough for the roll, the three steps and the change of turn, after which a bot is to
    // move.
    game.Wait(2.5);
}

TEST_F(GameAppTest, TheDicePanelShowsTheCountsSoFarAndFollowsTheBotsRolls) {
    for (const char* control : {"mode bot", "count 4", "play"}) ASSERT_TRUE(game.Tap(control));
    ASSERT_TRUE(game.Tap("dice"));
    EXPECT_TRUE(HeadlessGame::Shown(game.Ui().dicePanelParent));
    ExpectPanelShowsTheMatch(game);
    EXPECT_EQ(game.Game().DicePanel().playerCharts[0]->rolls->text->text, "0 rolls, 0 sixes");
    EXPECT_EQ(game.Game().DicePanel().playerCharts[0]->sixesLine->text->text,
              "0 sixes for a full yard, 0 rerolled");
    ASSERT_TRUE(game.Tap("close"));

    PlayTheUsersFirstTurn(game);
    ASSERT_NE(game.Logic().TURN_INDEX, 0) << "the bots are rolling";
    EXPECT_EQ(game.Logic().DiceCounts()[0].forcedSixes, 1u);
    EXPECT_EQ(game.Logic().DiceCounts()[0].wantedFaces, 1u);
    ASSERT_TRUE(game.Tap("dice"));
    ExpectPanelShowsTheMatch(game);
    const DiceChart& users = *game.Game().DicePanel().playerCharts[0];
    EXPECT_EQ(users.rolls->text->text, "2 rolls, 1 six");
    EXPECT_EQ(users.sixesLine->text->text, "1 six for a full yard, 0 rerolled");
    // Sums over all three bots, because it does not matter which of them rolls during the wait.
    const auto botRolls = [&] {
        std::uint64_t rolls = 0;
        for (int bot = 1; bot < 4; ++bot) rolls += game.Logic().DiceCounts()[bot].Rolls();
        return rolls;
    };
    // Taken while the panel is already open. The closing check then shows that the charts follow
    // new rolls without being opened again.
    const std::uint64_t rolled = botRolls();
    game.Wait(3.0);
    ASSERT_GT(botRolls(), rolled) << "the bots rolled under the panel";
    ExpectPanelShowsTheMatch(game);
}

TEST_F(GameAppTest, TheBackKeyClosesTheDicePanelBeforeItOffersToLeave) {
    ASSERT_TRUE(game.Tap("play"));
    ASSERT_TRUE(game.Tap("dice"));
    EXPECT_FALSE(game.CanTap("die")) << "the panel covers the board";
    EXPECT_FALSE(game.CanTap("home"));
    game.PressBack();
    EXPECT_FALSE(HeadlessGame::Shown(game.Ui().dicePanelParent));
    EXPECT_FALSE(HeadlessGame::Shown(game.Ui().leaveGamePlayPanelScreen));
    // The first press was spent on the panel; only this one reaches the match.
    game.PressBack();
    EXPECT_TRUE(HeadlessGame::Shown(game.Ui().leaveGamePlayPanelScreen));
}

// Each row of the game-over screen charts the dice of the player it names; a dice panel left
// open closes with the match.
TEST_F(GameAppTest, TheGameOverRowsChartEachPlayersDice) {
    for (const char* control : {"mode bot", "play"}) ASSERT_TRUE(game.Tap(control));
    PlayTheUsersFirstTurn(game);
    // Waits until the die is the user's again, so that no bot is in the middle of a turn when the
    // match is ended. The limit on frames keeps a match that never comes back from hanging the
    // test.
    for (int frame = 0; frame < 3600 && !game.CanTap("die"); ++frame) game.Frames(1);
    ASSERT_TRUE(game.CanTap("die")) << "the bot's turn ends";
    ASSERT_GT(game.Logic().DiceCounts()[1].Rolls(), 0u);
    ASSERT_TRUE(game.Tap("dice"));
    game.Finish(1);
    // The screen comes about a second after the last finish.
    game.Wait(1.1);
    ASSERT_TRUE(HeadlessGame::Shown(game.Ui().gameOverScreenPanel));
    EXPECT_FALSE(HeadlessGame::Shown(game.Ui().dicePanelParent));

    const std::vector<int>& order = game.Logic().winnerIndexList;
    ASSERT_EQ(order, (std::vector<int>{1, 0}));
    for (std::size_t row = 0; row < order.size(); ++row) {
        SCOPED_TRACE(::testing::Message() << "row " << row);
        // Rows follow the finishing order, so row 0 shows player 1 here and row 1 the user.
        const int player = order[row];
        ExpectChartShows(*game.Ui().winnerDiceCharts[row], game.Logic().DiceCounts()[player],
                         game.Ui().PlayerColorOf(player));
    }
    EXPECT_EQ(game.Ui().winnerDiceCharts[1]->sixes->text->text, "1") << "the user's forced six";
}

}  // namespace
}  // namespace ludo
