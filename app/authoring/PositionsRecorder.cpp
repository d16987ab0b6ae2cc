/*
 * Moves positions between scene markers and position files, in both directions. Saving measures
 * the markers into a record, turns it into compact JSON and hands it to the file store. Showing
 * runs the other way: a file is read, parsed and reduced to a list of points, which a timed
 * sequence then turns into markers one by one. Both directions pass the same name check before the
 * store is called, and the last records measured or parsed stay in two fields.
 */
#include "app/authoring/PositionsRecorder.h"

#include <cstdint>
#include <variant>

#include "app/authoring/GridCell.h"
#include "app/authoring/PositionFileNames.h"
#include "board/PositionFiles.h"
#include "platform/scene/SceneObject.h"

namespace ludo {

// Works through its checks before it changes anything: the name, the marker count, then each
// marker. The spots gather in a local record, so a marker missing halfway leaves both the kept
// record and the file as they were.
bool PositionsRecorder::SaveHomePositions() {
    // Stricter than the check in SaveJson, which would accept "1" and let yard spots replace a
    // route.
    if (YardFileSeat(fileName) == 0) {
        log_.Write("Refused to record yard spots into position file \"" + fileName +
                   "\": not a yard file (01 to 04)");
        return false;
    }
    const std::string yard = "Cannot record the yard of " + fileName + ": ";
    if (pathTransforms.size() != static_cast<std::size_t>(rules::YARD_SPOTS)) {
        log_.Write(yard + std::to_string(pathTransforms.size()) + " markers placed, a yard has " +
                   std::to_string(rules::YARD_SPOTS));
        return false;
    }
    HomePositionsOnBoard record;
    record.homePositions.resize(static_cast<std::size_t>(rules::YARD_SPOTS));
    for (std::size_t k = 0; k < pathTransforms.size(); ++k) {
        const platform::SceneObject* marker = pathTransforms[k].Get();
        if (marker == nullptr) {
            log_.Write(yard + "marker " + std::to_string(k) + " is gone");
            return false;
        }
        record.homePositions[k] = CustomVector(marker->WorldPosition());
    }
    // Kept before the write, so the field holds the measured spots even when writing fails.
    playerHomePosition = std::move(record);
    return SaveJson(ToCompactJson(playerHomePosition), fileName);
}

bool PositionsRecorder::SaveJson(std::string_view jsonString, std::string_view filename) {
    if (Refuses(filename)) return false;
    if (const std::optional<PositionFileError> error = files_.Write(filename, jsonString)) {
        log_.Write(error->Message());
        return false;
    }
    return true;
}

std::optional<std::string> PositionsRecorder::ReadJson(std::string_view filename) {
    if (Refuses(filename)) return std::nullopt;
    std::variant<std::string, PositionFileError> text = files_.Read(filename);
    if (const auto* error = std::get_if<PositionFileError>(&text)) {
        log_.Write(error->Message());
        return std::nullopt;
    }
    return std::get<std::string>(std::move(text));
}

// The parser receives the file's name along with its text, so that a parse error can say where it
// was found. Read faults are already logged by ReadJson, which is why the first return is silent.
template <class Record, class Parser>
std::optional<Record> PositionsRecorder::ReadRecord(const std::string& filename, Parser parse) {
    const std::optional<std::string> text = ReadJson(filename);
    if (!text) return std::nullopt;
    PositionFileResult<Record> result = parse(*text, PositionFileName(filename));
    if (const auto* error = std::get_if<PositionFileError>(&result)) {
        log_.Write(error->Message());
        return std::nullopt;
    }
    return std::get<Record>(std::move(result));
}

// `entries` selects the list inside the record, so one body serves yards and cells alike. `kept`
// changes only after a successful parse; a failed reading leaves the previous record in place.
template <class Record, class Parser>
std::optional<std::vector<platform::Vec2>> PositionsRecorder::ReadPoints(
    Parser parse, Record& kept, std::vector<CustomVector> Record::*entries) {
    std::optional<Record> record = ReadRecord<Record>(fileName, parse);
    if (!record) return std::nullopt;
    kept = std::move(*record);
    std::vector<platform::Vec2> points;
    points.reserve((kept.*entries).size());
    for (const CustomVector& entry : kept.*entries) points.push_back(entry.Position());
    return points;
}

platform::Sequence PositionsRecorder::ReadHomePositions() {
    return ShowMarkers([this] {
        return ReadPoints(ParseHomePositions, playerHomePosition,
                          &HomePositionsOnBoard::homePositions);
    });
}

platform::Sequence PositionsRecorder::ReadMovablePositions() {
    return ShowMarkers([this] {
        return ReadPoints(ParseMovablePositions, playerMovablePosition,
                          &MovablePositionsOnBoard::movablePositions);
    });
}

platform::Sequence PositionsRecorder::ReadMovablePositionsIndex() {
    return ShowMarkers([this]() -> std::optional<std::vector<platform::Vec2>> {
        // The cells come first because a route holds only indices into them. If entry 3 of the
        // route is 17, the marker labelled 3 stands on cell 17.
        const std::optional<MovablePositionsOnBoard> cells =
            ReadRecord<MovablePositionsOnBoard>(std::string(CELL_FILE_NAME), ParseMovablePositions);
        if (!cells) return std::nullopt;
        playerMovablePosition = *cells;
        const std::optional<PlayerPath> route = ReadRecord<PlayerPath>(fileName, ParsePlayerPath);
        if (!route) return std::nullopt;
        // A route entry beyond the cells would place its marker nowhere.
        const std::vector<PositionFileError> outside = RouteEntriesOutsideCells(
            *route, cells->movablePositions.size(), PositionFileName(fileName));
        if (!outside.empty()) {
            // Only the first bad entry is logged, which keeps a failed operation to one line.
            log_.Write(outside.front().Message());
            return std::nullopt;
        }
        std::vector<platform::Vec2> points;
        // Indexing tests no bounds, so this must stay after the check for entries outside the
        // cells.
        for (const std::int32_t cell : route->movablePositionIndex)
            points.push_back(cells->movablePositions[static_cast<std::size_t>(cell)].Position());
        return points;
    });
}

// The sequence walks its own list of points: another one may replace the record in a field
// while this one waits.
platform::Sequence PositionsRecorder::ShowMarkers(MarkerPoints read) {
    // `read` is a by-value parameter so that the coroutine owns it; a reference could dangle once
    // the caller's temporary is gone. The callable captures the recorder itself, which must
    // outlive the reading.
    const std::optional<std::vector<platform::Vec2>> points = read();
    if (!points) co_return;
    for (std::size_t i = 0; i < points->size(); ++i) {
        // Stopping at the first failure gives one log line for a missing template, not one for
        // each point.
        if (!PlaceMarker((*points)[i], static_cast<int>(i))) co_return;
        co_await platform::Wait(WAITTIME_BETWEEN_MARKERS);
    }
}

bool PositionsRecorder::Refuses(std::string_view filename) {
    if (IsPositionFileName(filename)) return false;
    log_.Write("Refused position file name \"" + std::string(filename) +
               "\": not one of 01 to 04, 1 to 4, MovableBoardPositions");
    return true;
}

bool PositionsRecorder::PlaceMarker(platform::Vec2 at, int index) {
    if (!gridCellTemplate) {
        log_.Write("Cannot place marker " + std::to_string(index) + ": no marker template");
        return false;
    }
    platform::ObjectRef marker = scene_.Copy(gridCellTemplate);
    marker->localPosition = {at.x, at.y, 0.0f};
    marker->localRotation = 0.0f;
    marker->SetName(std::to_string(index));
    // A copy without a GridCell is still placed and named, but gets no number.
    if (GridCell* label = marker->GetComponent<GridCell>()) label->SetGridIndex(index);
    return true;
}

std::unique_ptr<platform::Component> PositionsRecorder::Clone(const platform::RefMap& map) const {
    auto copy = std::make_unique<PositionsRecorder>(scene_, files_, log_);
    copy->fileName = fileName;
    copy->gridCellTemplate = map.Map(gridCellTemplate);
    // The order is kept, because a marker's place in this list is its index in the yard file.
    for (const platform::ObjectRef& marker : pathTransforms)
        copy->pathTransforms.push_back(map.Map(marker));
    copy->playerMovablePosition = playerMovablePosition;
    copy->playerHomePosition = playerHomePosition;
    return copy;
}

}  // namespace ludo
