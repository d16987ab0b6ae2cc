/*
 * Animates one die and passes its clicks to the game logic. SetDiceProperties binds the die to a
 * player and fixes the length of a roll; a click then stops the pulsing icon and calls
 * GenerateDiceCount with the die's id. PlayRollDiceTween shows a result in two halves, changing
 * the face between them. Only the two setup methods check the scene objects and the others rely on
 * them, so a setup must come first.
 */
#include "board/GameDice.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "platform/scene/SceneObject.h"

namespace ludo {

namespace {

// Two whole turns (2 x 360), so each half of a roll ends with the image upright.
constexpr float ROLL_SPIN_DEGREES = 720.0f;
constexpr platform::Vec2 ROLL_SMALLEST_SCALE{0.1f, 0.1f};
constexpr platform::Vec2 FULL_SCALE{1.0f, 1.0f};
constexpr platform::Vec2 ICON_PULSE_SCALE{0.4f, 0.4f};
constexpr platform::Vec2 ICON_RESTING_SCALE{0.6f, 0.6f};
constexpr float ICON_PULSE_SECONDS = 1.0f;

bool HasSprite(platform::ObjectRef object) { return object && object->sprite.has_value(); }

}  // namespace

void GameDice::CheckSceneData() const {
    // The rows are all evaluated before the loop, so each tests its object before looking inside
    // it. The turn marks are optional and have no row.
    const std::pair<bool, const char*> checks[] = {
        {HasSprite(diceImage), "diceImage has no sprite renderer"},
        {HasSprite(superKingIcon), "superKingIcon has no sprite renderer"},
        {diceCollider && diceCollider->clickArea, "diceCollider has no click area"},
    };
    for (const auto& [ok, fault] : checks) {
        if (ok) continue;
        const std::string owner = Owner() ? Owner()->Name() : std::string("(unattached)");
        throw std::invalid_argument("GameDice on '" + owner + "': " + fault);
    }
}

void GameDice::InitializeScaleAndRotation() {
    CheckSceneData();
    diceImage->localScale = FULL_SCALE;
    diceImage->localRotation = 0.0f;
}

void GameDice::SetDiceProperties(int _id, GameLogic* _gameLogicRef, SoundEffects* _AudioFXRef) {
    CheckSceneData();
    diceID = _id;
    GameLogicRef = _gameLogicRef;
    AudioFXRef = _AudioFXRef;
    if (Owner()) Owner()->SetActive(true);
    // Each half of the animation gets half the roll time: 1.0 gives 0.5 and 0.5. It is read once
    // here, so a later change of speed waits for the next call.
    timeForUnrollNRoll = GameLogicRef->SPEED_FOR_ROLLDICE * 0.5f;
}

void GameDice::HandleClick() {
    StopTapDiceTween();
    // A die that no match has taken has no engine to roll for.
    if (GameLogicRef != nullptr) GameLogicRef->GenerateDiceCount(diceID);
}

void GameDice::PlayRollDiceTween(int rolledDiceFace) {
    diceImage->localScale = FULL_SCALE;
    diceImage->localRotation = 0.0f;
    const platform::TweenSpec half{.duration = timeForUnrollNRoll,
                                   .ease = platform::Ease::OutQuart};
    tweens_.RotateZ(diceImage, -ROLL_SPIN_DEGREES, half);
    if (AudioFXRef != nullptr) AudioFXRef->DiceUnRoll();

    platform::TweenSpec shrink = half;
    // Hung on the scale tween alone, so it runs once, when the image is smallest and the change of
    // face shows least. Face 6 takes diceFace[5]; face 0 takes zeroFace.
    shrink.onComplete = [this, rolledDiceFace] {
        // A face outside 1..6 (only a test harness can ask for one) shows blank.
        const bool known = rolledDiceFace >= 1 && rolledDiceFace <= 6;
        diceImage->sprite->sprite = known ? diceFace[rolledDiceFace - 1] : zeroFace;
        const platform::TweenSpec grow{.duration = timeForUnrollNRoll,
                                       .ease = platform::Ease::OutQuart};
        tweens_.RotateZ(diceImage, ROLL_SPIN_DEGREES, grow);
        if (AudioFXRef != nullptr) AudioFXRef->DiceRoll();
        tweens_.Scale(diceImage, FULL_SCALE, grow);
    };
    tweens_.Scale(diceImage, ROLL_SMALLEST_SCALE, std::move(shrink));
}

void GameDice::PlayTapDiceTween() {
    superKingIcon->SetActive(true);
    tweens_.Scale(superKingIcon, ICON_PULSE_SCALE,
                  {.duration = ICON_PULSE_SECONDS,
                   .ease = platform::Ease::Punch,
                   .repeat = platform::ENDLESS});
}

void GameDice::StopTapDiceTween() {
    superKingIcon->SetActive(false);
    if (!tweens_.IsTweening(superKingIcon)) return;
    tweens_.Cancel(superKingIcon);
    // A cancelled pulse can stop at any size, so the scale is put back.
    superKingIcon->localScale = ICON_RESTING_SCALE;
}

void GameDice::ShowDice() {
    diceImage->sprite->tint = normalColor;
    diceImage->sprite->sprite = zeroFace;
    superKingIcon->sprite->tint = normalColor;
    ShowTurnMarks(true);
}

void GameDice::HideDice() {
    diceImage->sprite->tint = hiddenColor;
    diceImage->sprite->sprite = zeroFace;
    superKingIcon->sprite->tint = hiddenColor;
    // A waiting die shows its icon dimmed, so the icon is switched on again after StopTapDiceTween
    // has hidden it.
    superKingIcon->SetActive(true);
    ShowTurnMarks(false);
}

void GameDice::ShowTurnMarks(bool shown) {
    for (const platform::ObjectRef mark : {turnGlow, turnName})
        if (platform::SceneObject* object = mark.Get()) object->SetActive(shown);
}

void GameDice::EnableCollider() { diceCollider->clickArea->enabled = true; }

void GameDice::DisableCollider() { diceCollider->clickArea->enabled = false; }

std::unique_ptr<platform::Component> GameDice::Clone(const platform::RefMap& map) const {
    // The copy still refers to the original's objects until each reference is mapped; one left out
    // would make the clone animate the original die.
    auto copy = std::make_unique<GameDice>(*this);
    copy->diceImage = map.Map(diceImage);
    copy->superKingIcon = map.Map(superKingIcon);
    copy->diceCollider = map.Map(diceCollider);
    copy->turnGlow = map.Map(turnGlow);
    copy->turnName = map.Map(turnName);
    return copy;
}

}  // namespace ludo
