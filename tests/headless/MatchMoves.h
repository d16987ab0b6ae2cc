#pragma once

#include <algorithm>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "core/rules/BoardCells.h"

namespace ludo::testsupport {

// How a script plays a match it reads from the state line, as a person at the device would.

// The die of the player to move waits for a tap.
inline bool DieOfTurnClickable(const nlohmann::json& state) {
    for (const nlohmann::json& die : state["diceObjects"])
        if (die["id"] == state["turn"] && die["clickable"] == true) return true;
    return false;
}

// The player's most advanced piece that a tap would move now, else its first clickable one.
inline std::optional<std::string> PieceToTap(const nlohmann::json& state, int player) {
    std::optional<std::string> chosen;
    int best = -2;
    for (const nlohmann::json& piece : state["pieces"]) {
        if (piece["player"] != player || piece["clickable"] != true) continue;
        const int index = piece["index"];
        if (index > best) {
            best = index;
            chosen =
                "tap piece " + std::to_string(player) + " " + std::to_string(int(piece["piece"]));
        }
    }
    return chosen;
}

// A roll that brings the player on: out of the yard while its board is empty, else the
// steps its most advanced piece still needs, at most six.
inline int RollFor(const nlohmann::json& state, int player) {
    int best = -1;
    for (const nlohmann::json& piece : state["pieces"])
        if (piece["player"] == player && piece["index"] < rules::FINISH)
            best = std::max(best, int(piece["index"]));
    return best < 0 ? 6 : std::min(6, rules::FINISH - best);
}

}  // namespace ludo::testsupport
