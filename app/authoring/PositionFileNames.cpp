/*
 * Builds the lookup names once, from the functions that name each seat's files, and answers
 * questions about a name by exact comparison with them.
 */
#include "app/authoring/PositionFileNames.h"

#include <algorithm>

#include "board/PositionFiles.h"
#include "tools/BoardGeometry.h"

namespace ludo {

static_assert(2 * rules::SEATS + 1 == 9, "four yards, four routes and the cells");

const std::array<std::string, 9>& PositionFileNames() {
    static const std::array<std::string, 9> names = [] {
        std::array<std::string, 9> all;
        for (int seat = 1; seat <= rules::SEATS; ++seat) {
            // Yards fill slots 0 to 3, routes 4 to 7 and the cells slot 8; seat 3, for example,
            // fills slots 2 and 6.
            all[seat - 1] = YardFileName(seat);
            all[rules::SEATS + seat - 1] = RouteFileName(seat);
        }
        all[2 * rules::SEATS] = std::string(CELL_FILE_NAME);
        return all;
    }();
    return names;
}

bool IsPositionFileName(std::string_view name) {
    const auto& names = PositionFileNames();
    return std::find(names.begin(), names.end(), name) != names.end();
}

int YardFileSeat(std::string_view name) {
    for (int seat = 1; seat <= rules::SEATS; ++seat)
        if (name == YardFileName(seat)) return seat;
    return 0;
}

}  // namespace ludo
