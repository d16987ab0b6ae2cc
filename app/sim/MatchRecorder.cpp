/*
 * Checks and counts one match from the callbacks of GameLogic alone. Each roll settles whether the
 * roll before it was a pass, then checks the turn and the roller's pieces; badges build the
 * winners list, which the game-over screen must repeat. End settles the last roll and compares the
 * final order with the pieces. Begin must come first, and the logic must stay alive until End,
 * which still reads it.
 */
#include "app/sim/MatchRecorder.h"

#include <algorithm>

#include "core/Piece.h"

namespace ludo {

namespace {

std::string PieceName(const Piece& piece) {
    return "piece " + std::to_string(piece.pieceID) + " of player " +
           std::to_string(piece.playerID);
}

}  // namespace

void MatchRecorder::Begin(const GameLogic& logic) {
    logic_ = &logic;
    result_ = MatchResult{};
    result_.players = logic.CURRENT_PLAYER_COUNT;
    winners_.clear();
    // Starts as true so that the first roll finds no unanswered roll before it to count as a pass.
    movedSinceRoll_ = true;
    ended_ = false;
    violation_.clear();
}

// Whether the last roll was a pass is known only now, as no further roll follows to settle it.
// Setting the flag afterwards keeps a second call from counting it again.
void MatchRecorder::End() {
    if (result_.turns > 0 && !movedSinceRoll_) ++result_.passes;
    movedSinceRoll_ = true;
    // After a breach the order may never have been filled in, so the checks below are skipped.
    if (Failed()) return;
    if (!ended_) {
        Fail("did not end: nothing was pending after " + std::to_string(result_.turns) +
             " rolls and no game-over screen was shown");
        return;
    }
    CheckPieces(logic_->globalPieces);
    // Ranks 0 to players - 2 must have finished: in a match of 4 these are the first three entries
    // of the order, and the fourth must not have.
    for (int rank = 0; rank + 1 < result_.players; ++rank)
        if (!logic_->IsUserWin(result_.order[rank]))
            Fail("player " + std::to_string(result_.order[rank]) + " was ranked " +
                 std::to_string(rank + 1) + " without all four pieces home");
    if (logic_->IsUserWin(result_.order[result_.players - 1]))
        Fail("the last player has all four pieces home too");
}

void MatchRecorder::DiceUnRoll() {
    // A pass shows only by the absence of a step, so it is counted when the next roll comes.
    if (result_.turns > 0 && !movedSinceRoll_) ++result_.passes;
    movedSinceRoll_ = false;
    ++result_.turns;
    // The roll is counted before the test, so roll 20,000 is still accepted and roll 20,001 fails
    // the match.
    if (result_.turns > MAX_ROLLS) {
        Fail("did not end within " + std::to_string(MAX_ROLLS) + " rolls");
        return;
    }
    if (ended_) Fail("a die was rolled after the game-over screen");
    const int value = logic_->CURRENT_DICE_COUNT;
    if (value < 1 || value > 6) Fail("rolled " + std::to_string(value));
    if (value == 6) ++result_.sixes;
    const int turn = logic_->TURN_INDEX;
    // Returns here because the turn is used below to pick the roller's pieces.
    if (turn < 0 || turn >= result_.players) {
        Fail("the turn went to player " + std::to_string(turn));
        return;
    }
    if (IsWinner(turn)) Fail("player " + std::to_string(turn) + " rolled after finishing");
    // A piece comes to rest only after its owner's move or on the way back to its yard, so
    // the roller's pieces here, and all of them at the end, see every place a piece rests on.
    const std::span<Piece* const> pieces(logic_->globalPieces);
    // Relies on globalPieces holding four pieces per player in player order: turn 2 takes entries
    // 8 to 11. A list too short for that block is not checked.
    const std::size_t first = 4 * static_cast<std::size_t>(turn);
    if (first + 4 <= pieces.size()) CheckPieces(pieces.subspan(first, 4));
}

void MatchRecorder::EnableWinElementOf(int winIndex, int winRank) {
    if (winIndex < 0 || winIndex >= result_.players) {
        Fail("a badge was shown for player " + std::to_string(winIndex));
        return;
    }
    if (IsWinner(winIndex)) Fail("player " + std::to_string(winIndex) + " finished twice");
    // The rank must equal the number of badges shown so far, so the first finisher gets rank 0. A
    // wrong rank is noted, but the player is still added to keep later counts in step.
    if (winRank != static_cast<int>(winners_.size()))
        Fail("player " + std::to_string(winIndex) + " got rank " + std::to_string(winRank) +
             " as finisher number " + std::to_string(winners_.size() + 1));
    winners_.push_back(winIndex);
}

// The caller's list is compared with the badges before it is changed, and on a mismatch it is left
// as it came.
void MatchRecorder::ShowGameOverScreen(std::vector<int>& winnerList) {
    if (ended_) {
        Fail("the game-over screen was shown twice");
        return;
    }
    ended_ = true;
    if (winnerList != winners_ || static_cast<int>(winners_.size()) != result_.players - 1) {
        Fail("the game-over screen got " + std::to_string(winnerList.size()) +
             " finishers, not the " + std::to_string(result_.players - 1) + " shown");
        return;
    }
    // Completes the list with the one player left, as the real screen does.
    for (int player = 0; player < result_.players; ++player)
        if (!IsWinner(player)) winnerList.push_back(player);
    // Only a list that passed the check is copied, so the order stays at its initial zeros when
    // the match fails here.
    std::copy(winnerList.begin(), winnerList.end(), result_.order.begin());
}

// Later breaches are often results of the first, so only the first is kept. Failed() tests this
// text, so a message must not be empty.
void MatchRecorder::Fail(const std::string& what) {
    if (violation_.empty()) violation_ = what;
}

// Each piece knows its place twice, as a step on its own route and as a cell of the board, and the
// two must agree. A piece with a bad owner or step is reported and skipped, because both values
// index the route below.
void MatchRecorder::CheckPieces(std::span<Piece* const> pieces) {
    for (const Piece* piece : pieces) {
        const int player = piece->playerID;
        const int local = piece->currentIndex;
        if (player < 0 || player >= result_.players) {
            Fail(PieceName(*piece) + " belongs to no player of the match");
            continue;
        }
        if (local < Piece::kYard || local > Piece::kFinish) {
            Fail(PieceName(*piece) + " has local index " + std::to_string(local));
            continue;
        }
        // A piece in its yard is on no route cell, so both of its indexes must be kYard.
        const int routeCell = local == Piece::kYard
                                  ? Piece::kYard
                                  : logic_->playerPath[player].movablePositionIndex[local];
        if (piece->currentGlobalIndex != routeCell)
            Fail(PieceName(*piece) + " at local index " + std::to_string(local) +
                 " stands on cell " + std::to_string(piece->currentGlobalIndex) +
                 ", not on its route's cell");
    }
}

bool MatchRecorder::IsWinner(int player) const {
    return std::find(winners_.begin(), winners_.end(), player) != winners_.end();
}

}  // namespace ludo
