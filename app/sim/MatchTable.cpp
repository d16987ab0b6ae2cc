#include "app/sim/MatchTable.h"

#include <string>

#include "app/scene/DieObject.h"
#include "app/scene/PieceTemplate.h"
#include "app/sim/MatchSeed.h"
#include "core/GameTypes.h"
#include "platform/scene/SceneObject.h"

namespace ludo {

MatchTable::MatchTable(const BoardData& board, std::uint64_t runSeed)
    : board_(board), runSeed_(runSeed), playerCount_(static_cast<PlayerCount>(board.playerCount)) {
    tweens_.SetInstant(true);
    const platform::ObjectRef root = scene_.Create("Board");
    const platform::ObjectRef pieceTemplate = BuildPieceTemplate(scene_, tweens_, {});
    for (int seat = 0; seat < 4; ++seat) {
        const platform::ObjectRef die =
            BuildDie(scene_, tweens_, root, "Dice" + std::to_string(seat), {});
        seatDice_[seat] = die->GetComponent<GameDice>();
    }
    playerPieces_.resize(board.playerCount);
    for (int player = 0; player < board.playerCount; ++player) {
        GameDice* die = seatDice_[SeatOfPlayer(player, board.playerCount) - 1];
        playerDice_.push_back(die);
        matchDice_.push_back(die);
        for (int i = 0; i < 4; ++i) {
            const platform::ObjectRef copy = scene_.Copy(pieceTemplate, root);
            GamePiece* piece = copy->GetComponentInChildren<GamePiece>();
            pieces_.push_back(piece);
            playerPieces_[player][i] = piece;
        }
    }
    scene_.Destroy(pieceTemplate);
}

const MatchRecorder& MatchTable::Play(std::uint64_t matchIndex) {
    logic_.reset();
    scheduler_.emplace();
    GameLogic& logic = logic_.emplace(*scheduler_, tweens_, random_, log_);
    logic.GameUIRef = &recorder_;
    logic.AudioFXRef = &recorder_;
    logic.AdManagerRef = &recorder_;
    logic.isUserPlayedByBot = true;
    random_.Seed(MatchSeed(runSeed_, matchIndex));

    ResetPieces(logic);
    for (GameDice* die : seatDice_) die->InitializeScaleAndRotation();
    for (int player = 0; player < board_.playerCount; ++player)
        playerDice_[player]->SetDiceProperties(player, &logic, &recorder_);

    logic.SetupGameData(playerPieces_, PlayerColor::Red, GameType::WithBot, playerCount_,
                        board_.cells, board_.routes, matchDice_, GameTheme::Bright);
    recorder_.Begin(logic);
    matchDice_[0]->HandleClick();
    Run();
    recorder_.End();
    logic.ClearGameData();
    tweens_.CancelAll(false);
    return recorder_;
}

void MatchTable::ResetPieces(GameLogic& logic) {
    for (int player = 0; player < board_.playerCount; ++player)
        for (int i = 0; i < 4; ++i) {
            GamePiece& piece = *pieces_[4 * player + i];
            // Back to the template's state, so no match sees how the one before ended.
            piece.currentIndex = Piece::kYard;
            piece.currentGlobalIndex = Piece::kYard;
            piece.isScaleDown = false;
            piece.transformToScale->localPosition = {};
            piece.transformToScale->localScale = logic.noramlScale;
            piece.SetSortingLayerTo(logic.normalPieceSortingLayerName);
            piece.SetPieceProperties(piece.pieceColorRenderer->sprite->sprite,
                                     board_.yards[player].homePositions[i].Position(), &logic,
                                     player, i);
        }
}

void MatchTable::Run() {
    while (scheduler_->PendingCount() > 0 && !recorder_.Failed())
        scheduler_->RunUntilIdle(CHUNK_SECONDS);
}

}  // namespace ludo
