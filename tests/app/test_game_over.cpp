/*
 * Plays matches to their end through the headless game and checks the finishing badges, the
 * game-over screen and the winner list behind them. A match is started by taps, players are
 * finished with Finish or the UI is called directly, and game time is then advanced with Wait,
 * because the screen comes about a second after the last finish. The log is part of what is
 * checked, so TakeLog is called before an action to drop the earlier lines. The table test builds
 * a new game for each row, while the others use the fixture's game.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/headless/MemorySettingsStore.h"
#include "platform/scene/SceneObject.h"
#include "tests/app/HeadlessGame.h"
#include "ui/GameUI.h"

namespace ludo {
namespace {

using ::testing::ElementsAre;
using ::testing::IsSupersetOf;
using testsupport::GameAppTest;
using testsupport::HeadlessGame;

// Indexed by the number behind PlayerCount, so PlayerCount::Three picks "count 3"; the first two
// entries only pad the table.
const char* COUNT_WORDS[5] = {"", "", "count 2", "count 3", "count 4"};
// The order must follow PlayerColor: red 0, green 1, yellow 2, blue 3.
const char* COLOR_WORDS[4] = {"color red", "color green", "color yellow", "color blue"};

// Starts a local match with these choices, by taps.
::testing::AssertionResult StartMatch(HeadlessGame& game, PlayerCount count, PlayerColor color,
                                      GameTheme theme = GameTheme::Bright) {
    // The order of the taps matters: the colour and count controls can be reached only once "mode
    // local" has opened their panel. The first tap that fails ends the helper, and its own message
    // goes back to the caller's ASSERT_TRUE.
    for (const char* control :
         {theme == GameTheme::Dark ? "theme dark" : "theme bright", "mode local",
          COLOR_WORDS[static_cast<int>(color)], COUNT_WORDS[static_cast<int>(count)], "play"})
        if (auto tapped = game.Tap(control); !tapped) return tapped;
    return ::testing::AssertionSuccess();
}

// The texts of the shown rows, top to bottom.
std::vector<std::string> ShownRows(GameUI& ui) {
    std::vector<std::string> rows;
    // Hidden rows are skipped, so the length of the result also tells how many rows the screen
    // filled.
    for (platform::ObjectRef row : ui.winnerListArray)
        if (HeadlessGame::Shown(row)) rows.push_back(row->Find("Image_name/Text_name")->text->text);
    return rows;
}

TEST(WinBadges, ShowAtTheFinishingPlayersSeatInItsColourWithTheRankPicture) {
    struct Row {
        PlayerCount count;
        PlayerColor user;
        GameTheme theme;
        int winIndex;
        int winRank;
        int badge;       // entry of winElements: seat - 1
        int colorIndex;  // PlayerColor of the finishing player
        bool logged;
    };
    // The colour goes round from the user's: in the fourth row yellow is 2 and player 3 finishes,
    // so (2 + 3) % 4 = 1, green. With two players, player 1 sits opposite at seat 3, so its badge
    // entry and its colour both move on by two.
    const Row rows[] = {
        {PlayerCount::Two, PlayerColor::Red, GameTheme::Bright, 1, 0, 2, 2, false},
        {PlayerCount::Two, PlayerColor::Green, GameTheme::Dark, 0, 0, 0, 1, true},
        {PlayerCount::Four, PlayerColor::Red, GameTheme::Bright, 2, 0, 2, 2, true},
        {PlayerCount::Four, PlayerColor::Yellow, GameTheme::Dark, 3, 2, 3, 1, true},
        {PlayerCount::Three, PlayerColor::Blue, GameTheme::Bright, 1, 1, 1, 0, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message()
                     << static_cast<int>(row.count) << " players, player " << row.winIndex);
        platform::MemorySettingsStore settings;
        HeadlessGame game(settings);
        game.app.Start();
        ASSERT_TRUE(StartMatch(game, row.count, row.user, row.theme));
        game.TakeLog();
        GameUI& ui = game.Ui();
        // Called directly, without a finished player, so a row can pair a player with whatever
        // rank it likes.
        ui.EnableWinElementOf(row.winIndex, row.winRank);

        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(HeadlessGame::Shown(ui.winElements[k]), k == row.badge);
        const platform::ObjectRef badge = ui.winElements[row.badge];
        EXPECT_EQ(badge->Find("Background")->sprite->tint, ui.CurrentColors()[row.colorIndex]);
        // The addresses are compared, which proves that the theme picked the array and not merely
        // that two colours happen to be equal.
        EXPECT_EQ(&ui.CurrentColors(),
                  row.theme == GameTheme::Dark ? &ui.darkColor : &ui.brightColors);
        // Ranks count from 0 and pictures from 1: winRank 2 shows "ui/rank_3".
        EXPECT_EQ(badge->Find("Rank")->sprite->sprite->path,
                  "ui/rank_" + std::to_string(row.winRank + 1));
        const std::vector<std::string> line{"calculatedIndex == " + std::to_string(row.colorIndex)};
        EXPECT_EQ(game.TakeLog(), row.logged ? line : std::vector<std::string>{});
    }
}

TEST_F(GameAppTest, TwoPlayersEndWhenPlayerOneFinishesAndTheScreenAddsPlayerZero) {
    ASSERT_TRUE(game.Tap("play"));
    game.TakeLog();
    game.Finish(1);
    EXPECT_THAT(game.TakeLog(), ElementsAre("WINNER ADDED TO THE LIST =>1", "GAME OVER"));
    GameUI& ui = game.Ui();
    EXPECT_TRUE(HeadlessGame::Shown(ui.winElements[2])) << "player 1 sits at seat 3";
    EXPECT_EQ(ui.winElements[2]->Find("Rank")->sprite->sprite->path, "ui/rank_1");
    EXPECT_EQ(ui.winElements[2]->Find("Background")->sprite->tint, ui.brightColors[2]);

    // The two waits bracket the delay: still hidden after 0.95 s, shown after 1.05 s.
    game.Wait(0.95);
    EXPECT_FALSE(HeadlessGame::Shown(ui.gameOverScreenPanel));
    game.Wait(0.1);
    EXPECT_TRUE(HeadlessGame::Shown(ui.gameOverScreenPanel));
    EXPECT_FALSE(HeadlessGame::Shown(ui.gameplayBoard));
    EXPECT_FALSE(HeadlessGame::Shown(ui.gameplayScreen));
    // Only player 1 finished; player 0 was appended when the screen came up.
    EXPECT_EQ(game.Logic().winnerIndexList, (std::vector<int>{1, 0}));
    EXPECT_EQ(ShownRows(ui), (std::vector<std::string>{"Player 2", "Player 1"}));
    // The text joins the raw indices, 1 then 0, while the rows above show each index plus one.
    EXPECT_EQ(ui.winnerListText->text->text, "10");
    EXPECT_THAT(game.TakeLog(), ElementsAre("last winner added = 0", "i = 0", "winnerString = 1",
                                            "i = 1", "winnerString = 10"));
    EXPECT_TRUE(game.app.Tweens().IsTweening(ui.gameOverTitielImageRect));
    EXPECT_TRUE(game.CanTap("home"));
    EXPECT_FALSE(game.CanTap("die"));
}

TEST_F(GameAppTest, FourPlayersAreListedInFinishingOrderWithThePlayerLeftLast) {
    ASSERT_TRUE(StartMatch(game, PlayerCount::Four, PlayerColor::Red));
    // Three finishes out of four end the match, so player 1 is never finished here and gets its
    // place from the screen.
    for (int player : {2, 0, 3}) game.Finish(player);
    game.Wait(1.1);
    GameUI& ui = game.Ui();
    EXPECT_EQ(game.Logic().winnerIndexList, (std::vector<int>{2, 0, 3, 1}));
    EXPECT_EQ(ShownRows(ui),
              (std::vector<std::string>{"Player 3", "Player 1", "Player 4", "Player 2"}));
    EXPECT_EQ(ui.winnerListText->text->text, "2031");
    EXPECT_THAT(game.log.lines, IsSupersetOf({"last winner added = 1", "winnerString = 2031"}));
    // Being added to the list as the last player brings no badge, so seat 2 stays without one.
    for (int seat = 0; seat < 4; ++seat)
        EXPECT_EQ(HeadlessGame::Shown(ui.winElements[seat]), seat != 1) << "seat " << seat + 1;
    EXPECT_EQ(ui.winElements[3]->Find("Rank")->sprite->sprite->path, "ui/rank_3");
}

TEST_F(GameAppTest, StoppingTheTitleTurnsItUprightInHalfASecond) {
    ASSERT_TRUE(game.Tap("play"));
    game.Finish(1);
    game.Wait(2.0);
    GameUI& ui = game.Ui();
    // A title that happened to stand upright already would let the rest of the test pass without
    // proving anything.
    ASSERT_NE(std::fmod(ui.gameOverTitielImageRect->localRotation, 360.0f), 0.0f);
    ui.StopGameOverTitileImageTween();
    game.Wait(0.5);
    EXPECT_FALSE(game.app.Tweens().IsTweening(ui.gameOverTitielImageRect));
    // remainder measures to the nearest whole turn, so 359.9999 degrees counts as -0.0001; fmod
    // would leave it near 360 and fail.
    EXPECT_NEAR(std::remainder(ui.gameOverTitielImageRect->localRotation, 360.0f), 0.0f, 1e-3f);
}

TEST_F(GameAppTest, AFullListGainsNoOneAndEmptyRowsStayHidden) {
    ASSERT_TRUE(StartMatch(game, PlayerCount::Three, PlayerColor::Red));
    game.TakeLog();
    std::vector<int> winners{1, 0, 2};
    // The list is passed as a variable because the call may append to it. With three winners of
    // three there is no one to add, so the log begins at "i = 0" with no "last winner added" line
    // before it.
    game.Ui().ShowGameOverScreen(winners);
    EXPECT_EQ(winners, (std::vector<int>{1, 0, 2}));
    EXPECT_EQ(game.TakeLog().front(), "i = 0");
    EXPECT_EQ(ShownRows(game.Ui()), (std::vector<std::string>{"Player 2", "Player 1", "Player 3"}));
}

}  // namespace
}  // namespace ludo
