/*
 * Checks a folder's position files against the traditional board and gathers each departure as a
 * problem with a file name and a reason. CheckBoardFolder builds a FolderCheck, whose constructor
 * does all the work: it reads the files, tests cells, yards and single routes, then derives the
 * shared track and tests the routes against it. The checks share the records read, the track's
 * cells and the map of its next cells, so the order of calls in the constructor matters. Problems
 * gather in the order they are found, and BoardFolderRefusal shortens that list to one line.
 */
#include "board/BoardCheck.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <variant>

#include "board/BoardShape.h"
#include "core/rules/BoardCells.h"

namespace ludo {

namespace {

// Points closer than half a pitch on both axes stand in one square of the grid: one point.
constexpr double SAME_POINT = CELL_PITCH / 2.0;
// A neighbour is at most one pitch away on each axis, diagonal steps included; the files hold
// floats, so a hair more is allowed.
constexpr double NEIGHBOUR_REACH = CELL_PITCH * 1.01;

// Kept as std::size_t because it bounds entry indexes: entries below it belong to the track, and
// those from it to the route's end are the seat's own.
constexpr auto ON_TRACK = static_cast<std::size_t>(rules::TRACK_STEPS);  // entries 0 to 50
constexpr auto SPOTS_USED = static_cast<std::size_t>(rules::YARD_SPOTS);

// Both axes must be close: with a pitch of 0.36 the limit is 0.18, so points 0.1 apart on x and
// 0.36 apart on y are still two points.
bool OnOnePoint(const CustomVector& a, const CustomVector& b) {
    return std::abs(a.x - b.x) < SAME_POINT && std::abs(a.y - b.y) < SAME_POINT;
}

// The reach is 0.3636, so a diagonal step of 0.36 on both axes passes and a step of 0.72 on either
// axis fails. A point counts as its own neighbour.
bool Neighbours(const CustomVector& a, const CustomVector& b) {
    return std::abs(a.x - b.x) <= NEIGHBOUR_REACH && std::abs(a.y - b.y) <= NEIGHBOUR_REACH;
}

// The problem lines give both numbers, since an entry's place in a route and the cell it holds are
// easily mixed up.
std::string Entry(std::size_t k, int cell) {
    return "entry " + std::to_string(k) + " (cell " + std::to_string(cell) + ")";
}

// "3 and 20", "0, 1, 2 and 56".
std::string JoinNumbers(const std::vector<std::size_t>& numbers) {
    // The last number takes " and " before it and the earlier ones a comma; a single number stands
    // alone and an empty list gives an empty string.
    std::string joined;
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        if (i > 0) joined += i + 1 == numbers.size() ? " and " : ", ";
        joined += std::to_string(numbers[i]);
    }
    return joined;
}

// Files are read by their lookup name but reported by what PositionFileName makes of it, so every
// problem about a route names it the same way.
std::string RouteFile(int seat) { return PositionFileName(RouteFileName(seat)); }

// Reads the nine files, then checks what was read; each check runs as far as its files could
// be read, since a file that could not be read is a problem already.
class FolderCheck {
public:
    explicit FolderCheck(const platform::Resources& resources);
    // Callable only on a temporary, because it moves the list out and leaves the object without
    // it.
    std::vector<PositionFileError> Problems() && { return std::move(problems_); }

private:
    template <class Record, class Parser>
    std::optional<Record> Read(const platform::Resources& resources,
                               const std::string& lookupName, Parser parse);
    void Add(const std::string& file, std::string reason);
    // Seats count from 1 and the arrays from 0. The optional is dereferenced unchecked, so call
    // this only for a seat whose route was read.
    const std::vector<std::int32_t>& RouteOf(int seat) const {
        return routes_[seat - 1]->movablePositionIndex;
    }
    // The cell's point; nothing when the cell file is unread or has no such entry.
    const CustomVector* CellPoint(int cell) const;

    void CheckCells();
    void CheckYard(int seat);
    void CheckRouteSteps(int seat);
    void CheckRouteRepeats(int seat);
    void FindTrack();
    void CheckTrackIsALoop();
    void CheckTrackWalk(int seat);
    void CheckHomeColumn(int seat);
    void CheckSafeCells();

    std::vector<PositionFileError> problems_;
    std::array<std::optional<HomePositionsOnBoard>, rules::SEATS> yards_;  // by seat - 1
    std::array<std::optional<PlayerPath>, rules::SEATS> routes_;           // by seat - 1
    // Stays empty when the cell file could not be read; the checks that need points or a cell
    // count then pass over that part.
    std::optional<MovablePositionsOnBoard> cells_;
    // Filled by FindTrack and empty before it. Being ordered, its first element is the lowest cell
    // number, where the loop check starts.
    std::set<int> track_;
    std::map<int, int> next_;  // where the track goes on from each of its cells
};

FolderCheck::FolderCheck(const platform::Resources& resources) {
    for (int seat = 1; seat <= rules::SEATS; ++seat) {
        yards_[seat - 1] =
            Read<HomePositionsOnBoard>(resources, YardFileName(seat), ParseHomePositions);
        routes_[seat - 1] = Read<PlayerPath>(resources, RouteFileName(seat), ParsePlayerPath);
    }
    cells_ = Read<MovablePositionsOnBoard>(resources, std::string(CELL_FILE_NAME),
                                           ParseMovablePositions);
    // An entry beyond the cell list can be told only with both files at hand. It is reported here,
    // which lets the step check pass over such entries without a word.
    if (cells_)
        for (int seat = 1; seat <= rules::SEATS; ++seat)
            if (routes_[seat - 1])
                for (PositionFileError& outside : RouteEntriesOutsideCells(
                         *routes_[seat - 1], cells_->movablePositions.size(), RouteFile(seat)))
                    problems_.push_back(std::move(outside));

    CheckCells();
    for (int seat = 1; seat <= rules::SEATS; ++seat) {
        if (yards_[seat - 1]) CheckYard(seat);
        if (routes_[seat - 1]) {
            CheckRouteSteps(seat);
            CheckRouteRepeats(seat);
        }
    }
    // The track is what the routes share, so it is judged only with every route read.
    if (std::all_of(routes_.begin(), routes_.end(),
                    [](const std::optional<PlayerPath>& route) { return route.has_value(); })) {
        // FindTrack must come first: the checks after it read track_ and next_, and with those
        // empty they would call every track entry off the track.
        FindTrack();
        CheckTrackIsALoop();
        for (int seat = 1; seat <= rules::SEATS; ++seat) {
            CheckTrackWalk(seat);
            CheckHomeColumn(seat);
        }
        CheckSafeCells();
    }
}

// Gives the record, or files the error among the problems and gives nothing. The constructor can
// therefore go on to the next file, and one bad file does not hide what is wrong in the others.
template <class Record, class Parser>
std::optional<Record> FolderCheck::Read(const platform::Resources& resources,
                                        const std::string& lookupName, Parser parse) {
    PositionFileResult<Record> result = ReadPositionFile<Record>(resources, lookupName, parse);
    if (auto* error = std::get_if<PositionFileError>(&result)) {
        problems_.push_back(std::move(*error));
        return std::nullopt;
    }
    return std::get<Record>(std::move(result));
}

void FolderCheck::Add(const std::string& file, std::string reason) {
    problems_.push_back({file, std::move(reason)});
}

// The pointer leads into cells_, so it holds only while that record is unchanged. Negative cells
// are turned away before the cast to an unsigned index.
const CustomVector* FolderCheck::CellPoint(int cell) const {
    if (!cells_ || cell < 0 || static_cast<std::size_t>(cell) >= cells_->movablePositions.size())
        return nullptr;
    return &cells_->movablePositions[static_cast<std::size_t>(cell)];
}

// Each entry is compared with the earlier ones and reported once, against the first it meets. With
// entries 2, 5 and 9 on one point, 5 and 9 are each reported against 2, and the pair 5 and 9 gets
// no line.
void FolderCheck::CheckCells() {
    if (!cells_) return;
    const std::vector<CustomVector>& cells = cells_->movablePositions;
    const std::string file = PositionFileName(CELL_FILE_NAME);
    for (std::size_t j = 1; j < cells.size(); ++j)
        for (std::size_t i = 0; i < j; ++i)
            if (OnOnePoint(cells[i], cells[j])) {
                Add(file, "entry " + std::to_string(j) + " is on the same point as entry " +
                              std::to_string(i));
                break;
            }
}

// A spot can give two lines, one for an earlier spot on its point and one for the first cell
// there. Without the cell file only the spots are compared with each other.
void FolderCheck::CheckYard(int seat) {
    const std::vector<CustomVector>& spots = yards_[seat - 1]->homePositions;
    const std::string file = PositionFileName(YardFileName(seat));
    // Only the first four spots are ever used.
    for (std::size_t i = 0; i < SPOTS_USED; ++i) {
        for (std::size_t h = 0; h < i; ++h)
            if (OnOnePoint(spots[h], spots[i])) {
                Add(file, "entry " + std::to_string(i) + " is on the same point as entry " +
                              std::to_string(h));
                break;
            }
        if (!cells_) continue;
        const std::vector<CustomVector>& cells = cells_->movablePositions;
        for (std::size_t c = 0; c < cells.size(); ++c)
            if (OnOnePoint(spots[i], cells[c])) {
                Add(file, "entry " + std::to_string(i) + " is on cell " + std::to_string(c));
                break;
            }
    }
}

// Compares the points of each two entries in a row. A pair with an unknown point is skipped, as
// its cause is a problem already: an unread cell file or an entry outside the cells.
void FolderCheck::CheckRouteSteps(int seat) {
    const std::vector<std::int32_t>& route = RouteOf(seat);
    for (std::size_t k = 1; k < route.size(); ++k) {
        const CustomVector* from = CellPoint(route[k - 1]);
        const CustomVector* to = CellPoint(route[k]);
        // Staying on one cell is a repeat, reported as such.
        if (from && to && route[k] != route[k - 1] && !Neighbours(*from, *to))
            Add(RouteFile(seat), Entry(k, route[k]) + " is not next to " +
                                     Entry(k - 1, route[k - 1]));
    }
}

// Groups the entries by cell first, so that a cell visited three times gives one line and not
// three. Entries 3 and 20 on cell 7 read "entries 3 and 20 both visit cell 7", added when k is 3
// and passed over when k is 20.
void FolderCheck::CheckRouteRepeats(int seat) {
    const std::vector<std::int32_t>& route = RouteOf(seat);
    std::map<int, std::vector<std::size_t>> visits;  // cell -> the entries on it
    for (std::size_t k = 0; k < route.size(); ++k) visits[route[k]].push_back(k);
    // One line a cell, where it is first visited.
    for (std::size_t k = 0; k < route.size(); ++k) {
        const std::vector<std::size_t>& entries = visits[route[k]];
        if (entries.size() < 2 || entries.front() != k) continue;
        Add(RouteFile(seat), "entries " + JoinNumbers(entries) +
                                 (entries.size() == 2 ? " both" : " all") + " visit cell " +
                                 std::to_string(route[k]));
    }
}

void FolderCheck::FindTrack() {
    // Every cell of the track is walked by three seats at least, each seat skipping only the
    // one behind its entry; so the cells that two routes walk are the track, and one faulty
    // route can neither hide a cell of it nor add one.
    std::map<int, int> walkers;
    for (int seat = 1; seat <= rules::SEATS; ++seat) {
        const std::vector<std::int32_t>& route = RouteOf(seat);
        // A set, so a route that visits a cell twice still counts as one walker; otherwise a
        // single faulty route could bring a cell to the two walkers that make it track. The route
        // must hold at least ON_TRACK entries.
        const std::set<int> walked(route.begin(), route.begin() + ON_TRACK);
        for (int cell : walked) ++walkers[cell];
    }
    for (const auto& [cell, count] : walkers)
        if (count >= 2) track_.insert(cell);

    // Where the track goes on from a cell: where most routes step next, the first on a tie.
    std::map<int, std::vector<std::pair<int, int>>> votes;  // cell -> (next cell, routes)
    for (int seat = 1; seat <= rules::SEATS; ++seat) {
        const std::vector<std::int32_t>& route = RouteOf(seat);
        for (std::size_t k = 1; k < ON_TRACK; ++k) {
            const int from = route[k - 1];
            const int to = route[k];
            // A repeated cell or a step on or off the track says nothing about the track's
            // direction, so it casts no vote.
            if (from == to || !track_.contains(from) || !track_.contains(to)) continue;
            std::vector<std::pair<int, int>>& counts = votes[from];
            const auto found = std::find_if(counts.begin(), counts.end(),
                                            [to](const auto& vote) { return vote.first == to; });
            if (found == counts.end())
                counts.emplace_back(to, 1);
            else
                ++found->second;
        }
    }
    // If three routes step from cell 10 to 11 and one steps to 12, the counts are 3 and 1 and the
    // track goes on to 11. Candidates stand in the order the seats voted and max_element keeps the
    // first of equals, so a tie falls to the lower seat's step.
    for (const auto& [from, counts] : votes)
        next_[from] = std::max_element(counts.begin(), counts.end(), [](const auto& a,
                                                                         const auto& b) {
                          return a.second < b.second;
                      })->first;
}

void FolderCheck::CheckTrackIsALoop() {
    // A fault of the shared track cannot be laid on one route, so the problem names all the route
    // files.
    std::string files = RouteFile(1);
    for (int seat = 2; seat <= rules::SEATS; ++seat) {
        files += ", ";
        files += RouteFile(seat);
    }
    // With the wrong number of cells no walk could come out right, so the count alone is reported.
    if (track_.size() != static_cast<std::size_t>(rules::TRACK_CELLS)) {
        Add(files, "the routes share " + std::to_string(track_.size()) + " track cells, not " +
                       std::to_string(rules::TRACK_CELLS));
        return;
    }
    const int start = *track_.begin();
    int cell = start;
    int length = 0;
    // Follows next_ until it is back at the start. The bound on length is needed because the walk
    // may fall into a ring that never meets the start: it then stops at 53 steps. A ring that
    // closes early, say after 10, also fails the test for 52.
    do {
        const auto found = next_.find(cell);
        if (found == next_.end()) {
            Add(files, "no route goes on along the track from cell " + std::to_string(cell));
            return;
        }
        cell = found->second;
        ++length;
    } while (cell != start && length <= rules::TRACK_CELLS);
    if (length != rules::TRACK_CELLS)
        Add(files, "the track from cell " + std::to_string(start) + " is no loop of " +
                       std::to_string(rules::TRACK_CELLS) + " cells");
}

// Holds one seat's track entries against the shared track. Entry 0 has no step before it, so it is
// tested for being a different entry cell from those of the earlier seats; looking only at earlier
// seats reports a shared pair once, under the later one.
void FolderCheck::CheckTrackWalk(int seat) {
    const std::vector<std::int32_t>& route = RouteOf(seat);
    const std::string file = RouteFile(seat);
    for (std::size_t k = 0; k < ON_TRACK; ++k) {
        const int cell = route[k];
        if (!track_.contains(cell)) {
            Add(file, Entry(k, cell) + " is not on the track");
            continue;
        }
        if (k == 0) {
            for (int other = 1; other < seat; ++other)
                if (RouteOf(other).front() == cell) {
                    Add(file, Entry(k, cell) + " is the entry cell of " + RouteFile(other) +
                                  " too");
                    break;
                }
            continue;
        }
        const int before = route[k - 1];
        const auto next = next_.find(before);
        // A repeat is reported by CheckRouteRepeats, and a cell without a known next one gives
        // nothing to compare with.
        if (before == cell || next == next_.end() || next->second == cell) continue;
        Add(file, Entry(k, cell) + " does not follow the track: after cell " +
                      std::to_string(before) + " it goes on to cell " +
                      std::to_string(next->second));
    }
}

// Tests the entries after the track. A cell on the track is reported as that alone, since other
// routes walk it by nature; any other cell is looked for in the whole of each other route, and the
// first one found is named.
void FolderCheck::CheckHomeColumn(int seat) {
    const std::vector<std::int32_t>& route = RouteOf(seat);
    const std::string file = RouteFile(seat);
    for (std::size_t k = ON_TRACK; k < route.size(); ++k) {
        const int cell = route[k];
        if (track_.contains(cell)) {
            Add(file, Entry(k, cell) + " is on the track, not the seat's own");
            continue;
        }
        for (int other = 1; other <= rules::SEATS; ++other) {
            const std::vector<std::int32_t>& theirs = RouteOf(other);
            if (other == seat || std::find(theirs.begin(), theirs.end(), cell) == theirs.end())
                continue;
            Add(file, Entry(k, cell) + " is the seat's own, but " + RouteFile(other) +
                          " visits it too");
            break;
        }
    }
}

// The rules name safe cells by number, so a cell file in another order can put them off the track.
// The problem is laid on the cell file, and nothing is added when that file was not read.
void FolderCheck::CheckSafeCells() {
    if (!cells_) return;
    for (int cell : rules::SAFE_CELLS)
        if (!track_.contains(cell))
            Add(PositionFileName(CELL_FILE_NAME), "entry " + std::to_string(cell) +
                                                      " is a safe cell of the rules but not on "
                                                      "the track");
}

}  // namespace

std::vector<PositionFileError> CheckBoardFolder(const platform::Resources& resources) {
    // The constructor has run every check by the time Problems moves the list out of the
    // temporary.
    return FolderCheck(resources).Problems();
}

std::optional<std::string> BoardFolderRefusal(const platform::Resources& resources) {
    const std::vector<PositionFileError> problems = CheckBoardFolder(resources);
    if (problems.empty()) return std::nullopt;
    std::string reason = problems.front().Message();
    // The count leaves out the problem already quoted: with three problems the line ends in "(and
    // 2 more; ...)", and with one nothing is added.
    if (problems.size() > 1)
        reason += " (and " + std::to_string(problems.size() - 1) + " more; ludo-board-gen --check lists them)";
    return reason;
}

}  // namespace ludo
