#pragma once

#include <deque>
#include <span>
#include <string>
#include <vector>

#include "core/GameLogic.h"
#include "core/MatchKeeper.h"
#include "core/MatchSource.h"
#include "server/protocol/ServerEvent.h"

namespace ludo::net {

// How an online match reaches its server, and what it tells the session that carries it.
class MatchChannel {
public:
    virtual ~MatchChannel() = default;
    // The person here asks for the roll, or for the move of one of the pieces offered.
    virtual void RequestRoll() = 0;
    virtual void RequestMove(int piece) = 0;
    // The server's match and this game's are not the same (`why`, in words): nothing more
    // is shown.
    virtual void Disagreed(const std::string& why) = 0;
    // The match's end is shown, as the server ended it.
    virtual void Ended(const protocol::Over& over) = 0;
    // The match is cleared from the board (left, or over and gone).
    virtual void Cleared() = 0;
};

// An online match as this game shows it. The server's events are kept in the order they came
// and given to GameLogic as the steps of its match (GiveRoll, GiveMove) when it waits for them,
// so every roll and move shows with the offline animations, sounds and pauses, and only once
// the server has made it; a tap of the person here is sent as a request. Both sides apply
// every step with the rules kernel, so every event is checked against what the rules made of
// the ones before it: the landing and captures of a move, the pieces a roll offers, whose turn
// it is, the ranks and the finishing order; a `state` after a reconnect must be the match as
// shown, or the match is taken up where the server has it.
class OnlineMatch final : public MatchSource {
public:
    OnlineMatch(GameLogic& logic, MatchChannel& channel) : logic_(logic), channel_(channel) {}

    // The room's match is about to be set up on the board, this game playing `seat`, with
    // this as GameLogic's MatchSourceRef; the game's own keeper of matches is set aside, since
    // the server keeps this one, until the match is cleared or End is called.
    void Begin(int seat);
    // The match is let go of: GameLogic's source and keeper as they were before Begin.
    void End();
    bool Running() const { return running_; }

    // An event of the match (turn, rolled, moved, finished, over, state), shown in its turn.
    void Push(protocol::ServerEvent event);
    // The server plays this seat from now on (away): the person here taps no more.
    void SeatAway(int seat);
    // Nothing more comes for this match: what is on the board stays as it is.
    void Stop();
    // Everything the server sent is shown, and what comes next is the server's to make
    // without a person: a step of a seat the computer plays (by `seats`), the answer to a
    // request from here, the move of a roll that offers no choice, the end.
    bool WaitsOnServer(std::span<const protocol::SeatView> seats) const;

    bool PlaysHere(int player) const override { return player == seat_ && here_; }
    void AskRoll(int player) override;
    void AskMove(int player, int piece) override;
    void AwaitRoll(int player) override;
    void AwaitMove(int player) override;
    void AwaitEnd() override;
    void MatchCleared() override;

private:
    enum class Step { None, Roll, Move, End };

    // Gives every event at the front that the match waits for; a call made while it runs
    // (GameLogic waiting again within a step) goes on in the same loop.
    void Pump();
    bool Applies(const protocol::ServerEvent& event) const;
    void Apply(const protocol::ServerEvent& event);
    void OnTurn(const protocol::TurnStarted& turn);
    void OnRolled(const protocol::Rolled& rolled);
    void OnMoved(const protocol::Moved& moved);
    void OnOver(const protocol::Over& over);
    void OnState(const protocol::MatchState& state);
    // The ranks the server gave that GameLogic has ranked by now; false after a disagreement.
    bool CheckRanks();
    void Disagree(const std::string& why);

    GameLogic& logic_;
    MatchChannel& channel_;
    MatchKeeper* keeper_ = nullptr;  // the game's own, set aside while the match runs
    int seat_ = -1;
    bool here_ = false;  // the person here plays seat_
    bool running_ = false;
    bool stopped_ = false;
    std::deque<protocol::ServerEvent> events_;
    Step awaited_ = Step::None;
    int awaitedPlayer_ = 0;
    bool asked_ = false;  // the step awaited was requested from here
    int askedPiece_ = 0;
    std::vector<protocol::Finished> ranked_;  // checked once GameLogic has ranked them
    bool pumping_ = false;
    bool pumpAgain_ = false;
};

}  // namespace ludo::net
