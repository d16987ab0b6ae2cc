#pragma once

namespace ludo {

// What the rules use of a die. The visible die (GameDice) implements it.
class Die {
public:
    virtual ~Die() = default;

    int diceID = 0;  // the index of the die's player in the match

    virtual void EnableCollider() = 0;
    virtual void DisableCollider() = 0;
    virtual void ShowDice() = 0;
    virtual void HideDice() = 0;
    virtual void PlayTapDiceTween() = 0;
    virtual void PlayRollDiceTween(int rolledDiceFace) = 0;
    virtual void HandleClick() = 0;
};

}  // namespace ludo
