// A match played elsewhere: the steps its source gives, and the match taken up where the source
// has it.

#include <cassert>

#include "core/GameLogic.h"
#include "core/rules/MoveRules.h"

namespace ludo {

void GameLogic::GiveRoll(const rules::DieRoll& roll) {
    assert(MatchSourceRef != nullptr && !givenRoll_);
    givenRoll_ = roll;
    currentGameDice[match_.turn]->HandleClick();
}

void GameLogic::GiveMove(int piece) {
    assert(MatchSourceRef != nullptr);
    assert(rules::IsMovable(match_.pieces[match_.turn][piece], CURRENT_DICE_COUNT));
    StartMove(match_.turn, piece);
}

void GameLogic::TakeUp(const rules::MatchRecord& match, std::optional<int> rolled) {
    assert(MatchSourceRef != nullptr && match.players == CURRENT_PLAYER_COUNT);
    CancelMatchSequences();
    walksBackRunning_ = 0;
    givenRoll_.reset();
    tweens_.CancelAll(true);
    DisableClickOfAllDice();
    DisableClickOfAllPiece();
    DisableIndicationOfAllPiece();
    highlightedPieceGlobalIndexList.clear();
    // A piece the steps not shown sent home hops into its yard at full size, as a capture's does.
    for (Piece* piece : globalPieces)
        if (match.pieces[piece->playerID][piece->pieceID] == rules::YARD && !piece->IsOnHome()) {
            Place(*piece, normalPos, noramlScale, normalPieceSortingLayerName, Placing::AtOnce);
            piece->ResetPiecePropertiesOnKill();
        }
    const std::size_t ranked = winnerIndexList.size();
    PlaceMatch(match);
    ArrangeEveryCellAtOnce();
    if (GameUIRef != nullptr)
        for (std::size_t rank = ranked; rank < winnerIndexList.size(); ++rank)
            GameUIRef->EnableWinElementOf(winnerIndexList[rank], static_cast<int>(rank));
    if (!rolled) {
        CheckRules();
        OfferDie();
        return;
    }
    // The roll is made: shown again, with no die to tap, and then its move awaited.
    EnableClickOfDice(match_.turn);
    DisableClickOfAllDice();
    CURRENT_DICE_COUNT = *rolled;
    StartSequence(RollDice(match_.turn, *rolled));
}

}  // namespace ludo
