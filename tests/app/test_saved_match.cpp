/*
 * Checks when a match is saved, when the save is dropped, how Continue restores it and what
 * becomes of a save that cannot be used. Some tests give the game a slot in memory and look at its
 * text; others use a real file in a temporary folder, where write errors and the set-aside file
 * can be seen. The game judges the save during Start, so a test puts its text in place before that
 * call unless it wants the text to go unnoticed. Most steps run through taps, with turns ended
 * directly through the logic to avoid depending on dice.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "board/GamePiece.h"
#include "core/SavedMatch.h"
#include "platform/files/FileSaveSlot.h"
#include "platform/headless/MemoryLog.h"
#include "platform/headless/MemorySaveSlot.h"
#include "platform/scene/SceneObject.h"
#include "tests/app/HeadlessGame.h"
#include "tests/support/TempFolder.h"
#include "ui/GenericWinElement.h"

namespace ludo {
namespace {

namespace fs = std::filesystem;
using ::testing::AllOf;
using ::testing::Contains;
using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::StartsWith;
using testsupport::HeadlessGame;
using testsupport::TempFolder;

// Three players against the computer: player 1 has finished, player 0 is to move with a six
// behind it, and two of its pieces share a cell.
SavedMatch BotMatchOfThree() {
    SavedMatch saved;
    saved.match = rules::MatchRecord::Start(3);
    // Places are steps along the player's own route: -1 is the yard and 56 the finish. The pair on
    // 20 is there for the check of shrunken pieces.
    saved.match.pieces[0] = {-1, 20, 20, 56};
    saved.match.pieces[1] = {56, 56, 56, 56};
    saved.match.pieces[2] = {0, -1, -1, 30};
    saved.match.turn = 0;
    saved.match.sixRun = 1;
    // Has to agree with the pieces: player 1 has all four on 56. The turn must not be on that
    // player either, or the save would be refused.
    saved.match.winners[0] = 1;
    saved.match.winnerCount = 1;
    saved.mode = GameType::WithBot;
    saved.color = PlayerColor::Green;
    saved.count = PlayerCount::Three;
    saved.theme = GameTheme::Dark;
    saved.level = bots::BotLevel::Hard;
    return saved;
}

// The rank each seat's badge shows (0 first), or -1 while it is hidden.
std::array<int, 4> BadgeRanks(GameUI& ui) {
    std::array<int, 4> ranks{-1, -1, -1, -1};
    for (std::size_t seat = 0; seat < 4; ++seat) {
        if (!HeadlessGame::Shown(ui.winElements[seat])) continue;
        const platform::Sprite* shown =
            ui.winElements[seat]->GetComponent<GenericWinElement>()->winRankRenderer->sprite->sprite;
        // The rank is found by comparing sprite pointers with the game's list of rank sprites. A
        // visible badge with a sprite outside that list stays at -1, like a hidden one.
        for (int rank = 0; rank < 4; ++rank)
            if (ui.winRankSprites[rank] == shown) ranks[seat] = rank;
    }
    return ranks;
}

TEST(KeptMatch, EveryTurnEndKeepsTheMatchAndPlayHomeAndTheGameOverScreenDropIt) {
    platform::MemorySettingsStore settings;
    platform::MemorySaveSlot save;
    save.text = "an older match";
    HeadlessGame game(settings, 540, 960, testsupport::SHIPPED_DATA, &save);
    game.app.Start();
    EXPECT_FALSE(game.Ui().CanContinue());
    EXPECT_EQ(save.aside, "an older match") << "not a match: set aside at the start";

    // Put in after Start, so the game does not offer it and Play goes ahead without asking. It is
    // there to show that Play empties the slot.
    save.text = "kept by the time Play is tapped";
    ASSERT_TRUE(game.Tap("play"));
    EXPECT_FALSE(save.text) << "a new match drops the saved one";
    // Ends the turn without a roll; the save is looked at once the wait for the turn change is
    // over, and by then it names player 1 as the one to move.
    game.Logic().FinishPlayerTurn(0);
    game.Wait(game.Logic().WAITTIME_FOR_TURNCHANGE);
    ASSERT_TRUE(save.text);
    EXPECT_EQ(*save.text, ToJson(game.Logic().AsSaved()));
    EXPECT_EQ(game.Logic().AsSaved().match.turn, 1);

    ASSERT_TRUE(game.Tap("home"));
    ASSERT_TRUE(game.Tap("leave"));
    EXPECT_FALSE(save.text) << "Home drops it";

    ASSERT_TRUE(game.Tap("play"));
    game.Logic().FinishPlayerTurn(0);
    game.Wait(game.Logic().WAITTIME_FOR_TURNCHANGE);
    // Makes sure there is a save again, so that its absence after the game-over screen means it
    // was dropped there.
    ASSERT_TRUE(save.text);
    game.Finish(1);
    game.Wait(1.1);
    ASSERT_TRUE(HeadlessGame::Shown(game.Ui().gameOverScreenPanel));
    EXPECT_FALSE(save.text) << "the game-over screen drops it";
}

// With Continue on screen Play asks first, so a mis-tap never loses a match: the back key and
// the close button leave the save as it was, Continue takes it up, New match forgets it.
TEST(KeptMatch, PlayWithASavedMatchAsksBeforeItStartsANewOne) {
    platform::MemorySettingsStore settings;
    platform::MemorySaveSlot save;
    save.text = ToJson(BotMatchOfThree());
    // A copy to compare with, and to fill the slot again for the second game.
    const std::string kept = *save.text;
    HeadlessGame game(settings, 540, 960, testsupport::SHIPPED_DATA, &save);
    game.app.Start();
    GameUI& ui = game.Ui();
    // Captures by reference, so each call asks for the panel's present state.
    const auto asking = [&] { return ui.IsShown(Panel::NewMatch); };

    ASSERT_TRUE(game.Tap("play"));
    EXPECT_TRUE(asking());
    // The selection screen is still up behind the question, and the text is unchanged: asking
    // alone has no effect on the save.
    EXPECT_TRUE(ui.IsShown(Panel::Selection)) << "no match started";
    EXPECT_EQ(save.text, kept);
    EXPECT_FALSE(game.CanTap("play")) << "the panel covers the screen";
    game.PressBack();
    EXPECT_FALSE(asking());
    EXPECT_TRUE(ui.CanContinue());
    // Play is tapped again after each way of closing the panel, which also shows that the question
    // comes back for as long as the save exists.
    ASSERT_TRUE(game.Tap("play"));
    ASSERT_TRUE(game.Tap("close"));
    EXPECT_FALSE(asking());
    EXPECT_EQ(save.text, kept);

    ASSERT_TRUE(game.Tap("play"));
    ASSERT_TRUE(game.Tap("continue"));
    EXPECT_FALSE(asking());
    EXPECT_EQ(game.Logic().Record(), BotMatchOfThree().match) << "the saved match, taken up";
    ASSERT_TRUE(game.Tap("home"));
    ASSERT_TRUE(game.Tap("leave"));

    // Home dropped that one; another, and this time a new match.
    save.text = kept;
    // A second game is needed because a save is taken notice of at the start; text put into the
    // slot later would not bring the question up.
    HeadlessGame again(settings, 540, 960, testsupport::SHIPPED_DATA, &save);
    again.app.Start();
    ASSERT_TRUE(again.Tap("play"));
    ASSERT_TRUE(again.Tap("new"));
    EXPECT_FALSE(again.Ui().IsShown(Panel::NewMatch));
    EXPECT_TRUE(again.Ui().IsShown(Panel::Game));
    // Two players as chosen on the selection screen, not the three of the forgotten save.
    EXPECT_EQ(again.Logic().Record(), rules::MatchRecord::Start(2)) << "a new match of the choices";
    EXPECT_FALSE(save.text) << "the saved one forgotten";
}

using KeptMatchFile = TempFolder;

TEST_F(KeptMatchFile, AWriteThatFailsIsOneLogLineAndTheMatchGoesOn) {
    // An ordinary file stands where a folder is needed, so the system refuses any path below it
    // with "Not a directory".
    Write(folder / "taken", "a file where the save's folder would be");
    const fs::path file = folder / "taken" / "match.json";
    platform::NullLog log;
    const auto save = platform::FileSaveSlot::Open(file, log);
    platform::MemorySettingsStore settings;
    HeadlessGame game(settings, 540, 960, testsupport::SHIPPED_DATA, save.get());
    game.app.Start();
    ASSERT_TRUE(game.Tap("play"));
    // Throws away what starting the game and the match logged, so the line looked for comes from
    // the turn's end.
    game.TakeLog();

    game.Logic().FinishPlayerTurn(0);
    game.Wait(game.Logic().WAITTIME_FOR_TURNCHANGE);
    // Comes before the log is read, so that the save is settled and its failure has been reported.
    game.app.SettleSave();
    EXPECT_THAT(game.TakeLog(),
                Contains("Could not save the match to " + file.string() + ": Not a directory"));
    EXPECT_EQ(game.Logic().TURN_INDEX, 1);
    EXPECT_TRUE(game.CanTap("die")) << "the next player's die is offered all the same";
}

TEST(KeptMatch, ContinueTakesUpTheSavedMatchAsItWasLeft) {
    platform::MemorySettingsStore settings;
    platform::MemorySaveSlot save;
    save.text = ToJson(BotMatchOfThree());
    // Stored before the game starts and different from the save's Hard, so the level checks below
    // cannot pass by leaving the old choice alone.
    settings.SetInt(LevelSetting::LEVEL_KEY, static_cast<int>(bots::BotLevel::Easy));
    HeadlessGame game(settings, 540, 960, testsupport::SHIPPED_DATA, &save);
    game.app.Start();
    ASSERT_TRUE(game.Ui().CanContinue());
    ASSERT_TRUE(game.Tap("continue"));

    const SavedMatch saved = BotMatchOfThree();
    GameLogic& logic = game.Logic();
    EXPECT_TRUE(HeadlessGame::Shown(game.Ui().gameplayBoard));
    EXPECT_EQ(logic.Record(), saved.match);
    // Goes further than the line above: AsSaved also covers the mode, colour, player count, theme
    // and level.
    EXPECT_EQ(logic.AsSaved(), saved);
    EXPECT_EQ(game.Ui().SelectedGameType(), GameType::WithBot);
    EXPECT_EQ(game.Ui().SelectedUserColor(), PlayerColor::Green);
    EXPECT_EQ(game.Ui().SelectedPlayerCount(), PlayerCount::Three);
    EXPECT_EQ(game.Game().Look().Theme(), GameTheme::Dark);
    EXPECT_TRUE(game.Ui().gameModeToggleRefArray[1]->IsOn());
    EXPECT_TRUE(game.Ui().gameThemeToggleRefArray[1]->IsOn());
    // The save's level, not the one picked before: its toggle on, and the choice kept.
    EXPECT_EQ(logic.CurrentBotLevel(), bots::BotLevel::Hard);
    EXPECT_TRUE(game.Game().LevelSetting().levelToggles[2]->IsOn());
    // The level from the save replaces the stored Easy, so it is also what the settings hold from
    // now on.
    EXPECT_EQ(settings.GetInt(LevelSetting::LEVEL_KEY, -1), 2);
    // Player 1 of three sits at seat 2.
    EXPECT_EQ(BadgeRanks(game.Ui()), (std::array<int, 4>{-1, 0, -1, -1}));

    const BoardData& board = testsupport::ShippedBoard(3);
    for (int player = 0; player < 3; ++player)
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(::testing::Message() << "piece " << i << " of player " << player);
            const auto& piece = static_cast<const GamePiece&>(*logic.currentPlayerPieces[player][i]);
            const int local = saved.match.pieces[player][i];
            // The yard is -1, which is no index into a route, so these pieces have to be skipped
            // before the lookup.
            if (local == rules::YARD) continue;
            // Two lookups lead from the record to the board: the step on the player's route gives
            // a cell, and the cell gives the point. The piece must stand exactly there.
            const int cell = board.routes[player].movablePositionIndex[local];
            const platform::Vec2 point = board.cells.movablePositions[cell].Position();
            const platform::Vec3 at = piece.transformToMove->localPosition;
            EXPECT_EQ((platform::Vec2{at.x, at.y}), point);
        }
    // Pieces 1 and 2 share step 20 and are drawn smaller; piece 3 of player 2, on step 30, keeps
    // its size.
    EXPECT_TRUE(logic.currentPlayerPieces[0][1]->isScaleDown);
    EXPECT_TRUE(logic.currentPlayerPieces[0][2]->isScaleDown);
    EXPECT_FALSE(logic.currentPlayerPieces[2][3]->isScaleDown);
    EXPECT_TRUE(game.CanTap("die")) << "the user's turn: its die waits for a tap";
    EXPECT_FALSE(game.Ui().CanContinue());

    ASSERT_TRUE(game.Tap("home"));
    ASSERT_TRUE(game.Tap("leave"));
    EXPECT_FALSE(save.text);
    EXPECT_FALSE(game.CanTap("continue"));
}

TEST_F(KeptMatchFile, ASaveTheBoardCannotTakeAfterAllIsSetAsideAndTheChoicesShowAgain) {
    const fs::path data = folder / "data";
    // Works on a copy, because a file is deleted from it below and the shipped data must stay
    // whole for the other tests.
    fs::copy(testsupport::SHIPPED_DATA, data, fs::copy_options::recursive);
    platform::NullLog log;
    const auto save = platform::FileSaveSlot::Open(folder / "match.json", log);
    // Written through the slot itself; an empty result means that no error came back.
    ASSERT_EQ(save->Write(ToJson(BotMatchOfThree())), std::nullopt);
    platform::MemorySettingsStore settings;
    HeadlessGame game(settings, 540, 960, data, save.get());
    game.app.Start();
    ASSERT_TRUE(game.Ui().CanContinue());

    // Removed after Start, when the save had already been accepted and offered. The tap on
    // Continue is then the first to meet the problem, and it has to fall back to the selection
    // screen without a half-built board.
    fs::remove(data / "PositionsData" / "MovableBoardPositions.json");
    ASSERT_TRUE(game.Tap("continue"));
    EXPECT_FALSE(HeadlessGame::Shown(game.Ui().gameplayBoard));
    EXPECT_TRUE(HeadlessGame::Shown(game.Ui().mainSelectionScreenPanel));
    EXPECT_FALSE(game.Ui().CanContinue());
    EXPECT_TRUE(fs::exists(folder / "match.json.bad"));
    EXPECT_THAT(game.log.lines, Contains(HasSubstr("cannot be continued (PositionsData/")));
}

// The damaged saves: each refused at the start with its reason in the log, set aside beside
// the save under ".bad", no Continue offered, and a new match plays.
class DamagedSave : public TempFolder {
protected:
    static std::string Edited(const SavedMatch& saved, const std::string& from,
                              const std::string& to) {
        // Replaces the first match. The text to replace must occur in the save: if it did not,
        // find would return npos and replace would throw std::out_of_range.
        std::string text = ToJson(saved);
        text.replace(text.find(from), from.size(), to);
        return text;
    }

    void ExpectRefused(const std::string& text, const std::string& reason,
                       const fs::path& data = testsupport::SHIPPED_DATA) {
        const fs::path file = folder / "match.json";
        // Written as plain text, past the slot, so that content the game would not produce can be
        // put there.
        Write(file, text);
        platform::NullLog log;
        const auto save = platform::FileSaveSlot::Open(file, log);
        platform::MemorySettingsStore settings;
        HeadlessGame game(settings, 540, 960, data, save.get());
        game.app.Start();

        // One line: the save, the reason (or how it begins) and where it went.
        EXPECT_THAT(game.log.lines,
                    Contains(AllOf(StartsWith("The saved match in " + file.string() +
                                              " cannot be continued (" + reason),
                                   EndsWith("); it is set aside as " + file.string() + ".bad"))));
        // The save is moved, not copied: the old name is free again and the set-aside file holds
        // the same text, damage included.
        EXPECT_FALSE(fs::exists(file));
        EXPECT_EQ(Read(folder / "match.json.bad"), text);
        EXPECT_FALSE(game.Ui().CanContinue());
        EXPECT_FALSE(game.CanTap("continue"));
        // Play starts at once, without the question about a saved match, as there is no longer one
        // to lose. The eight pieces are those of a new match for two.
        ASSERT_TRUE(game.Tap("play"));
        EXPECT_EQ(game.Logic().globalPieces.size(), 8u);
        EXPECT_TRUE(game.CanTap("die"));
    }
};

TEST_F(DamagedSave, IsRefusedWithItsReasonSetAsideAndTheGameStaysUsable) {
    SavedMatch twoPlayers;
    twoPlayers.match = rules::MatchRecord::Start(2);
    // The 5 makes this list unlike the others in the text, so the edit below hits player 1's
    // pieces.
    twoPlayers.match.pieces[1] = {5, -1, -1, -1};
    SavedMatch finishedToMove = BotMatchOfThree();
    const std::string whole = ToJson(twoPlayers);
    struct Case {
        const char* what;
        std::string text;
        std::string reason;
    };
    // Each row damages one thing, so the reason can be given in full. The first keeps 70
    // characters, which puts the error at column 71, just past the end. In the fourth the JSON and
    // the ranges are fine, but player 1, now to move, has all four pieces on the finish.
    const Case cases[] = {
        {"truncated", whole.substr(0, 70),
         "cut short at line 1, column 71"},
        {"not JSON", "a match, really", "not JSON at line 1, column 1"},
        {"a piece index out of range", Edited(twoPlayers, "[5,-1,-1,-1]", "[5,-1,99,-1]"),
         "the match record: piece 2 of player 1 has local index 99, outside -1 (its yard) to "
         "56 (the finish)"},
        {"a finished player to move", Edited(finishedToMove, "\"turn\":0", "\"turn\":1"),
         "the match record: the turn is on player 1, who has finished"},
        {"another version", Edited(twoPlayers, "{\"version\":1", "{\"version\":2"),
         "version 2 is not one this game reads (it reads 1)"},
    };
    // The cases share one folder, so each later one also shows that an earlier set-aside file is
    // replaced by the new one.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ExpectRefused(c.text, c.reason);
    }
}

TEST_F(DamagedSave, AFourPlayerSaveAgainstADataFolderThatFailsTheBoardCheckIsRefused) {
    const fs::path data = folder / "data";
    fs::copy(testsupport::SHIPPED_DATA, data, fs::copy_options::recursive);
    // Seat 4's route jumps from its tenth cell to its thirtieth.
    const fs::path route = data / "PositionsData" / "4.json";
    nlohmann::json json = nlohmann::json::parse(Read(route));
    // Entries count from 0. Entry 10 takes the cell of entry 30, so the step from entry 9 to entry
    // 10 is the first that does not lead to a neighbouring cell, and it is the one reported.
    json["movablePositionIndex"][10] = json["movablePositionIndex"][30];
    Write(route, json.dump());

    SavedMatch four;
    // The record is sound in itself, so the refusal comes from the board data alone. Four players
    // bring the damaged route of seat 4 into play.
    four.match = rules::MatchRecord::Start(4);
    four.match.pieces[3] = {12, -1, -1, -1};
    four.count = PlayerCount::Four;
    // The cell number in the expected reason is taken from the edited data, so the test does not
    // depend on how the cells are numbered.
    ExpectRefused(ToJson(four),
                  "the data folder fails the board check: PositionsData/4.json: entry 10 (cell " +
                      json["movablePositionIndex"][30].dump() + ") is not next to entry 9",
                  data);
}

}  // namespace
}  // namespace ludo
