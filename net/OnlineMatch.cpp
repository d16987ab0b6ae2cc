/*
 * Holds the server's events in a queue and hands each to GameLogic only once GameLogic has
 * announced a step it fits. Push adds an event, while AwaitRoll, AwaitMove and AwaitEnd set the
 * step; all four call Pump, which applies events from the front as long as they fit. The handlers
 * compare an event with GameLogic's own record, and a difference goes through Disagree, which
 * stops the match and tells the channel. Begin has to come before the first Push, which drops
 * events while no match is running.
 */
#include "net/OnlineMatch.h"

#include <algorithm>
#include <utility>

#include "core/rules/DiceRules.h"
#include "core/rules/MoveRules.h"

namespace ludo::net {

namespace {

std::string Player(int player) { return "player " + std::to_string(player); }

}  // namespace

// End has to run before another Begin: a second one in a row would save the null keeper set here,
// and the game's own would be lost.
void OnlineMatch::Begin(int seat) {
    seat_ = seat;
    here_ = true;
    running_ = true;
    stopped_ = false;
    events_.clear();
    ranked_.clear();
    awaited_ = Step::None;
    asked_ = false;
    keeper_ = logic_.MatchKeeperRef;
    logic_.MatchKeeperRef = nullptr;
}

void OnlineMatch::End() {
    // A second call must do nothing, as it would put the keeper saved by Begin over whatever the
    // game uses by then.
    if (!running_) return;
    running_ = false;
    events_.clear();
    awaited_ = Step::None;
    if (logic_.MatchSourceRef == this) logic_.MatchSourceRef = nullptr;
    logic_.MatchKeeperRef = keeper_;
}

void OnlineMatch::Push(protocol::ServerEvent event) {
    if (!running_ || stopped_) return;
    events_.push_back(std::move(event));
    Pump();
}

void OnlineMatch::SeatAway(int seat) {
    if (seat == seat_) here_ = false;
}

// The match still counts as running and its keeper stays set aside, so End is needed after this
// too.
void OnlineMatch::Stop() {
    stopped_ = true;
    events_.clear();
    awaited_ = Step::None;
}

bool OnlineMatch::WaitsOnServer(std::span<const protocol::SeatView> seats) const {
    if (!running_ || stopped_ || awaited_ == Step::None || !events_.empty()) return false;
    if (awaited_ == Step::End || asked_) return true;
    const auto seat = static_cast<std::size_t>(awaitedPlayer_);
    if (seat < seats.size() && (seats[seat].kind == protocol::SeatKind::Computer ||
                                seats[seat].kind == protocol::SeatKind::Away))
        return true;
    // A roll that offers one piece moves it by itself, there as here.
    return awaited_ == Step::Move &&
           rules::MovablePieces(logic_.Record(), awaitedPlayer_, logic_.CURRENT_DICE_COUNT)
                   .Count() <= 1;
}

void OnlineMatch::AskRoll(int player) {
    // asked_ lets one request through per step: a second tap finds it set, and the next AwaitRoll
    // or AwaitMove clears it.
    if (awaited_ != Step::Roll || !PlaysHere(player) || asked_) return;
    asked_ = true;
    channel_.RequestRoll();
}

void OnlineMatch::AskMove(int player, int piece) {
    if (awaited_ != Step::Move || !PlaysHere(player) || asked_) return;
    asked_ = true;
    askedPiece_ = piece;
    channel_.RequestMove(piece);
}

void OnlineMatch::AwaitRoll(int player) {
    awaited_ = Step::Roll;
    awaitedPlayer_ = player;
    asked_ = false;
    Pump();
}

void OnlineMatch::AwaitMove(int player) {
    awaited_ = Step::Move;
    awaitedPlayer_ = player;
    asked_ = false;
    Pump();
}

void OnlineMatch::AwaitEnd() {
    awaited_ = Step::End;
    Pump();
}

void OnlineMatch::MatchCleared() {
    End();
    channel_.Cleared();
}

void OnlineMatch::Pump() {
    // GiveRoll, GiveMove or TakeUp can make GameLogic announce its next step before they return,
    // which calls Pump inside Pump. The inner call only leaves a note, so events are applied one
    // after the other and not nested.
    if (pumping_) {
        pumpAgain_ = true;
        return;
    }
    pumping_ = true;
    do {
        pumpAgain_ = false;
        while (running_ && !stopped_ && !events_.empty() && Applies(events_.front())) {
            // Taken out of the queue before it is applied, because a handler can end in Stop,
            // which clears the queue and would destroy an event still read from there.
            const protocol::ServerEvent event = std::move(events_.front());
            events_.pop_front();
            Apply(event);
        }
    } while (pumpAgain_);
    pumping_ = false;
    // What waits at the front now comes before the step the match waits for: the two sides
    // have parted.
    if (running_ && !stopped_ && awaited_ != Step::None && !events_.empty())
        Disagree("the server sent " + std::string(protocol::EventType(events_.front())) +
                 " where this game waits for " +
                 (awaited_ == Step::Roll   ? Player(awaitedPlayer_) + "'s roll"
                  : awaited_ == Step::Move ? Player(awaitedPlayer_) + "'s move"
                                           : "nothing more"));
}

bool OnlineMatch::Applies(const protocol::ServerEvent& event) const {
    // A rank is only stored until CheckRanks, so it fits at any step and does not hold up the
    // events behind it.
    if (std::holds_alternative<protocol::Finished>(event)) return true;
    if (std::holds_alternative<protocol::MatchState>(event)) return awaited_ != Step::None;
    // Both fit the same step: OnTurn leaves awaited_ at Roll, so a Rolled queued behind its
    // TurnStarted is applied in the same loop.
    if (std::holds_alternative<protocol::TurnStarted>(event) ||
        std::holds_alternative<protocol::Rolled>(event))
        return awaited_ == Step::Roll;
    if (std::holds_alternative<protocol::Moved>(event)) return awaited_ == Step::Move;
    if (std::holds_alternative<protocol::Over>(event)) return awaited_ == Step::End;
    return false;
}

void OnlineMatch::Apply(const protocol::ServerEvent& event) {
    if (const auto* turn = std::get_if<protocol::TurnStarted>(&event)) return OnTurn(*turn);
    if (const auto* rolled = std::get_if<protocol::Rolled>(&event)) return OnRolled(*rolled);
    if (const auto* moved = std::get_if<protocol::Moved>(&event)) return OnMoved(*moved);
    if (const auto* finished = std::get_if<protocol::Finished>(&event))
        return ranked_.push_back(*finished);
    if (const auto* over = std::get_if<protocol::Over>(&event)) return OnOver(*over);
    if (const auto* state = std::get_if<protocol::MatchState>(&event)) return OnState(*state);
}

void OnlineMatch::OnTurn(const protocol::TurnStarted& turn) {
    if (!CheckRanks()) return;
    if (turn.player != awaitedPlayer_)
        Disagree("the server gives the turn to " + Player(turn.player) + ", this game to " +
                 Player(awaitedPlayer_));
}

void OnlineMatch::OnRolled(const protocol::Rolled& rolled) {
    const rules::MatchRecord& record = logic_.Record();
    if (rolled.player != awaitedPlayer_)
        return Disagree(Player(rolled.player) + " rolled where this game waits for " +
                        Player(awaitedPlayer_) + "'s roll");
    const auto roll = rules::RollShowing(record, rolled.player, rolled.value, rolled.redrawn);
    if (!roll)
        return Disagree(Player(rolled.player) + "'s " + std::to_string(rolled.value) +
                        (rolled.redrawn ? " drawn again" : "") + " is no roll the rules make now");
    if (!(rules::MovablePieces(record, rolled.player, rolled.value) == rolled.movable))
        return Disagree(Player(rolled.player) + "'s " + std::to_string(rolled.value) +
                        " offers other pieces here than on the server");
    // Cleared before GiveRoll, since GameLogic may call AwaitMove within it and a later reset
    // would wipe that step out. OnMoved keeps the same order.
    awaited_ = Step::None;
    logic_.GiveRoll(*roll);
}

void OnlineMatch::OnMoved(const protocol::Moved& moved) {
    // A copy, not a reference: GiveMove changes the record, and the captures are found by
    // comparing the two.
    const rules::MatchRecord before = logic_.Record();
    const std::string what = Player(moved.player) + "'s piece " + std::to_string(moved.piece);
    if (moved.player != awaitedPlayer_ ||
        !rules::IsMovable(before.pieces[moved.player][moved.piece], logic_.CURRENT_DICE_COUNT))
        return Disagree(what + " moved, which this game's roll does not offer");
    awaited_ = Step::None;
    logic_.GiveMove(moved.piece);
    const rules::MatchRecord& after = logic_.Record();
    if (after.pieces[moved.player][moved.piece] != moved.landing)
        return Disagree(what + " landed on " + std::to_string(moved.landing) + " there, on " +
                        std::to_string(after.pieces[moved.player][moved.piece]) + " here");
    // A piece counts as captured when it stood outside YARD before the move and is in YARD after
    // it; one that was there all along does not.
    rules::PieceSet captured;
    for (int p = 0; p < after.players; ++p)
        for (int i = 0; i < rules::PIECES_PER_PLAYER; ++i)
            if (before.pieces[p][i] != rules::YARD && after.pieces[p][i] == rules::YARD)
                captured.Add(p, i);
    if (!(captured == moved.captured)) Disagree(what + " captured other pieces there than here");
}

void OnlineMatch::OnOver(const protocol::Over& over) {
    if (!CheckRanks()) return;
    const rules::MatchRecord& record = logic_.Record();
    // Winners come first in their order, then the others by rising number: with four players and
    // winners 2 and 0, the list is 2, 0, 1, 3.
    std::vector<int> order(record.Winners().begin(), record.Winners().end());
    for (int player = 0; player < record.players; ++player)
        if (!record.IsWinner(player)) order.push_back(player);
    if (order != over.order) return Disagree("the match ends in another order there");
    awaited_ = Step::None;
    channel_.Ended(over);
}

void OnlineMatch::OnState(const protocol::MatchState& state) {
    const std::optional<protocol::TurnView>& turn = state.turn;
    if (state.room.phase != protocol::RoomPhase::Playing || !turn || awaited_ == Step::End)
        return Disagree("the server's match is not the one this game shows");
    const bool same =
        state.record == logic_.Record() && turn->player == awaitedPlayer_ &&
        (turn->awaitsMove ? awaited_ == Step::Move && turn->value == logic_.CURRENT_DICE_COUNT
                          : awaited_ == Step::Roll);
    if (same) {
        // A request lost with the connection is made again.
        if (asked_) {
            if (awaited_ == Step::Roll)
                channel_.RequestRoll();
            else
                channel_.RequestMove(askedPiece_);
        }
        return;
    }
    // Reset before TakeUp, which may have GameLogic announce a step at once. Ranks still unchecked
    // belong to the play that the server's record replaces.
    awaited_ = Step::None;
    asked_ = false;
    ranked_.clear();
    logic_.TakeUp(state.record,
                  turn->awaitsMove ? std::optional<int>(turn->value) : std::optional<int>());
}

bool OnlineMatch::CheckRanks() {
    const rules::MatchRecord& record = logic_.Record();
    // Ranks count from 1, so rank 1 is compared with winners[0]. With one winner so far, a stored
    // rank 2 is already a disagreement.
    for (const protocol::Finished& finished : ranked_)
        if (finished.rank > record.winnerCount ||
            record.winners[static_cast<std::size_t>(finished.rank - 1)] != finished.player) {
            Disagree(Player(finished.player) + " finished " + std::to_string(finished.rank) +
                     " there, not here");
            return false;
        }
    ranked_.clear();
    return true;
}

void OnlineMatch::Disagree(const std::string& why) {
    // Stopping first empties the queue and sets the step to None, so Pump's loop ends and its
    // closing check does not report a second time.
    Stop();
    channel_.Disagreed(why);
}

}  // namespace ludo::net
