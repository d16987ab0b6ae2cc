#pragma once

#include <optional>
#include <string>
#include <vector>

#include "board/PositionFiles.h"
#include "platform/services/Resources.h"

namespace ludo {

// Checks the nine position files of a data folder against what the traditional board must
// be, and lists every problem found, one each, naming the file and the entry:
//   every file there and well formed, and every route entry a cell;
//   no two cells on one point, no two spots of a yard on one point, no yard spot on a cell;
//   every step of a route to a neighbouring cell (at most one pitch away on each axis), and
//   no cell visited twice by one route;
//   the first 51 entries of every route on one shared track, a loop of 52 cells that every
//   seat walks the same way from its own entry cell;
//   a seat's home column and final cell (entries 51 to 56) off the track and off every other
//   seat's route;
//   the rules' safe cells on the track.
// The game plays any board the file format allows; this says where one departs from the
// traditional board. A sound folder gives no problems.
std::vector<PositionFileError> CheckBoardFolder(const platform::Resources& resources);

// For a program that plays the traditional board only: why it refuses the folder, in one line
// (the first problem, and how many more there are), or nothing when the folder is sound.
std::optional<std::string> BoardFolderRefusal(const platform::Resources& resources);

}  // namespace ludo
