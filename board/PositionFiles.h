#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/PositionRecords.h"
#include "platform/services/Resources.h"

namespace ludo {

// A position file that could not be used, or a problem found in it: which file, and what.
struct PositionFileError {
    std::string file;    // the file's name, e.g. "PositionsData/03.json"
    std::string reason;  // e.g. "route has 40 entries, needs at least 57"
    std::string Message() const { return file + ": " + reason; }
    friend bool operator==(const PositionFileError&, const PositionFileError&) = default;
};

template <class Record>
using PositionFileResult = std::variant<Record, PositionFileError>;

// Parsing of position-file text. Accepts any JSON of the described shape (white space,
// integers, decimals, exponents) and checks what the game relies on.
PositionFileResult<MovablePositionsOnBoard> ParseMovablePositions(std::string_view text,
                                                                  std::string_view file);
PositionFileResult<HomePositionsOnBoard> ParseHomePositions(std::string_view text,
                                                            std::string_view file);
// Checks a route's length (at least 57 entries) and that no entry is negative.
PositionFileResult<PlayerPath> ParsePlayerPath(std::string_view text, std::string_view file);
// Routes are read before the cell file, so their entries are checked against it afterwards:
// every entry read (0 to 56) must index a cell. One problem for each entry that does not.
std::vector<PositionFileError> RouteEntriesOutsideCells(const PlayerPath& route,
                                                        std::size_t cellCount,
                                                        std::string_view file);

// Where the position files stand among the resources, and their lookup names.
inline constexpr std::string_view POSITIONS_FOLDER = "PositionsData/";
inline constexpr std::string_view CELL_FILE_NAME = "MovableBoardPositions";
std::string YardFileName(int seat);                         // "01" for seat 1
std::string RouteFileName(int seat);                        // "1" for seat 1
std::string PositionFilePath(std::string_view lookupName);  // "PositionsData/01"
std::string PositionFileName(std::string_view lookupName);  // "PositionsData/01.json"

// Reads the position file of that lookup name ("01", "MovableBoardPositions") among
// `resources` and parses it; a file that cannot be read is named with its fault.
template <class Record, class Parser>
PositionFileResult<Record> ReadPositionFile(const platform::Resources& resources,
                                            std::string_view lookupName, Parser parse) {
    const std::string file = PositionFileName(lookupName);
    const std::variant<std::string, platform::FileFault> text =
        resources.Read(PositionFilePath(lookupName));
    if (const auto* fault = std::get_if<platform::FileFault>(&text))
        return PositionFileError{file, fault->Reason()};
    return parse(std::get<std::string>(text), file);
}

// The compact one-line form; numbers in the shortest form that reads back to the same float
// (the float's shortest digits, or for the one whose digits read back as its neighbour, the
// double's).
std::string ToCompactJson(const HomePositionsOnBoard& record);
std::string ToCompactJson(const MovablePositionsOnBoard& record);
std::string ToCompactJson(const PlayerPath& record);

}  // namespace ludo
