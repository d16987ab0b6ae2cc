#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "core/GameTypes.h"

namespace ludo {

// A seat of an online room as the waiting room and the dice show it; a room of Play again
// has the last match's people asked, until each answers.
struct OnlineSeat {
    enum class State { Waiting, Joined, Computer, Away, Asked, Declined };
    PlayerColor color = PlayerColor::Red;
    std::string name;
    State state = State::Waiting;
    bool connected = false;
};

// Where online play stands, as the screens show it.
struct OnlineView {
    enum class Link { Offline, Connecting, Connected, Reconnecting, Closed };
    Link link = Link::Offline;
    bool asking = false;  // a request waits for the server's answer
    std::string refusal;  // why the last request was refused; empty once one was granted
    std::string error;    // why online play stopped (Link::Closed)
    // The room this game has a seat in; `code` empty for none.
    std::string code;
    int seat = -1;
    bool waiting = false;  // the room's match has not started
    std::vector<OnlineSeat> seats;
    std::string seedHash;         // the SHA-256 of the dice's seed, shown before the match
    std::string seed;             // the seed itself, revealed at the match's end
    std::string seedFingerprint;  // the SHA-256 of the revealed seed
    std::string rematchFrom;      // who asks to play again after the match; empty for none
};

// What the server waits for now, for the ring round the die.
struct OnlineTurn {
    int player = 0;
    double secondsLeft = 0.0;
    double secondsGiven = 0.0;
};

// Online play as the screens ask for it, whichever link carries it; the program's side answers
// with GameUI::ShowOnline whenever what it shows changes.
class OnlinePlay {
public:
    virtual ~OnlinePlay() = default;
    // A room of `players` seats, this game's person on the first in `color`; the computer
    // plays the seats left open at the start.
    virtual void Create(int players, PlayerColor color) = 0;
    virtual void Join(const std::string& code) = 0;
    virtual void Start() = 0;
    // Play again after the match: a new room with the same seats, or the seat in the one
    // another person asked for.
    virtual void PlayAgain() = 0;
    // Gives the room up (or the request under way), and the connection with it; a Play again
    // asked is declined.
    virtual void Leave() = 0;
    virtual const OnlineView& View() const = 0;
    // A room's code: so many characters, each one InCode (capitals).
    virtual std::size_t CodeLength() const = 0;
    virtual bool InCode(char c) const = 0;
    // The turn's time, while the server counts one down for a person.
    virtual std::optional<OnlineTurn> Turn() const = 0;
};

}  // namespace ludo
