/*
 * Checks the end of a match: the badges of the players who finish, the game-over screen with its
 * order and result line, and the buttons that lead on from it. StartMatch reaches a match by the
 * same taps a person makes, HeadlessGame::Finish brings players home in a chosen order, and waits
 * let the delayed screen appear; some tests call ShowGameOverScreen directly to choose the order
 * themselves. Players count from 0 in the logic and from 1 in the texts. The log is part of what
 * is checked, so tests empty it with TakeLog before the step they look at.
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

// Indexed by the number of players, so the first two entries are only padding.
const char* COUNT_WORDS[5] = {"", "", "count 2", "count 3", "count 4"};
// In the order of PlayerColor, whose value is the index.
const char* COLOR_WORDS[4] = {"color red", "color green", "color yellow", "color blue"};

// Starts a match with these choices, by taps.
::testing::AssertionResult StartMatch(HeadlessGame& game, PlayerCount count, PlayerColor color,
                                      GameTheme theme = GameTheme::Bright,
                                      GameType mode = GameType::Local) {
    // Play comes last because it leaves the screen that holds the other choices. The first tap
    // that fails ends the sequence, and its result is returned so that the caller's assertion
    // shows which control was out of reach.
    for (const char* control :
         {theme == GameTheme::Dark ? "theme dark" : "theme bright",
          mode == GameType::WithBot ? "mode bot" : "mode local",
          COLOR_WORDS[static_cast<int>(color)], COUNT_WORDS[static_cast<int>(count)], "play"})
        if (auto tapped = game.Tap(control); !tapped) return tapped;
    return ::testing::AssertionSuccess();
}

// The texts of the shown rows, top to bottom.
std::vector<std::string> ShownRows(GameUI& ui) {
    std::vector<std::string> rows;
    // Hidden rows are left out, so the length of the result is also the number of places on the
    // screen.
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
        // Seats follow the number of players: with two, player 1 sits opposite at seat 3, which is
        // entry 2; with three or four, player k is entry k.
        int badge;       // entry of winElements: seat - 1
        // Counts on from the user's colour and wraps at four: with Yellow (2), player 3 of four
        // has (2 + 3) mod 4 = 1, green. With two players, player 1 is two colours on: Red (0)
        // gives 2, yellow.
        int colorIndex;  // PlayerColor of the finishing player
        // Says whether the colour index is written to the log; player 1 of a match of two is the
        // one case here without that line.
        bool logged;
    };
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
        // A new store and game for each row, so that no choice or badge of the row before is left.
        platform::MemorySettingsStore settings;
        HeadlessGame game(settings);
        game.app.Start();
        ASSERT_TRUE(StartMatch(game, row.count, row.user, row.theme));
        // Drops the lines of the start, so that only those of the badge remain to be compared.
        game.TakeLog();
        GameUI& ui = game.Ui();
        ui.EnableWinElementOf(row.winIndex, row.winRank);

        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(HeadlessGame::Shown(ui.winElements[k]), k == row.badge);
        const platform::ObjectRef badge = ui.winElements[row.badge];
        EXPECT_EQ(badge->Find("Background")->sprite->tint, ui.CurrentColors()[row.colorIndex]);
        // Compares addresses: the colours in use must be the theme's own list, not another one
        // with equal values.
        EXPECT_EQ(&ui.CurrentColors(),
                  row.theme == GameTheme::Dark ? &ui.darkColor : &ui.brightColors);
        // Ranks count from 0 and the pictures from 1, so winRank 2 shows ui/rank_3.
        EXPECT_EQ(badge->Find("Rank")->sprite->sprite->path,
                  "ui/rank_" + std::to_string(row.winRank + 1));
        const std::vector<std::string> line{"calculatedIndex == " + std::to_string(row.colorIndex)};
        EXPECT_EQ(game.TakeLog(), row.logged ? line : std::vector<std::string>{});
    }
}

TEST_F(GameAppTest, TwoPlayersEndWhenPlayerOneFinishesAndTheScreenAddsPlayerZero) {
    ASSERT_TRUE(game.Tap("play"));
    game.TakeLog();
    // With two players one finish decides the match, hence GAME OVER straight after the winner's
    // line.
    game.Finish(1);
    EXPECT_THAT(game.TakeLog(), ElementsAre("WINNER ADDED TO THE LIST =>1", "GAME OVER"));
    GameUI& ui = game.Ui();
    EXPECT_TRUE(HeadlessGame::Shown(ui.winElements[2])) << "player 1 sits at seat 3";
    EXPECT_EQ(ui.winElements[2]->Find("Rank")->sprite->sprite->path, "ui/rank_1");
    EXPECT_EQ(ui.winElements[2]->Find("Background")->sprite->tint, ui.brightColors[2]);

    // The two waits close in on the delay: the screen is still hidden after 0.95 s and shown by
    // 1.05 s.
    game.Wait(0.95);
    EXPECT_FALSE(HeadlessGame::Shown(ui.gameOverScreenPanel));
    game.Wait(0.1);
    EXPECT_TRUE(HeadlessGame::Shown(ui.gameOverScreenPanel));
    EXPECT_FALSE(HeadlessGame::Shown(ui.gameplayBoard));
    EXPECT_FALSE(HeadlessGame::Shown(ui.gameplayScreen));
    // Player 0 never finished; the screen added the one player left when it opened, as the first
    // of the log lines below tells.
    EXPECT_EQ(game.Logic().winnerIndexList, (std::vector<int>{1, 0}));
    EXPECT_EQ(ShownRows(ui), (std::vector<std::string>{"Player 2", "Player 1"}));
    // Not the number ten but the winners' indices written one after another: player 1, then player
    // 0.
    EXPECT_EQ(ui.winnerListText->text->text, "10");
    EXPECT_THAT(game.TakeLog(), ElementsAre("last winner added = 0", "i = 0", "winnerString = 1",
                                            "i = 1", "winnerString = 10"));
    EXPECT_TRUE(game.app.Tweens().IsTweening(ui.gameOverTitielImageRect));
    EXPECT_TRUE(game.CanTap("home"));
    EXPECT_FALSE(game.CanTap("die"));
}

TEST_F(GameAppTest, FourPlayersAreListedInFinishingOrderWithThePlayerLeftLast) {
    ASSERT_TRUE(StartMatch(game, PlayerCount::Four, PlayerColor::Red));
    // Three finishes are enough: the fourth player has no one left to race and is added when the
    // screen opens.
    for (int player : {2, 0, 3}) game.Finish(player);
    game.Wait(1.1);
    GameUI& ui = game.Ui();
    EXPECT_EQ(game.Logic().winnerIndexList, (std::vector<int>{2, 0, 3, 1}));
    EXPECT_EQ(ShownRows(ui),
              (std::vector<std::string>{"Player 3", "Player 1", "Player 4", "Player 2"}));
    EXPECT_EQ(ui.winnerListText->text->text, "2031");
    EXPECT_THAT(game.log.lines, IsSupersetOf({"last winner added = 1", "winnerString = 2031"}));
    // Player 1 takes the last place without having finished, so no badge is shown at seat 2.
    for (int seat = 0; seat < 4; ++seat)
        EXPECT_EQ(HeadlessGame::Shown(ui.winElements[seat]), seat != 1) << "seat " << seat + 1;
    EXPECT_EQ(ui.winElements[3]->Find("Rank")->sprite->sprite->path, "ui/rank_3");
}

TEST_F(GameAppTest, StoppingTheTitleTurnsItUprightInHalfASecond) {
    ASSERT_TRUE(game.Tap("play"));
    game.Finish(1);
    game.Wait(2.0);
    GameUI& ui = game.Ui();
    // Makes sure that the title is caught in the middle of a turn; were it upright already, the
    // check below would prove nothing.
    ASSERT_NE(std::fmod(ui.gameOverTitielImageRect->localRotation, 360.0f), 0.0f);
    ui.StopGameOverTitileImageTween();
    game.Wait(0.5);
    EXPECT_FALSE(game.app.Tweens().IsTweening(ui.gameOverTitielImageRect));
    // The distance to the nearest full turn, on either side: 359.9995 gives -0.0005 and passes,
    // where fmod would give almost 360.
    EXPECT_NEAR(std::remainder(ui.gameOverTitielImageRect->localRotation, 360.0f), 0.0f, 1e-3f);
}

TEST_F(GameAppTest, AFullListGainsNoOneAndEmptyRowsStayHidden) {
    ASSERT_TRUE(StartMatch(game, PlayerCount::Three, PlayerColor::Red));
    game.TakeLog();
    // Not const, because the screen adds a missing player to the list it is given. Here all three
    // are in it already, so it must come back unchanged.
    std::vector<int> winners{1, 0, 2};
    game.Ui().ShowGameOverScreen(winners);
    EXPECT_EQ(winners, (std::vector<int>{1, 0, 2}));
    // The first line is already that of the first row: no 'last winner added' stands before it.
    EXPECT_EQ(game.TakeLog().front(), "i = 0");
    EXPECT_EQ(ShownRows(game.Ui()), (std::vector<std::string>{"Player 2", "Player 1", "Player 3"}));
}

// The order shows by the rows, each with the player's mark in its colour; the rules' digits are
// kept out of sight. In computer mode the screen says where the person finished.
TEST_F(GameAppTest, TheScreenSaysWhereThePersonFinishedAndShowsNoDigits) {
    ASSERT_TRUE(StartMatch(game, PlayerCount::Four, PlayerColor::Green, GameTheme::Bright,
                           GameType::WithBot));
    for (int player : {2, 0, 3}) game.Finish(player);
    game.Wait(1.1);
    GameUI& ui = game.Ui();
    // The person is player 0, who stands second in the order 2, 0, 3, 1.
    EXPECT_EQ(ui.gameOverResultText->text->text, "You finished 2nd");
    EXPECT_EQ(ui.winnerListText->text->text, "2031") << "the rules' text, as they write it";
    EXPECT_FALSE(ui.winnerListText->ActiveInHierarchy()) << "but not drawn";
    // Player k of four has colour (green + k) mod 4: the marks of blue, green, red, yellow.
    const char* marks[] = {"ui/swatch_bright_blue", "ui/swatch_bright_green",
                           "ui/swatch_bright_red", "ui/swatch_bright_yellow"};
    // The rows follow the finishing order and not the seats: row 0 belongs to player 2, whose mark
    // is blue.
    for (int row = 0; row < 4; ++row)
        EXPECT_EQ(ui.winnerListArray[row]->Find("Mark")->sprite->sprite->path, marks[row]);
}

TEST_F(GameAppTest, TheResultLineNamesTheWinnerOrThePersonsPlace) {
    struct Row {
        GameType mode;
        // A complete finishing order, so that the screen has no one to add.
        std::vector<int> order;
        // Shown behind the result against bots unless it is Normal. The local row sets Hard and
        // expects no word of it, as no bot plays there.
        bots::BotLevel level;
        const char* line;
    };
    // The level, but for Normal, the one a player who never picks one plays.
    const Row rows[] = {
        {GameType::WithBot, {0, 2, 1}, bots::BotLevel::Easy, "You won! · Easy"},
        {GameType::WithBot, {1, 2, 0}, bots::BotLevel::Expert, "You finished 3rd · Expert"},
        {GameType::WithBot, {2, 0, 1}, bots::BotLevel::Normal, "You finished 2nd"},
        {GameType::Local, {2, 0, 1}, bots::BotLevel::Hard, "Player 3 won!"}};
    for (const Row& row : rows) {
        game.Logic().SetBotLevel(row.level);
        ASSERT_TRUE(
            StartMatch(game, PlayerCount::Three, PlayerColor::Red, GameTheme::Bright, row.mode));
        // A copy, since the rows are const and the screen takes a list it may change.
        std::vector<int> order = row.order;
        game.Ui().ShowGameOverScreen(order);
        EXPECT_EQ(game.Ui().gameOverResultText->text->text, row.line);
        // Goes back to the start screen, where the next row makes its choices.
        ASSERT_TRUE(game.Tap("home"));
    }
}

// Play again starts what Play would: the same mode, colour, count and theme, with the
// interstitial Play asks for, and no sign of the match before.
TEST_F(GameAppTest, PlayAgainStartsTheSameKindOfMatchAsPlay) {
    // Interstitials are counted as differences, so requests made before this match do not matter.
    const long before = game.InterstitialsAsked();
    ASSERT_TRUE(StartMatch(game, PlayerCount::Three, PlayerColor::Yellow, GameTheme::Dark,
                           GameType::WithBot));
    // What Play asked for is measured and not written down as a number, so the test holds whatever
    // that number is.
    const long byPlay = game.InterstitialsAsked() - before;
    // Two finishes end a match of three; player 2 comes last.
    for (int player : {1, 0}) game.Finish(player);
    game.Wait(1.1);
    GameUI& ui = game.Ui();
    ASSERT_TRUE(ui.IsShown(Panel::GameOver));

    const long atGameOver = game.InterstitialsAsked();
    ASSERT_TRUE(game.Tap("again"));
    EXPECT_EQ(game.InterstitialsAsked() - atGameOver, byPlay);
    EXPECT_FALSE(ui.IsShown(Panel::GameOver));
    EXPECT_TRUE(ui.IsShown(Panel::Game));
    const GameLogic& logic = game.Logic();
    EXPECT_EQ(logic.currentGameType, GameType::WithBot);
    EXPECT_EQ(logic.currentUserColor, PlayerColor::Yellow);
    EXPECT_EQ(logic.currentPlayerCount, PlayerCount::Three);
    EXPECT_EQ(logic.currentGameTheme, GameTheme::Dark);
    // A fresh match: every piece in its yard, no winner, player 0 to roll.
    EXPECT_EQ(logic.Record().pieces, rules::MatchRecord::Start(3).pieces);
    EXPECT_EQ(logic.Record().winnerCount, 0);
    EXPECT_EQ(logic.Record().turn, 0);
    // Players 1 and 0 earned badges in the match before, and these must be gone from the new one.
    for (const platform::ObjectRef badge : ui.winElements) EXPECT_FALSE(HeadlessGame::Shown(badge));
    EXPECT_TRUE(game.CanTap("die"));
}

// With two or three players the rows of the missing places are left out: Play again stands as
// far below the last row as with four, and the screen stays in the middle.
TEST_F(GameAppTest, TheButtonsFollowTheLastRowShown) {
    std::vector<float> gaps;
    std::vector<float> middles;
    for (PlayerCount count : {PlayerCount::Two, PlayerCount::Three, PlayerCount::Four}) {
        ASSERT_TRUE(StartMatch(game, count, PlayerColor::Red));
        std::vector<int> order;
        // Lists each player of the match, so the screen adds no one and the last entry belongs to
        // the last row shown.
        for (int player = 0; player < static_cast<int>(count); ++player) order.push_back(player);
        game.Ui().ShowGameOverScreen(order);
        GameUI& ui = game.Ui();
        const float lastRow =
            ui.winnerListArray[order.size() - 1]->WorldPosition().y;
        const float again = game.Game().Controls().Find("again")->object->WorldPosition().y;
        // Only the differences between the player counts matter, so the distance is kept as it is,
        // in world units.
        gaps.push_back(lastRow - again);
        const float title = ui.gameOverTitielImageRect->WorldPosition().y;
        const float home = game.Game().Controls().Find("home")->object->WorldPosition().y;
        // The title is the top of the screen's content and Home the bottom; halfway between them
        // is its middle.
        middles.push_back((title + home) / 2.0f);
        ASSERT_TRUE(game.Tap("home"));
    }
    // Two and three players are each compared with four, the last entry, where no row is left out.
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_NEAR(gaps[i], gaps[2], 1e-4f);
        EXPECT_NEAR(middles[i], middles[2], 1e-4f);
    }
}

// Once the person has finished in computer mode, Finish decides the rest at once; a local
// match, whose players are all people, never offers it.
TEST_F(GameAppTest, FinishIsOfferedOnceOnlyBotsAreLeftAndEndsTheMatchAtOnce) {
    ASSERT_TRUE(StartMatch(game, PlayerCount::Three, PlayerColor::Red));
    // Two players are still racing, so the match goes on and the missing button is not due to its
    // end.
    game.Finish(0);
    EXPECT_FALSE(game.CanTap("finish")) << "local: the others are people";
    // The match is still running, so Home only asks whether to leave, and the second tap confirms
    // it.
    ASSERT_TRUE(game.Tap("home"));
    ASSERT_TRUE(game.Tap("leave"));

    ASSERT_TRUE(StartMatch(game, PlayerCount::Four, PlayerColor::Red, GameTheme::Bright,
                           GameType::WithBot));
    EXPECT_FALSE(game.CanTap("finish")) << "the person still plays";
    game.Finish(0);
    ASSERT_TRUE(game.CanTap("finish"));
    // Drops the lines of the person's own finish, so that what follows comes from the button
    // alone.
    game.TakeLog();
    ASSERT_TRUE(game.Tap("finish"));
    EXPECT_FALSE(game.CanTap("finish"));
    const std::vector<int> winners = game.Logic().winnerIndexList;
    // Three and not four: the last player is added when the screen opens, a second later.
    ASSERT_EQ(winners.size(), 3u) << "decided at once";
    EXPECT_EQ(winners[0], 0);
    // Which bots come second and third is up to the dice, so the expected lines are built from the
    // winners found. Each of the two finishes writes its winner's line and then its badge's line,
    // and GAME OVER follows once.
    std::vector<std::string> lines;
    // As the badge of every finish logs its colour: player k of four has colour k.
    for (std::size_t rank = 1; rank < 3; ++rank) {
        lines.push_back("WINNER ADDED TO THE LIST =>" + std::to_string(winners[rank]));
        lines.push_back("calculatedIndex == " + std::to_string(winners[rank]));
    }
    lines.emplace_back("GAME OVER");
    EXPECT_EQ(game.TakeLog(), lines);
    game.Wait(1.1);
    EXPECT_TRUE(game.Ui().IsShown(Panel::GameOver));
    // By now the fourth player has been added, so each of the four rows is shown.
    EXPECT_EQ(ShownRows(game.Ui()).size(), 4u);
    EXPECT_EQ(game.Ui().gameOverResultText->text->text, "You won!");
}

}  // namespace
}  // namespace ludo
