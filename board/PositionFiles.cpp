/*
 * Turns the text of position files into records of points or cell indices, and writes such records
 * back as one-line JSON. The three Parse functions go through ParseRecord, which parses the text,
 * finds the one named array and hands it to a reader that builds the record. The first fault ends
 * a parse: the inner helpers put its wording in a string, and ParseRecord pairs that with the file
 * name. A route's entries get their upper bound only from RouteEntriesOutsideCells, a second step
 * for when the number of cells is known. The writers use the same member names that the parsers
 * look for.
 */
#include "board/PositionFiles.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <optional>

#include <nlohmann/json.hpp>

#include "core/rules/BoardCells.h"
#include "platform/json/JsonReading.h"

namespace ludo {

namespace {

using nlohmann::json;

// Entries 0 to 56 are the local indices a piece can stand on; later entries are never read.
constexpr auto ROUTE_ENTRIES_READ = static_cast<std::size_t>(rules::ROUTE_LENGTH);
// The least number of points in a yard file. Further points are kept in the record, unlike further
// route entries, which are dropped.
constexpr auto YARD_SPOTS_USED = static_cast<std::size_t>(rules::YARD_SPOTS);

// The one array member that every position file holds; null and a fault when it is missing.
const json* ArrayMember(const json& document, const char* name, std::string& fault) {
    // The const operator[] below inserts nothing and is undefined for an absent key, so the key is
    // checked first. A document that is an array or a bare number gets the same fault as an object
    // without the member.
    if (!document.is_object() || !document.contains(name)) {
        fault = "missing member " + platform::MemberName(name);
        return nullptr;
    }
    const json& member = document[name];
    if (!member.is_array()) {
        fault = platform::MemberName(name) + " is not an array";
        return nullptr;
    }
    // Points into `document`, so it is valid only as long as the caller keeps the document.
    return &member;
}

// A coordinate: any JSON number that is finite as a 32-bit float.
bool ReadCoordinate(const json& entry, const char* axis, float& out, std::string& fault) {
    if (!entry.contains(axis)) {
        fault = "missing member " + platform::MemberName(axis);
        return false;
    }
    const json& value = entry[axis];
    if (!value.is_number()) {
        fault = platform::MemberName(axis) + " is not a number";
        return false;
    }
    // The range is checked after narrowing, because 1e39 is a valid JSON number and a finite
    // double but has no finite float.
    out = value.get<float>();
    if (!std::isfinite(out)) {
        fault = platform::MemberName(axis) + " is too large for a float";
        return false;
    }
    return true;
}

// All or nothing: one bad entry discards the points read before it. The fault counts entries from
// 0. An empty array gives an empty vector, not a fault.
std::optional<std::vector<CustomVector>> ReadPoints(const json& array, const char* name,
                                                    std::string& fault) {
    std::vector<CustomVector> points;
    points.reserve(array.size());
    for (std::size_t i = 0; i < array.size(); ++i) {
        const json& entry = array[i];
        CustomVector point;
        std::string entryFault;
        if (!entry.is_object())
            entryFault = "not an object with 'x' and 'y'";
        else if (ReadCoordinate(entry, "x", point.x, entryFault))
            ReadCoordinate(entry, "y", point.y, entryFault);
        // A failed read always leaves text here, so the result of reading y can be ignored. y is
        // not read when x has failed, which keeps the first fault as the one reported.
        if (!entryFault.empty()) {
            fault = "entry " + std::to_string(i) + " of " + platform::MemberName(name) + ": " +
                    entryFault;
            return std::nullopt;
        }
        points.push_back(point);
    }
    return points;
}

// A route entry that can index a cell: a non-negative integer that fits 32 bits. The parser
// keeps every non-negative integer as unsigned.
std::optional<std::int32_t> CellIndex(const json& entry) {
    // This refuses -1, which is stored as signed, and 3.0, which is stored as a float.
    if (!entry.is_number_unsigned()) return std::nullopt;
    const auto value = entry.get<std::uint64_t>();
    // Compared in 64 bits before the cast: 2147483647 passes, while 2147483648 would no longer fit
    // the result.
    if (value > std::uint64_t{std::numeric_limits<std::int32_t>::max()}) return std::nullopt;
    return static_cast<std::int32_t>(value);
}

// Copies the file name, so the error does not depend on the text behind the view.
template <class Record>
PositionFileResult<Record> Failure(std::string_view file, std::string reason) {
    return PositionFileError{std::string(file), std::move(reason)};
}

// A position file is one JSON object whose one array member holds the record; `read` turns
// that array into the record, or says what is wrong with it.
template <class Record, class ReadArray>
PositionFileResult<Record> ParseRecord(std::string_view text, std::string_view file,
                                       const char* member, ReadArray read) {
    const std::variant<json, std::string> document = platform::ParseJson(text);
    if (const auto* fault = std::get_if<std::string>(&document))
        return Failure<Record>(file, *fault);
    std::string fault;
    // `array` points into `document`, which therefore has to stay in scope until `read` has copied
    // what it needs.
    const json* array = ArrayMember(std::get<json>(document), member, fault);
    if (!array) return Failure<Record>(file, fault);
    // A reader that returns nothing must also fill `fault`, as that text becomes the reason the
    // caller sees.
    std::optional<Record> record = read(*array, fault);
    if (!record) return Failure<Record>(file, fault);
    return std::move(*record);
}

// A file of points: the cell file, or a yard file, which needs a spot for every piece.
template <class Record>
PositionFileResult<Record> ParsePoints(std::string_view text, std::string_view file,
                                       const char* member, std::size_t leastYardSpots) {
    // Capturing by reference works because ParseRecord calls the lambda before it returns and does
    // not keep it.
    return ParseRecord<Record>(
        text, file, member, [&](const json& array, std::string& fault) -> std::optional<Record> {
            std::optional<std::vector<CustomVector>> points = ReadPoints(array, member, fault);
            if (!points) return std::nullopt;
            // With a least count of 0 this is never true, so the cell file may hold any number of
            // points, even none.
            if (points->size() < leastYardSpots) {
                fault = "yard has " + std::to_string(points->size()) + " spots, needs at least " +
                        std::to_string(leastYardSpots);
                return std::nullopt;
            }
            return Record{std::move(*points)};
        });
}

// Appends a number that reads back as the same float, in few digits: 0.1f becomes 0.1 and not
// 0.100000001.
void AppendNumber(std::string& out, float value) {
    if (!std::isfinite(value)) {
        // No JSON number stands for it; the reader reports the null as not a number.
        out += "null";
        return;
    }
    // Both forms of a float fit easily: a sign, at most nine significant digits, a point, a few
    // leading zeros or a short exponent. That is why neither call's result is checked for
    // overflow.
    char buffer[32];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
    // The reader makes a double of the digits and rounds that to a float. For one float (and
    // its negative) the shortest digits then round to the float beside it; nine significant
    // digits lie too close to the float for that.
    if (json::parse(buffer, written.ptr).get<float>() != value) {
        const int length = std::snprintf(buffer, sizeof buffer, "%.9g", static_cast<double>(value));
        out.append(buffer, static_cast<std::size_t>(length));
        return;
    }
    out.append(buffer, written.ptr);
}

// One point (0.5, -2) under "homePositions" gives {"homePositions":[{"x":0.5,"y":-2}]}, and no
// points give an empty array. The name is written unescaped, so it must hold no quotes or
// backslashes.
std::string PointsToCompactJson(const char* name, const std::vector<CustomVector>& points) {
    std::string out = std::string("{\"") + name + "\":[";
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (i > 0) out += ',';
        out += "{\"x\":";
        AppendNumber(out, points[i].x);
        out += ",\"y\":";
        AppendNumber(out, points[i].y);
        out += '}';
    }
    out += "]}";
    return out;
}

}  // namespace

PositionFileResult<MovablePositionsOnBoard> ParseMovablePositions(std::string_view text,
                                                                  std::string_view file) {
    return ParsePoints<MovablePositionsOnBoard>(text, file, "movablePositions", 0);
}

PositionFileResult<HomePositionsOnBoard> ParseHomePositions(std::string_view text,
                                                            std::string_view file) {
    return ParsePoints<HomePositionsOnBoard>(text, file, "homePositions", YARD_SPOTS_USED);
}

// The length is checked first, so the loop can index without further tests. Exactly the first 57
// entries are kept: in a file of 60 the last three are not looked at, whatever they hold.
PositionFileResult<PlayerPath> ParsePlayerPath(std::string_view text, std::string_view file) {
    using Result = PlayerPath;
    return ParseRecord<Result>(
        text, file, "movablePositionIndex",
        [](const json& array, std::string& fault) -> std::optional<Result> {
            if (array.size() < ROUTE_ENTRIES_READ) {
                fault = "route has " + std::to_string(array.size()) +
                        " entries, needs at least " + std::to_string(ROUTE_ENTRIES_READ);
                return std::nullopt;
            }
            Result route;
            route.movablePositionIndex.reserve(ROUTE_ENTRIES_READ);
            for (std::size_t k = 0; k < ROUTE_ENTRIES_READ; ++k) {
                const json& entry = array[k];
                const std::string name = "route entry " + std::to_string(k);
                // Two tests give two messages: 2.5 or a string "is not an integer", while -1 is an
                // integer and is reported with its value as not a cell index.
                if (!entry.is_number_integer()) {
                    fault = name + " is not an integer";
                    return std::nullopt;
                }
                const std::optional<std::int32_t> cell = CellIndex(entry);
                if (!cell) {
                    fault = name + " is " + entry.dump() + ", not a cell index";
                    return std::nullopt;
                }
                route.movablePositionIndex.push_back(*cell);
            }
            return route;
        });
}

// Unlike the parsers, this goes on after a problem and collects them all. An empty result means
// that every entry looked at has a cell.
std::vector<PositionFileError> RouteEntriesOutsideCells(const PlayerPath& route,
                                                        std::size_t cellCount,
                                                        std::string_view file) {
    std::vector<PositionFileError> problems;
    // A record not made by ParsePlayerPath may be shorter than a full route, so the loop stops at
    // whichever end comes first.
    const std::size_t read = std::min(route.movablePositionIndex.size(), ROUTE_ENTRIES_READ);
    for (std::size_t k = 0; k < read; ++k) {
        const std::int32_t cell = route.movablePositionIndex[k];
        // With 10 cells, 9 passes and 10 is reported. The sign is tested before the cast to an
        // unsigned type.
        if (cell < 0 || static_cast<std::size_t>(cell) >= cellCount)
            problems.push_back({std::string(file), "route entry " + std::to_string(k) + " is " +
                                                       std::to_string(cell) + ", outside the " +
                                                       std::to_string(cellCount) + " cells"});
    }
    return problems;
}

std::string ToCompactJson(const HomePositionsOnBoard& record) {
    return PointsToCompactJson("homePositions", record.homePositions);
}

std::string ToCompactJson(const MovablePositionsOnBoard& record) {
    return PointsToCompactJson("movablePositions", record.movablePositions);
}

// Writes every entry the record holds, without the length check of ParsePlayerPath, so a short
// route can be written but not read back.
std::string ToCompactJson(const PlayerPath& record) {
    std::string out = "{\"movablePositionIndex\":[";
    for (std::size_t k = 0; k < record.movablePositionIndex.size(); ++k) {
        if (k > 0) out += ',';
        out += std::to_string(record.movablePositionIndex[k]);
    }
    out += "]}";
    return out;
}

// The leading zero is fixed, not padding to a width. It keeps a seat's yard file apart from its
// route file, "01" against "1".
std::string YardFileName(int seat) {
    std::string name(1, '0');
    name += std::to_string(seat);
    return name;
}

std::string RouteFileName(int seat) { return std::to_string(seat); }

// Has no extension, as this is the form ReadPositionFile passes to Resources. The folder constant
// already ends in a slash.
std::string PositionFilePath(std::string_view lookupName) {
    std::string path(POSITIONS_FOLDER);
    path += lookupName;
    return path;
}

// The name with its extension, which ReadPositionFile uses in errors and hands to the parser.
std::string PositionFileName(std::string_view lookupName) {
    return PositionFilePath(lookupName) + ".json";
}

}  // namespace ludo
