/*
 * Plays matches by driving the real game objects with one recorder listening to everything they
 * report. The scene, dice and pieces are built once and reused, while the scheduler and the logic
 * are replaced for each match. Play seeds the random source, resets the pieces, starts the first
 * roll and runs the scheduler until the match ends or fails. The result it returns is overwritten
 * by the next Play.
 */
#include "app/sim/GameTable.h"

#include <string>

#include "app/sim/MatchSeed.h"
#include "board/DieObject.h"
#include "board/PieceTemplate.h"
#include "board/Seats.h"
#include "core/GameTypes.h"
#include "platform/scene/SceneObject.h"

namespace ludo {

// Keeps a reference to the board, which must therefore outlive the table.
GameTable::GameTable(const BoardData& board, std::uint64_t runSeed)
    : board_(board), runSeed_(runSeed), playerCount_(static_cast<PlayerCount>(board.playerCount)) {
    const platform::ObjectRef root = scene_.Create("Board");
    const platform::ObjectRef pieceTemplate = BuildPieceTemplate(scene_, tweens_, root);
    std::array<GameDice*, 4> seatDice{};
    for (int seat = 0; seat < 4; ++seat) {
        const platform::ObjectRef die =
            BuildDie(scene_, tweens_, root, "Dice" + std::to_string(seat + 1), {});
        seatDice[seat] = die->GetComponent<GameDice>();
    }
    // Dice are built by seat but used by player; this puts them in player order for the match's
    // player count.
    playerDice_ = AtPlayersSeats(seatDice, board.playerCount);
    // The pieces keep the template's picture: nothing is drawn.
    pictures_.fill(pieceTemplate->GetComponent<GamePiece>()->pieceColorRenderer->sprite->sprite);
    pieces_.Make(scene_, pieceTemplate, root, board.playerCount);
}

const PlayedMatch& GameTable::Play(std::uint64_t matchIndex) {
    // The old logic goes first because it was constructed on the scheduler that the next line
    // replaces.
    logic_.reset();
    scheduler_.emplace();
    GameLogic& logic = logic_.emplace(*scheduler_, tweens_, random_, log_);
    logic.GameUIRef = &recorder_;
    logic.AudioFXRef = &recorder_;
    logic.AdManagerRef = &recorder_;
    logic.isUserPlayedByBot = true;
    random_.Seed(MatchSeed(runSeed_, matchIndex));

    // Back to fresh copies, so no match sees how the one before ended.
    pieces_.SetOut(playerDice_, pictures_, board_.yards, &logic, &recorder_);
    logic.SetupGameData(pieces_.Pieces(), PlayerColor::Red, GameType::WithBot, playerCount_,
                        board_.cells, board_.routes, pieces_.Dice(), GameTheme::Bright);
    played_.Begin(board_.playerCount, keepTurns_);
    // The recorder must be ready before the click below, since that click on player 0's die sets
    // the match going.
    recorder_.Begin(logic, played_);
    playerDice_[0]->HandleClick();
    Run();
    recorder_.End();
    // The dice are read before ClearGameData, while the logic still holds the match.
    played_.CountDice(logic.DiceCounts());
    logic.ClearGameData();
    tweens_.CancelAll(false);
    return played_;
}

// Runs in slices so that a failure noted by the recorder is seen between them; a match that kept
// scheduling work would otherwise never return.
void GameTable::Run() {
    while (scheduler_->PendingCount() > 0 && !played_.Failed())
        scheduler_->RunUntilIdle(CHUNK_SECONDS);
}

}  // namespace ludo
