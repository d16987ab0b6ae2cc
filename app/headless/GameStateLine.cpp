/*
 * Builds the script's state line by reading the match logic, the scene objects that show it, the
 * settings and the simulated ads into one JSON object. Small helpers each turn one part into JSON,
 * and GameStateLine puts them together in a fixed key order. What is drawn is read from the scene
 * objects rather than worked out from the logic, so a script can compare the two. Reading has one
 * side effect: the recorded sounds are taken, so two state lines in a row do not report the same
 * sound twice.
 */
#include "app/headless/GameStateLine.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <string_view>

#include "board/GameDice.h"
#include "board/GamePiece.h"
#include "core/DrawLayer.h"
#include "core/GameWords.h"
#include "platform/scene/SceneObject.h"
#include "ui/GenericWinElement.h"
#include "ui/Panels.h"

namespace ludo {

namespace {

using Json = nlohmann::ordered_json;

// Cut from the front of recorded paths, so a script sees names relative to this folder.
constexpr std::string_view SOUND_FOLDER = "sounds/";

// Looks at the object's own active flag, not its parents'. Callers that need it visible on screen
// also ask ActiveInHierarchy.
bool Shown(platform::ObjectRef object) { return object && object->ActiveSelf(); }

Json Panels(const ShownPanels& shown) {
    Json panels = Json::array();
    for (const std::string_view word : shown.OpenWords()) panels.push_back(std::string(word));
    return panels;
}

// False for a missing object, for one without a click area and for a disabled area, so callers
// need no checks of their own.
bool Clickable(platform::ObjectRef collider) {
    return collider && collider->clickArea && collider->clickArea->enabled;
}

Json Pieces(const GameLogic& logic) {
    Json pieces = Json::array();
    for (const Piece* piece : logic.globalPieces) {
        Json entry{{"player", piece->playerID},
                   {"piece", piece->pieceID},
                   {"index", piece->currentIndex},
                   {"global", piece->currentGlobalIndex},
                   {"scaled", piece->isScaleDown}};
        // The logic's fields above exist for any Piece; those read here need the scene's
        // GamePiece. A piece of another type keeps the short entry.
        if (const auto* shown = dynamic_cast<const GamePiece*>(piece)) {
            entry["layer"] =
                LAYER_WORDS.WordOf(shown->pieceColorRenderer->sprite->sortingLayer.As<DrawLayer>());
            entry["clickable"] = Clickable(shown->pieceCollider);
            entry["spinning"] = Shown(shown->piecePlusSign);
        }
        pieces.push_back(std::move(entry));
    }
    return pieces;
}

// Finds the face by which picture the die shows: the sprite at index 2 of diceFace gives 3. A
// picture that is not among the faces gives 0, the blank die.
int FaceOf(const GameDice& die) {
    const platform::Sprite* picture = die.diceImage->sprite->sprite;
    const auto face = std::find(die.diceFace.begin(), die.diceFace.end(), picture);
    return face == die.diceFace.end() ? 0 : static_cast<int>(face - die.diceFace.begin()) + 1;
}

Json Dice(const GameLogic& logic) {
    Json dice = Json::array();
    for (const Die* die : logic.currentGameDice) {
        Json entry{{"id", die->diceID}};
        if (const auto* shown = dynamic_cast<const GameDice*>(die)) {
            // A die counts as shown while its picture has the normal tint, so one tinted otherwise
            // reports false even though its object is there.
            entry["shown"] = shown->diceImage->sprite->tint == shown->normalColor;
            entry["clickable"] = Clickable(shown->diceCollider);
            entry["face"] = FaceOf(*shown);
        }
        dice.push_back(std::move(entry));
    }
    return dice;
}

// The name shown beside the die of the player to move, or null.
Json TurnLabel(const GameLogic& logic) {
    const int turn = logic.TURN_INDEX;
    // The turn index is checked against the dice before it is used as an index, so a turn without
    // a die of its own gives null.
    if (turn < 0 || turn >= static_cast<int>(logic.currentGameDice.size())) return nullptr;
    const auto* die = dynamic_cast<const GameDice*>(logic.currentGameDice[turn]);
    if (die == nullptr) return nullptr;
    const platform::SceneObject* name = die->turnName.Get();
    // The label may be inactive itself or under an inactive parent; both count as no name shown.
    if (name == nullptr || !name->ActiveInHierarchy() || !name->text) return nullptr;
    return name->text->text;
}

// Keeps one entry per badge, null where no rank is shown, so that an entry's position still tells
// the seat.
Json Badges(const GameUI& ui) {
    Json badges = Json::array();
    for (const platform::ObjectRef badge : ui.winElements) {
        Json rank = nullptr;
        if (Shown(badge))
            if (const auto* element = badge->GetComponent<GenericWinElement>()) {
                const platform::Sprite* picture = element->winRankRenderer->sprite->sprite;
                const auto found =
                    std::find(ui.winRankSprites.begin(), ui.winRankSprites.end(), picture);
                // The rank is the picture's place among the rank sprites counted from 1: the first
                // sprite gives 1. An unknown picture leaves null.
                if (found != ui.winRankSprites.end()) rank = found - ui.winRankSprites.begin() + 1;
            }
        badges.push_back(std::move(rank));
    }
    return badges;
}

// Empty unless the game-over panel is open, whatever texts the rows still hold. Hidden rows are
// skipped, so the list can be shorter than winnerListArray.
Json Rows(const GameUI& ui, const ShownPanels& shown) {
    Json rows = Json::array();
    if (!shown.Has(Panel::GameOver)) return rows;
    for (const platform::ObjectRef row : ui.winnerListArray)
        if (Shown(row))
            if (const platform::ObjectRef label = row->Find("Image_name/Text_name"))
                rows.push_back(label->text->text);
    return rows;
}

Json Sounds(platform::RecordingSound& sound) {
    Json sounds = Json::array();
    for (const platform::RecordingSound::Played& played : sound.played) {
        std::string_view name = played.path;
        if (name.starts_with(SOUND_FOLDER)) name.remove_prefix(SOUND_FOLDER.size());
        // The name is copied into the JSON here, before the clear below ends the life of the path
        // it points into.
        sounds.push_back(name);
    }
    // Taking the sounds makes the next state line start from here.
    sound.played.clear();
    return sounds;
}

// Asks the game's controls what a tap would reach at the current view and screen size, and rounds
// the centres to whole pixels, which a script can pass back as tap X Y.
Json Buttons(GameApp& app) {
    Json buttons = Json::array();
    for (const NamedControls::Reachable& control :
         app.Game().Controls().ReachableNow(app.View(), app.Width(), app.Height()))
        buttons.push_back({{"name", control.name},
                           {"x", std::lround(control.pixel.x)},
                           {"y", std::lround(control.pixel.y)}});
    return buttons;
}

// Seat numbers count from 0 here, in the order of the room's list.
Json Seats(const std::vector<protocol::SeatView>& seats) {
    Json list = Json::array();
    for (std::size_t i = 0; i < seats.size(); ++i)
        list.push_back({{"seat", i},
                        {"color", COLOR_WORDS.WordOf(static_cast<PlayerColor>(seats[i].color))},
                        {"name", seats[i].name},
                        {"kind", std::string(protocol::SeatKindName(seats[i].kind))},
                        {"connected", seats[i].connected}});
    return list;
}

// Null stands for a label nobody can read: missing, hidden itself or through a parent, without a
// text, or with an empty one.
Json TextOf(platform::ObjectRef label) {
    if (!Shown(label) || !label->ActiveInHierarchy() || !label->text || label->text->text.empty())
        return nullptr;
    return label->text->text;
}

// The game-over screen's two lines of the dice's check, as one.
Json DiceCheck(const GameUI& ui) {
    const Json check = TextOf(ui.diceCheckText);
    const Json seed = TextOf(ui.diceSeedText);
    // With one line missing there is nothing to join: the result is the check alone, or null when
    // the check is the missing one.
    if (check.is_null() || seed.is_null()) return check;
    return check.get<std::string>() + " · " + seed.get<std::string>();
}

// The session with the match server: the connection, the room and its seats, and what the
// server waits for with the seconds left; then what the screens show of it: the code typed in
// the Online card and its line, the waiting room's line, the banner, the lit dots of the
// turn's ring, the message of online play stopped and the game-over screen's dice check; Play
// again asked by another person, and the game-over screen's line of it.
Json Online(const net::OnlineSession& session, const GameUI& ui) {
    const std::optional<protocol::RoomView>& room = session.Room();
    Json deadline = nullptr;
    if (const std::optional<net::TurnDeadline> due = session.Deadline()) {
        deadline = {{"player", due->player}, {"awaits", due->move ? "move" : "roll"}};
        // Rounded to tenths: 12.34 becomes 123.4, then 123, then 12.3. A deadline without a time
        // left keeps its player and what is awaited, with null seconds.
        deadline["seconds"] =
            due->seconds ? Json(std::round(*due->seconds * 10.0) / 10.0) : Json(nullptr);
    }
    // Keys are written even without a room, as null or an empty list, so a script can read them
    // without first asking whether they exist.
    return {{"server", session.Address()},
            {"connection", std::string(net::ConnectionName(session.State()))},
            {"error", session.Error().empty() ? Json(nullptr) : Json(session.Error())},
            {"code", room ? Json(room->code) : Json(nullptr)},
            {"seat", room ? Json(session.Seat()) : Json(nullptr)},
            {"phase", room ? Json(std::string(protocol::PhaseName(room->phase))) : Json(nullptr)},
            {"level", room ? Json(LEVEL_WORDS.WordOf(room->level)) : Json(nullptr)},
            {"seats", room ? Seats(room->seats) : Json::array()},
            {"deadline", std::move(deadline)},
            {"entry", ui.TypedCode()},
            {"cardLine", TextOf(ui.onlineStatusText)},
            {"roomLine", TextOf(ui.roomStatusText)},
            {"banner", Shown(ui.reconnectingBanner) && ui.reconnectingBanner->ActiveInHierarchy()},
            {"ring", ui.TurnRingLit()},
            {"stopped", TextOf(ui.offlineMessageText)},
            {"diceCheck", DiceCheck(ui)},
            {"offer", session.Offer() ? Json{{"code", session.Offer()->code},
                                             {"from", session.Offer()->from}}
                                      : Json(nullptr)},
            {"rematchLine", TextOf(ui.rematchText)}};
}

Json NetworkOf(std::optional<AdNetwork> network) {
    if (!network) return nullptr;
    return std::string(AdNetworkKey(*network));
}

}  // namespace

std::string GameStateLine(GameApp& app, platform::RecordingSound& sound,
                          const platform::SettingsStore& settings) {
    const GameUI& ui = app.Game().GameUI();
    const GameLogic& logic = app.Game().Logic();
    // Pieces on the board are the sign of a match. Without them, mode and player count come from
    // the selection screen instead of the logic.
    const bool match = !logic.globalPieces.empty();
    const GameType mode = match ? logic.currentGameType : ui.SelectedGameType();
    const int players =
        match ? logic.CURRENT_PLAYER_COUNT : static_cast<int>(ui.SelectedPlayerCount());
    const TestAdDisplay& ads = app.Ads().Display();
    const ShownPanels shown = ui.Shown();

    // The ordered JSON type keeps the keys as listed here. A key added in the middle shifts the
    // text of the line, which matters to whoever compares lines as text.
    Json state{
        {"screen", std::string(EntryOf(shown.Screen()).word)},
        {"panels", Panels(shown)},
        {"mode", MODE_WORDS.WordOf(mode)},
        {"players", players},
        {"color", COLOR_WORDS.WordOf(ui.SelectedUserColor())},
        {"theme", THEME_WORDS.WordOf(ui.SelectedGameTheme())},
        {"turn", logic.TURN_INDEX},
        {"dice", logic.CURRENT_DICE_COUNT},
        {"extraTurn", logic.isApplicableForSequentialTurn},
        {"sixRun", logic.continuesSixDiceList.size()},
        {"winners", logic.winnerIndexList},
        {"pieces", Pieces(logic)},
        {"diceObjects", Dice(logic)},
        {"turnLabel", TurnLabel(logic)},
        {"badges", Badges(ui)},
        {"rows", Rows(ui, shown)},
        {"sound", settings.GetInt(AudioFX::SOUND_KEY, AudioFX::SOUND_ON)},
        {"volume", sound.MasterVolume()},
        {"speed", SPEED_WORDS.WordOf(app.Game().SpeedSetting().Stored())},
        {"level", LEVEL_WORDS.WordOf(app.Game().LevelSetting().Stored())},
        {"sounds", Sounds(sound)},
        {"buttons", Buttons(app)},
        {"ads",
         {{"banner", NetworkOf(ads.BannerNetwork())},
          {"interstitial", NetworkOf(ads.InterstitialNetwork())}}},
        {"canContinue", ui.CanContinue()},
    };
    // The key is absent, not null, when the game has no online play.
    if (const OnlineGame* online = app.Online()) state["online"] = Online(online->Session(), ui);
    // dump without an indent writes no line breaks and escapes those inside strings, which keeps
    // the state on one line.
    return state.dump();
}

}  // namespace ludo
