#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/bots/BotLevel.h"
#include "core/bots/ComputerPlayer.h"
#include "core/rules/MatchRecord.h"
#include "core/rules/MatchRoutes.h"
#include "core/rules/PieceSet.h"
#include "platform/services/Random.h"
#include "server/match/RoomSeed.h"
#include "server/protocol/RoomLog.h"

namespace ludo::server {

// A room's match: the rules kernel's record, moved only by the kernel's transitions, with the
// dice drawn from the room's seed and every turn logged. A turn is a roll and, when the rules
// offer pieces, the move of one of them; whoever chooses (a person, the turn timer, the
// computer), the turn ends as the game ends it: the ranking of a player who has finished, then
// the change of turn, unless the match is over.
class RoomMatch {
public:
    // The seats left open at the start are computer players of `level`.
    RoomMatch(const rules::MatchRoutes& routes, const RoomSeed& seed, int players,
              bots::BotLevel level = bots::BotLevel::Normal);

    const rules::MatchRecord& Record() const { return record_; }
    bool IsOver() const;
    // A roll has been made and one of `Movable()` is to move by `Value()`.
    bool AwaitsMove() const { return !movable_.Empty(); }
    int Value() const { return value_; }
    rules::PieceSet Movable() const { return movable_; }

    struct Rolled {
        int player = 0;
        int value = 0;
        bool redrawn = false;     // a six the rules denied, drawn again
        rules::PieceSet movable;  // empty: the turn has ended with the roll
    };
    // The roll of the player to move; the match must await a roll.
    Rolled Roll();

    struct Moved {
        int player = 0;
        int piece = 0;
        int landing = 0;
        rules::PieceSet captured;
        int rank = 0;  // 1 and on when this move ranked the player, else 0
    };
    // Moves one of the movable pieces and ends the turn.
    Moved Move(int piece);

    // The piece the game's one bot rule would move now: for a person the computer stands in for.
    int BotPiece() const;
    // The piece the computer player of the room's level moves now, on a seat left open. Its
    // own random source starts again from the turn's number, so a room taken up from its
    // journal chooses as it would have.
    int ComputerPiece();

    std::span<const protocol::LoggedTurn> Turns() const { return turns_; }
    // The finishing order once over: the ranked players, then the one left.
    std::vector<int> Order() const;

    // Plays `turns` from the current state, each checked against what the seed and the rules
    // give; the first that differs, in words (naming the roll), and nothing once all agree.
    std::optional<std::string> Replay(std::span<const protocol::LoggedTurn> turns);

private:
    void EndTurn(int piece);

    const rules::MatchRoutes* routes_;
    std::unique_ptr<bots::ComputerPlayer> computer_;
    platform::SeededRandom dice_;
    rules::MatchRecord record_;
    int value_ = 0;
    rules::PieceSet movable_;
    std::vector<protocol::LoggedTurn> turns_;
};

}  // namespace ludo::server
