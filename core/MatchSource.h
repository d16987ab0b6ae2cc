#pragma once

namespace ludo {

// Where a match's rolls and moves come from when they are made elsewhere: an online match,
// whose server draws every die and makes every move. GameLogic shows them as it shows its own,
// a bot's roll and choice: it tells the source what the match now waits for, and the source
// gives each step (GameLogic::GiveRoll, GiveMove) when it has it, at once or later, in the
// order they were made. A tap of the person here is passed on as a request and shows nothing.
class MatchSource {
public:
    virtual ~MatchSource() = default;

    // The person at this device plays `player`: that player's die and pieces take taps.
    virtual bool PlaysHere(int player) const = 0;

    // The person here tapped the die of `player`, or one of the pieces its roll offered.
    virtual void AskRoll(int player) = 0;
    virtual void AskMove(int player, int piece) = 0;

    // The match waits for the roll of `player` (its turn has started), for the move of the
    // roll just shown, or for nothing more (the match is over).
    virtual void AwaitRoll(int player) = 0;
    virtual void AwaitMove(int player) = 0;
    virtual void AwaitEnd() = 0;

    // The match is cleared (left, or over and gone): nothing more is asked of the source.
    virtual void MatchCleared() = 0;
};

}  // namespace ludo
