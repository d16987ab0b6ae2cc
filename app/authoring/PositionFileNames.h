#pragma once

#include <array>
#include <string>
#include <string_view>

namespace ludo {

// The nine lookup names of the position files, in the order an author steps through them: the
// yards "01" to "04", the routes "1" to "4", then the cells "MovableBoardPositions".
const std::array<std::string, 9>& PositionFileNames();

// One of the nine: the only names the authoring tools read or write, so that no name (a path,
// "..", an empty one) can reach another file.
bool IsPositionFileName(std::string_view name);

// The seat (1 to 4) whose yard file this is, or 0 when it is not a yard file.
int YardFileSeat(std::string_view name);

}  // namespace ludo
