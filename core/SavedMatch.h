#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "core/GameTypes.h"
#include "core/bots/BotLevel.h"
#include "core/rules/MatchRecord.h"

namespace ludo {

// A match as a save keeps it between two turns: the rules' record, the four selections it
// was set up with and the level of its computer players.
struct SavedMatch {
    rules::MatchRecord match;
    GameType mode = GameType::Local;
    PlayerColor color = PlayerColor::Red;
    PlayerCount count = PlayerCount::Two;
    GameTheme theme = GameTheme::Bright;
    bots::BotLevel level = bots::BotLevel::Normal;

    friend bool operator==(const SavedMatch&, const SavedMatch&) = default;
};

// The JSON form of a save, one object of fixed members:
//   {"version":1,"mode":"bot","color":"green","count":3,"theme":"dark","level":"hard",
//    "match":{...}}
// with the selections and the level in the words of the selection screen and "match" the
// record's own JSON (rules/RecordJson.h). A save written before the levels has no "level" and
// reads as Normal, the one rule its computer players had. A later form carries a higher
// version.
inline constexpr int SAVED_MATCH_VERSION = 1;

std::string ToJson(const SavedMatch& saved);
// The same form written into `text` in place of what it held. Its buffer is reused: a text kept
// from one turn's save to the next grows once and allocates nothing after.
void WriteJson(const SavedMatch& saved, std::string& text);

// Why a text is not a save the game can continue.
struct SaveRefusal {
    std::string reason;
};

// Reads a save: the form (every member there, "level" perhaps not, no other, each of its kind,
// this version), the
// record as the rules' reader takes it, its players the count, and a match as a turn starts
// (rules::FindTurnStartBreach without the board, whose routes the caller has).
std::variant<SavedMatch, SaveRefusal> ReadSavedMatch(std::string_view json);

}  // namespace ludo
