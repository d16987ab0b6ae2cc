#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "app/game/Deployment.h"

namespace ludo {

// Where the game keeps its settings or its match from one run to the next.
struct Keeping {
    enum class Place {
        ForTheRun,  // in memory: gone when the program ends
        File,       // in `file`
        // The user's own: a file in the game's per-user folder (the browser's storage for a
        // page's settings); when there is no such folder, said in one line, the settings last
        // for the run and no match is kept.
        UserFolder,
    };
    Place place = Place::ForTheRun;
    std::filesystem::path file = {};  // Place::File's

    // In `file` when one is named; in `otherwise` when it is empty.
    static Keeping FileOr(std::filesystem::path file, Place otherwise) {
        if (file.empty()) return {otherwise, {}};
        return {Place::File, std::move(file)};
    }
};

// Who drives the game. A script: the ads answer only when it says so and the dice's seed is
// SCRIPTED_SEED unless one is given. The person playing: the test ads answer on their own
// after a wait and the dice are new each run unless seeded.
enum class DrivenBy { Script, Player };

inline constexpr std::uint64_t SCRIPTED_SEED = 1;

// What a program asks of the game it hosts; the host builds the rest (GameHost). Every member
// has its default, so a member added later leaves the programs that do not set it as they are.
struct GameSetup {
    std::filesystem::path data = {};  // holds PositionsData/
    Keeping settings = {};
    Keeping save = {};  // the saved match
    DrivenBy drivenBy = DrivenBy::Script;
    std::optional<std::uint64_t> seed = {};  // the dice's numbers; the ads draw from their own
    Deployment deployment = {};              // the links, the ad ids, how the test ads answer
    std::string server = {};  // the match server of online play, ws://HOST:PORT; empty: none
};

}  // namespace ludo
