/*
 * Carries one match from turn to turn. Roll draws the die and finds the pieces that may move; with
 * none it ends the turn itself, otherwise the match waits for Move, and a non-empty movable_ marks
 * that wait. Both finish through EndTurn, which logs the turn and passes it on. Replay sends
 * logged turns through the same two methods, so the dice advance exactly as in live play.
 */
#include "server/match/RoomMatch.h"

#include <cassert>

#include "core/rules/BotChoice.h"
#include "core/rules/CellOccupancy.h"
#include "core/rules/DiceRules.h"
#include "core/rules/MoveRules.h"
#include "core/rules/TurnRules.h"

namespace ludo::server {

namespace {

// Where the computer player's own random source starts, before the turn's number is added.
constexpr std::uint64_t COMPUTER_SEED = 1;

}  // namespace

// The routes are kept by pointer, so the caller's object must outlive the match.
RoomMatch::RoomMatch(const rules::MatchRoutes& routes, const RoomSeed& seed, int players,
                     bots::BotLevel level)
    : routes_(&routes),
      computer_(bots::MakeComputerPlayer(level, routes, COMPUTER_SEED)),
      dice_(seed.Dice()),
      record_(rules::MatchRecord::Start(players)) {}

bool RoomMatch::IsOver() const { return rules::IsGameOver(record_); }

RoomMatch::Rolled RoomMatch::Roll() {
    assert(!IsOver() && !AwaitsMove());
    // Copied because EndTurn may pass the turn on before the result is returned.
    const int player = record_.turn;
    const rules::DieRoll roll = rules::RollDie(record_, player, dice_);
    rules::ApplyRoll(record_, roll);
    value_ = roll.value;
    movable_ = rules::MovablePieces(record_, player, roll.value);
    const Rolled rolled{player, roll.value, roll.redrawn, movable_};
    if (movable_.Empty()) EndTurn(rules::NO_PIECE);
    return rolled;
}

RoomMatch::Moved RoomMatch::Move(int piece) {
    const int player = record_.turn;
    assert(AwaitsMove());
    const rules::MoveOutcome outcome = rules::ApplyMove(record_, *routes_, player, piece, value_);
    Moved moved{player, piece, outcome.landing, outcome.captured, 0};
    // Ranked before EndTurn, since a new winner can end the match and that decides whether the
    // turn changes. The rank is the count after recording: the second to finish gets 2.
    if (rules::IsNewWinner(record_, player)) {
        rules::RecordWinner(record_, player);
        moved.rank = record_.winnerCount;
    }
    EndTurn(piece);
    return moved;
}

int RoomMatch::BotPiece() const {
    return rules::PieceSet::PieceOf(
        rules::BotChoice(record_, *routes_, record_.turn, value_, movable_));
}

int RoomMatch::ComputerPiece() {
    // After 12 logged turns the seed is 1 + 12 = 13, whether they were played or replayed.
    computer_->Reseed(COMPUTER_SEED + turns_.size());
    const rules::CellOccupancy cells(record_, *routes_);
    return computer_->ChoosePiece(record_, cells, record_.turn, value_, movable_);
}

void RoomMatch::EndTurn(int piece) {
    // Logged before the change of turn, while record_.turn still names the player who rolled.
    turns_.push_back({record_.turn, value_, piece});
    movable_ = {};
    if (!IsOver()) rules::ApplyTurnChange(record_, rules::ChangeOfTurn(record_));
}

// With four players and winners 2, 0, 3, the result is 2, 0, 3, 1.
std::vector<int> RoomMatch::Order() const {
    std::vector<int> order(record_.Winners().begin(), record_.Winners().end());
    for (int player = 0; player < record_.players; ++player)
        if (!record_.IsWinner(player)) order.push_back(player);
    return order;
}

// Must start where a roll is due. It stops at the first mismatch and does not undo the turns
// already applied, nor the roll just drawn.
std::optional<std::string> RoomMatch::Replay(std::span<const protocol::LoggedTurn> turns) {
    for (const protocol::LoggedTurn& logged : turns) {
        const std::string roll = "roll " + std::to_string(turns_.size() + 1);
        if (IsOver()) return roll + ": the match was already over";
        if (logged.player != record_.turn)
            return roll + ": the log gives it to player " + std::to_string(logged.player) +
                   ", the rules to player " + std::to_string(record_.turn);
        const Rolled rolled = Roll();
        if (rolled.value != logged.value)
            return roll + " (player " + std::to_string(rolled.player) + "'s): the log says " +
                   std::to_string(logged.value) + ", the seed gives " +
                   std::to_string(rolled.value);
        bool offered = false;
        for (const int member : rolled.movable)
            offered = offered || rules::PieceSet::PieceOf(member) == logged.piece;
        // With nothing to move the log must hold NO_PIECE, and Roll has already ended the turn;
        // otherwise the logged piece must be among those offered.
        if (rolled.movable.Empty() ? logged.piece != rules::NO_PIECE : !offered)
            return roll + " (player " + std::to_string(rolled.player) + "'s " +
                   std::to_string(rolled.value) + "): the log moves piece " +
                   std::to_string(logged.piece) + ", which the rules do not offer";
        if (!rolled.movable.Empty()) Move(logged.piece);
    }
    return std::nullopt;
}

}  // namespace ludo::server
