#pragma once

#include "core/SavedMatch.h"

namespace ludo {

// What keeps a match across runs of the game: told at the end of every turn, once the player
// to move next is decided (the turn passed, or the same player was given another roll).
class MatchKeeper {
public:
    virtual ~MatchKeeper() = default;
    virtual void KeepMatch(const SavedMatch& match) = 0;
};

}  // namespace ludo
