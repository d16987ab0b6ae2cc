/*
 * Resolves a script's control names against the running game and carries out the commands that
 * belong to it. Locate turns a named tap into a world point and leaves the tap itself to its
 * caller, while Perform acts at once on the dice, the ads or a toggle. A control out of reach, or
 * an ad command with nothing to act on, gives a note and the run goes on; a piece that the match
 * cannot have ends the run.
 */
#include "app/headless/GameTarget.h"

#include "app/headless/GameStateLine.h"
#include "platform/scene/SceneObject.h"

namespace ludo {

std::string GameTarget::StateLine() { return GameStateLine(app_, sound_, settings_); }

std::variant<platform::Vec2, Outcome> GameTarget::Locate(const NamedTapCommand& tap) {
    const GameLogic& logic = app_.Game().Logic();
    if (tap.player >= 0) {
        // The pieces exist only for a match, so this test comes before the player count is used.
        // With two players, a tap on player 2 ends the run and reports players 0 to 1.
        if (logic.globalPieces.empty())
            return Outcome::End(SCRIPT_MALFORMED, "tap " + tap.name + ": no match is running");
        if (tap.player >= logic.CURRENT_PLAYER_COUNT)
            return Outcome::End(SCRIPT_MALFORMED,
                                "tap " + tap.name + ": the match has players 0 to " +
                                    std::to_string(logic.CURRENT_PLAYER_COUNT - 1));
    }
    const NamedControls& controls = app_.Game().Controls();
    const std::optional<NamedControls::Control> control = controls.Find(tap.name);
    if (!control || !controls.IsReachable(control->object))
        return Outcome::Note(tap.name + " cannot be tapped now");
    return NamedControls::TapPoint(control->object);
}

std::optional<Outcome> GameTarget::Perform(const ScriptCommand& command) {
    if (const auto* toggle = std::get_if<ToggleCommand>(&command)) return Toggle(*toggle);
    if (const auto* roll = std::get_if<RollCommand>(&command)) {
        app_.Game().GameUI().RollDiceWith(roll->face);
        return Outcome::Done();
    }
    if (const auto* ad = std::get_if<AdAnswerCommand>(&command)) {
        if (!app_.Ads().Answer(ad->slot, ad->answer))
            return Outcome::Note("ad " + AdSlotName(ad->slot) + ": no request is pending");
        return Outcome::Done();
    }
    if (std::holds_alternative<AdCloseCommand>(command)) {
        if (!app_.Ads().Display().CloseInterstitial())
            return Outcome::Note("ad close: no interstitial is on screen");
        return Outcome::Done();
    }
    // Empty tells the runner that the command is not handled here, so it falls back to its own
    // handlers.
    return std::nullopt;
}

Outcome GameTarget::Toggle(const ToggleCommand& toggle) {
    const std::string name = toggle.group + " " + toggle.choice;
    const NamedControls& controls = app_.Game().Controls();
    const std::optional<NamedControls::Control> control = controls.Find(name);
    if (!control || !controls.IsReachable(control->object))
        return Outcome::Note("toggle " + name + " cannot be tapped now");
    // What a tap there does, at once.
    app_.Scene().Click(NamedControls::TapPoint(control->object));
    return Outcome::Done();
}

}  // namespace ludo
