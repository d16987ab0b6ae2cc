#pragma once

#include <string>

#include "app/game/GameApp.h"
#include "platform/headless/RecordingSound.h"
#include "platform/services/SettingsStore.h"

namespace ludo {

// The script's `state` line: one JSON object on one line, with
//   "screen"      "selection", "game" or "gameover"
//   "panels"      the open panels: "mode" (colour and count), "settings", "exit", "leave",
//                 "dice"
//   "mode", "players", "color", "theme"   the match's when one runs, else the selection's
//   "turn", "dice", "extraTurn", "sixRun", "winners"   the match state
//   "pieces"      per piece in globalPieces order: "player", "piece", "index", "global",
//                 "scaled", "layer", "clickable", "spinning"
//   "diceObjects" per die of the match: "id", "shown", "clickable", "face" (0: blank)
//   "badges"      per seat 1 to 4: the rank its badge shows (1 first), or null
//   "rows"        the texts of the shown game-over rows
//   "sound", "volume"   the stored setting and the global volume
//   "speed"       the stored speed setting: "normal" or "fast"
//   "sounds"      the effects played since the last state line (played ones are taken)
//   "buttons"     what a tap reaches now: {"name", "x", "y"} with the pixel centre
//   "ads"         {"banner", "interstitial"}: the network on screen ("admob", "an") or null
//   "canContinue" the selection screen offers Continue (a saved match can be taken up)
//   "online"      with a match server only: "server", "connection" ("offline", "connecting",
//                 "connected", "reconnecting", "closed"), "error" (why it closed) or null,
//                 the room's "code", this game's "seat", the "phase" ("waiting", "playing",
//                 "over") or nulls, the "seats" ({"seat", "color", "name", "kind",
//                 "connected"}), and the "deadline": what the server waits for,
//                 {"player", "awaits": "roll"|"move", "seconds" left or null}, or null;
//                 what the screens show: the code typed in the Online card ("entry"), the
//                 card's line ("cardLine") and the waiting room's ("roomLine") or null, the
//                 "Reconnecting…" "banner" shown, the "ring"'s lit dots (0 to 12), the message
//                 of online play stopped ("stopped") and the game-over "diceCheck", or null
std::string GameStateLine(GameApp& app, platform::RecordingSound& sound,
                          const platform::SettingsStore& settings);

}  // namespace ludo
