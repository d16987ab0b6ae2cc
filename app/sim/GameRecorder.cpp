/*
 * Turns what GameLogic calls during a match into turn records and faults on a PlayedMatch. Each
 * roll closes the turn before it and opens a new one, which captures and badges then fill in.
 * Begin must come first, as it sets the two borrowed pointers, and End closes the last turn, which
 * no later roll does.
 */
#include "app/sim/GameRecorder.h"

#include <string>

namespace ludo {

void GameRecorder::Begin(const GameLogic& logic, PlayedMatch& played) {
    logic_ = &logic;
    played_ = &played;
    turnOpen_ = false;
    ended_ = false;
    badges_.clear();
}

void GameRecorder::End() {
    if (turnOpen_) CloseTurn();
    if (!ended_)
        played_->Fail("did not end: nothing was pending after " +
                      std::to_string(played_->Result().turns) +
                      " rolls and no game-over screen was shown");
}

void GameRecorder::DiceUnRoll() {
    if (turnOpen_) CloseTurn();
    // Asked after CloseTurn, since adding the finished turn can itself fail the match.
    if (played_->Failed()) return;
    if (ended_) played_->Fail("a die was rolled after the game-over screen");
    const int player = logic_->TURN_INDEX;
    turn_ = rules::TurnRecord{};
    turn_.player = player;
    turn_.value = logic_->CURRENT_DICE_COUNT;
    turnOpen_ = true;
    CheckRules();
    // A copy from before the move, for CloseTurn to compare with; the range check keeps a bad
    // player index out of the array.
    if (player >= 0 && player < rules::MAX_PLAYERS) rollerAtRoll_ = logic_->Record().pieces[player];
}

void GameRecorder::CloseTurn() {
    turnOpen_ = false;
    if (turn_.player >= 0 && turn_.player < rules::MAX_PLAYERS) {
        const rules::MatchRecord& match = logic_->Record();
        const auto& now = match.pieces[turn_.player];
        for (int piece = 0; piece < rules::PIECES_PER_PLAYER; ++piece)
            if (now[piece] != rollerAtRoll_[piece]) turn_.piece = piece;
    }
    // Stops a match that never ends: the scheduler runs on while the recorder has failed.
    played_->Add(turn_);
}

void GameRecorder::EnableWinElementOf(int winIndex, int winRank) {
    // Ranks count from 0, so the second finisher must come with rank 1, the number of badges shown
    // so far.
    if (winRank != static_cast<int>(badges_.size()))
        played_->Fail("player " + std::to_string(winIndex) + " got rank " + std::to_string(winRank) +
                      " as finisher number " + std::to_string(badges_.size() + 1));
    badges_.push_back(winIndex);
    turn_.winner = winIndex;
}

void GameRecorder::ShowGameOverScreen(std::vector<int>& winnerList) {
    if (ended_) {
        played_->Fail("the game-over screen was shown twice");
        return;
    }
    ended_ = true;
    CheckRules();
    const int players = played_->Result().players;
    // With 4 players the list must hold exactly the 3 badge holders, in the order shown.
    if (winnerList != badges_ || static_cast<int>(badges_.size()) != players - 1) {
        played_->Fail("the game-over screen got " + std::to_string(winnerList.size()) +
                      " finishers, not the " + std::to_string(players - 1) + " shown");
        return;
    }
    // Completes the list with the one player left, as the real screen does.
    const rules::MatchRecord& match = logic_->Record();
    for (int player = 0; player < players; ++player)
        if (!match.IsWinner(player)) winnerList.push_back(player);
    played_->Finish(winnerList);
}

void GameRecorder::CheckRules() {
    if (const auto breach = logic_->RuleBreach()) played_->Fail(*breach);
}

}  // namespace ludo
