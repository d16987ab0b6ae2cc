/*
 * Lets a script drive the real game. Locate turns a named control into the point to tap, Perform
 * carries out the commands that need the game itself (toggles, dice, ads, online play), and Frame
 * advances game time. Results come back as an Outcome: Done, a Note when the game's present state
 * does not allow the command, or End with an exit code when the script asks for something
 * impossible or the server fails it.
 */
#include "app/headless/GameTarget.h"

#include "app/headless/GameStateLine.h"
#include "net/ServerLinks.h"
#include "platform/scene/SceneObject.h"
#include "server/protocol/Protocol.h"

namespace ludo {

void GameTarget::Frame() {
    // The wait comes before the game's frame, so real time spent on the server passes before game
    // time moves on.
    if (OnlineGame* online = app_.Online()) online->Session().HoldForServer(SERVER_HOLD_SECONDS);
    app_.Frame(FRAME_SECONDS);
}

std::string GameTarget::StateLine() { return GameStateLine(app_, sound_, settings_); }

// Returns the point to tap, or the Outcome that explains why there is none.
std::variant<platform::Vec2, Outcome> GameTarget::Locate(const NamedTapCommand& tap) {
    const GameLogic& logic = app_.Game().Logic();
    // Set for pieces alone; other controls keep -1 and skip these checks. In a match of two,
    // "piece 2 1" ends here with "players 0 to 1", rather than being noted below as a control that
    // cannot be tapped now.
    if (tap.player >= 0) {
        if (logic.globalPieces.empty())
            return Outcome::End(SCRIPT_MALFORMED, "tap " + tap.name + ": no match is running");
        if (tap.player >= logic.CURRENT_PLAYER_COUNT)
            return Outcome::End(SCRIPT_MALFORMED,
                                "tap " + tap.name + ": the match has players 0 to " +
                                    std::to_string(logic.CURRENT_PLAYER_COUNT - 1));
    }
    const NamedControls& controls = app_.Game().Controls();
    const std::optional<NamedControls::Control> control = controls.Find(tap.name);
    // An unknown control and one that is hidden or covered get the same note, since neither can be
    // tapped at this moment.
    if (!control || !controls.IsReachable(control->object))
        return Outcome::Note(tap.name + " cannot be tapped now");
    return NamedControls::TapPoint(control->object);
}

// Commands not handled here give nullopt, which leaves them to the caller.
std::optional<Outcome> GameTarget::Perform(const ScriptCommand& command) {
    if (const auto* toggle = std::get_if<ToggleCommand>(&command)) return Toggle(*toggle);
    if (const auto* roll = std::get_if<RollCommand>(&command)) {
        // A match with a source gets its dice from there, so a face set here is refused with a
        // note.
        if (app_.Game().Logic().MatchSourceRef != nullptr)
            return Outcome::Note("roll: the server draws the dice of an online match");
        app_.Game().GameUI().RollDiceWith(roll->face);
        return Outcome::Done();
    }
    if (const auto* online = std::get_if<OnlineCommand>(&command)) return Online(*online);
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
    return std::nullopt;
}

Outcome GameTarget::Online(const OnlineCommand& online) {
    // Indexed by the verb's value, so the order must match OnlineCommand::Verb: Join is 1 and
    // gives "online join".
    static constexpr const char* VERBS[] = {"online create", "online join", "online start",
                                            "online again", "online decline"};
    const std::string verb = VERBS[static_cast<int>(online.verb)];
    OnlineGame* game = app_.Online();
    if (game == nullptr)
        return Outcome::End(
            SCRIPT_MALFORMED,
            verb + ": no server to play on (ludo --headless --server ws://HOST:PORT)");
    net::OnlineSession& session = game->Session();
    const GameUI& ui = app_.Game().GameUI();
    switch (online.verb) {
        case OnlineCommand::Verb::Create:
            // The selection's mode and colour: people only, or the computer on open seats, at
            // the level picked.
            session.Create({online.players,
                            ui.SelectedGameType() == GameType::Local ? protocol::RoomMode::Local
                                                                     : protocol::RoomMode::Bot,
                            static_cast<int>(ui.SelectedUserColor()), game->TurnSeconds(),
                            app_.Game().LevelSetting().Stored()});
            break;
        case OnlineCommand::Verb::Join: session.Join(online.code); break;
        case OnlineCommand::Verb::Start: session.Start(); break;
        // Play again and its no, as the game-over screen's Play again and Home make them.
        case OnlineCommand::Verb::Again:
        case OnlineCommand::Verb::Decline: {
            // Both verbs press buttons of the game-over screen, so they are refused while it is
            // not shown.
            if (!ui.IsShown(Panel::GameOver))
                return Outcome::Note(verb + ": the game-over screen is not shown");
            if (online.verb == OnlineCommand::Verb::Decline) {
                app_.Game().GameUI().OnClickHome();
                // Going home returns at once; the other verbs go on to wait for the server's
                // answer.
                return Outcome::Done();
            }
            app_.Game().GameUI().OnClickPlayAgain();
            break;
        }
    }
    // The checks that follow go in order: still no answer, then a closed connection, then a
    // refusal. Reaching the end means the server accepted.
    session.AwaitAnswer(ANSWER_SECONDS);
    // In a page the answer comes once the script's call has returned: its state lines show it.
    if (session.RequestPending() && !net::ServerLinksCanWait()) return Outcome::Done();
    if (session.RequestPending())
        return Outcome::End(SCRIPT_FAILED, verb + ": the server gave no answer within " +
                                               std::to_string(static_cast<int>(ANSWER_SECONDS)) +
                                               " s");
    if (session.State() == net::Connection::Closed)
        return Outcome::End(SCRIPT_FAILED, verb + ": " + session.Error());
    // A refusal is a note and not an end: the connection still stands.
    if (!session.Refusal().empty())
        return Outcome::Note(verb + ": the server refused: " + session.Refusal());
    return Outcome::Done();
}

Outcome GameTarget::Toggle(const ToggleCommand& toggle) {
    // Toggles are found under group and choice joined by a blank, such as "mode bot".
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
