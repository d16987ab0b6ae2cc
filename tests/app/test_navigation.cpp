/*
 * Plays a headless game by tapping controls by name and pressing the back key, then checks which
 * panels are open and what is left of the match. The back-key test builds a fresh game for each
 * row of its table, while the others use the `game` of the GameAppTest fixture. Taps that lead to
 * a further step are asserted, because the later steps rely on the screen they open. Game time
 * moves through Wait, so a roll or an animation can be caught halfway.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "board/GamePiece.h"
#include "platform/scene/SceneObject.h"
#include "tests/app/HeadlessGame.h"
#include "ui/GameUI.h"

namespace ludo {
namespace {

using ::testing::ElementsAre;
using testsupport::GameAppTest;
using testsupport::HeadlessGame;

// The open panels, by the names a script's state line gives them.
std::vector<std::string> OpenPanels(GameUI& ui) {
    // The views are copied into strings, so the result owns its text and compares directly with a
    // row's expected list, order included.
    const std::vector<std::string_view> words = ui.Shown().OpenWords();
    return {words.begin(), words.end()};
}

std::size_t PiecesOnTheBoard(GameScene& scene) {
    // Looks at direct children alone and counts those that carry a GamePiece; whatever else hangs
    // under the board setup object is passed over.
    std::size_t count = 0;
    for (platform::ObjectRef child : scene.BoardSetupObject()->Children())
        if (child->GetComponent<GamePiece>()) ++count;
    return count;
}

TEST(BackKey, ClosesOrOpensOnePanelAndNeverClosesTheExitOrLeavePanels) {
    struct Row {
        const char* name;
        std::function<void(HeadlessGame&)> before;
        std::vector<std::string> open;  // after the press
    };
    // The names are captured by value, since the returned function runs after this call's argument
    // is gone. An ASSERT inside it returns from that function alone, so after a failed tap the row
    // still presses the back key and compares the panels.
    const auto tap = [](std::vector<const char*> names) {
        return [names](HeadlessGame& game) {
            for (const char* name : names) ASSERT_TRUE(game.Tap(name)) << name;
        };
    };
    const Row rows[] = {
        {"colour panel open", tap({"mode local"}), {}},
        {"settings open", tap({"settings"}), {}},
        {"colour panel and settings open: the panel first",
         tap({"mode local", "settings"}),
         {"settings"}},
        {"a match on the board", tap({"play"}), {"leave"}},
        {"the selection screen alone", tap({}), {"exit"}},
        {"the exit panel open", [](HeadlessGame& game) { game.PressBack(); }, {"exit"}},
        {"the leave panel open", tap({"play", "home"}), {"leave"}},
        {"the game-over screen",
         [](HeadlessGame& game) {
             ASSERT_TRUE(game.Tap("play"));
             game.Finish(1);
             game.Wait(1.1);
             ASSERT_TRUE(HeadlessGame::Shown(game.Ui().gameOverScreenPanel));
         },
         {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A new store and a new game per row, so that no panel or setting of one row reaches the
        // next.
        platform::MemorySettingsStore settings;
        HeadlessGame game(settings);
        game.app.Start();
        row.before(game);
        game.PressBack();
        EXPECT_EQ(OpenPanels(game.Ui()), row.open);
    }
}

TEST_F(GameAppTest, HomeDuringAMatchAsksFirstThenClearsItAndReturnsToTheAnimatedSelection) {
    ASSERT_TRUE(game.Tap("play"));
    ASSERT_TRUE(game.Tap("die"));
    // Leaving during a roll is the hard case: the roll's remaining steps are still due and have to
    // go with the match.
    game.Wait(0.5);  // mid roll
    ASSERT_TRUE(game.Tap("home"));
    EXPECT_THAT(OpenPanels(game.Ui()), ElementsAre("leave"));
    EXPECT_FALSE(game.CanTap("die")) << "the leave panel covers the board";
    ASSERT_TRUE(game.Tap("leave"));

    GameUI& ui = game.Ui();
    const GameLogic& logic = game.Logic();
    // The match is cleared, not just hidden: no piece objects under the board, nothing in the
    // logic's lists, and the turn back at 0.
    EXPECT_EQ(PiecesOnTheBoard(game.Game()), 0u);
    EXPECT_TRUE(logic.globalPieces.empty());
    EXPECT_TRUE(logic.winnerIndexList.empty());
    EXPECT_EQ(logic.TURN_INDEX, 0);
    EXPECT_TRUE(HeadlessGame::Shown(ui.mainSelectionScreenPanel));
    EXPECT_FALSE(HeadlessGame::Shown(ui.gameplayBoard));
    EXPECT_FALSE(HeadlessGame::Shown(ui.gameplayScreen));
    EXPECT_TRUE(OpenPanels(ui).empty());
    // Only the play button's spin, squeeze and colour fade run again.
    platform::TweenSystem& tweens = game.app.Tweens();
    // The count is exact, so a tween left over from the match would fail here even with the play
    // button's own tweens running.
    EXPECT_EQ(tweens.RunningCount(), 3u);
    EXPECT_TRUE(tweens.IsTweening(ui.playButtonRect));
    EXPECT_TRUE(tweens.IsTweening(ui.playButtonBackground));
    EXPECT_EQ(game.InterstitialsAsked(), 2) << "one at the match start, one at Home";

    // Empties the log first, so the check after the wait sees just the lines written in those
    // three seconds.
    game.TakeLog();
    game.Wait(3.0);
    EXPECT_TRUE(game.TakeLog().empty()) << "nothing of the match goes on";
}

TEST_F(GameAppTest, StayClosesTheLeavePanelAndTheMatchGoesOn) {
    ASSERT_TRUE(game.Tap("play"));
    ASSERT_TRUE(game.Tap("home"));
    ASSERT_TRUE(game.Tap("stay"));
    EXPECT_TRUE(OpenPanels(game.Ui()).empty());
    // Two players with four pieces each: opening and closing the panel removed none of them.
    EXPECT_EQ(game.Logic().globalPieces.size(), 8u);
    EXPECT_TRUE(game.Tap("die"));
}

TEST_F(GameAppTest, HomeFromTheGameOverScreenKeepsTheBadgesUntilTheNextPlay) {
    ASSERT_TRUE(game.Tap("play"));
    game.Finish(1);
    game.Wait(2.2);
    GameUI& ui = game.Ui();
    const float titleAngle = ui.gameOverTitielImageRect->localRotation;
    EXPECT_NE(titleAngle, 0.0f) << "the title spins";

    ASSERT_TRUE(game.Tap("home"));
    EXPECT_TRUE(HeadlessGame::Shown(ui.mainSelectionScreenPanel));
    EXPECT_FALSE(HeadlessGame::Shown(ui.gameOverScreenPanel));
    EXPECT_TRUE(game.Logic().winnerIndexList.empty());
    // Badges go by seat, not by player: player 1 of two has the one at index 2. It stays shown
    // although the winners list is already empty, so the two disagree between Home and the next
    // Play.
    EXPECT_TRUE(HeadlessGame::Shown(ui.winElements[2]));
    EXPECT_EQ(ui.gameOverTitielImageRect->localRotation, titleAngle) << "stopped where it was";
    EXPECT_FALSE(game.app.Tweens().IsTweening(ui.gameOverTitielImageRect));

    ASSERT_TRUE(game.Tap("play"));
    for (platform::ObjectRef badge : ui.winElements) EXPECT_FALSE(HeadlessGame::Shown(badge));
}

TEST_F(GameAppTest, RollDiceWithFixesTheNextRollOnly) {
    ASSERT_TRUE(game.Tap("play"));
    // At the start all four pieces are in the yard, so a 4 moves nothing and the turn would
    // normally go to the other player.
    game.Ui().RollDiceWith(4);
    ASSERT_TRUE(game.Tap("die"));
    EXPECT_EQ(game.Logic().CURRENT_DICE_COUNT, 4) << "not the six of a full yard";
    // The request is used up by the roll itself, so the second roll below is the game's own.
    EXPECT_FALSE(game.Logic().isTestingWithWantedDice);
    game.Wait(1.0);
    EXPECT_TRUE(game.Logged("PASS THE TURN"));
    game.Wait(0.5);
    // The full yard's six still counted: the same player rolls again, and rolls that six.
    ASSERT_EQ(game.Logic().TURN_INDEX, 0);
    ASSERT_TRUE(game.Tap("die"));
    EXPECT_EQ(game.Logic().CURRENT_DICE_COUNT, 6);
}

TEST_F(GameAppTest, TheSettingsPanelIsModalAndItsButtonsOpenTheLinks) {
    game.Game().SetLinks("https://store.example/ludo", "https://example.org/privacy");
    ASSERT_TRUE(game.Tap("settings"));
    EXPECT_THAT(OpenPanels(game.Ui()), ElementsAre("settings"));
    // The settings button is in the list too: it lies under its own panel while that is open.
    for (const char* below : {"play", "mode local", "theme dark", "settings"})
        EXPECT_FALSE(game.CanTap(below)) << below;
    ASSERT_TRUE(game.Tap("rate"));
    ASSERT_TRUE(game.Tap("privacy"));
    // Calls the handler directly, without the button; it accounts for the third entry in the list
    // of opened links.
    game.Ui().RateUs();
    EXPECT_THAT(game.system.openedUrls,
                ElementsAre("https://store.example/ludo", "https://example.org/privacy",
                            "https://store.example/ludo"));
    ASSERT_TRUE(game.Tap("close"));
    EXPECT_TRUE(OpenPanels(game.Ui()).empty());
    EXPECT_TRUE(game.CanTap("play"));
}

TEST_F(GameAppTest, LinksThatAreNotConfiguredOpenNothingAndSaySo) {
    ASSERT_TRUE(game.Tap("settings"));
    ASSERT_TRUE(game.Tap("rate"));
    ASSERT_TRUE(game.Tap("privacy"));
    EXPECT_TRUE(game.system.openedUrls.empty());
    EXPECT_TRUE(game.Logged("No store page link is configured"));
    EXPECT_TRUE(game.Logged("No privacy policy link is configured"));
}

TEST_F(GameAppTest, QuitOnTheExitPanelQuitsAndCloseKeepsTheGame) {
    game.PressBack();
    ASSERT_TRUE(game.Tap("close"));
    EXPECT_FALSE(game.system.quitRequested);
    EXPECT_TRUE(OpenPanels(game.Ui()).empty());
    game.PressBack();
    ASSERT_TRUE(game.Tap("quit"));
    EXPECT_TRUE(game.system.quitRequested);
    // Reset by hand, so that the last check can pass through the direct QuiteGame call alone.
    game.system.quitRequested = false;
    game.Ui().QuiteGame();
    EXPECT_TRUE(game.system.quitRequested);
}

}  // namespace
}  // namespace ludo
