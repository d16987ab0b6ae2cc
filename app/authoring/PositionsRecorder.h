#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/authoring/PositionFileStore.h"
#include "core/PositionRecords.h"
#include "platform/scene/Component.h"
#include "platform/scene/Math.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/Scene.h"
#include "platform/sequence/Sequence.h"
#include "platform/services/Log.h"
#include "tools/BoardGeometry.h"

namespace ludo {

// Records the yard spots an author has marked on the board into a yard file, and shows the
// contents of position files on the board as numbered markers, one every half second. It works
// on the position files of the data folder in use, so a yard recorded here is the one the game
// reads; the board must stand at the world origin, unscaled and unrotated, for the world
// positions it measures to be board units.
//
// Faults (a refused name, a file that cannot be read, written or parsed) end the operation with
// one log line; markers already placed stay, and the recorder never removes one.
class PositionsRecorder final : public platform::Component {
public:
    static constexpr double WAITTIME_BETWEEN_MARKERS = 0.5;

    PositionsRecorder(platform::Scene& scene, PositionFileStore& files, platform::Log& log)
        : scene_(scene), files_(files), log_(log) {}

    // Scene data.
    std::string fileName = "01";           // the lookup name the operations write or read
    platform::ObjectRef gridCellTemplate;  // has a GridCell
    std::vector<platform::ObjectRef> pathTransforms;  // one seat's yard markers, in piece order

    // Measures the four markers of pathTransforms and writes them, in their compact form, to
    // the yard file `fileName`. Whether the file was written.
    bool SaveHomePositions();
    // Writes the text unchanged to the position file of that lookup name. Whether it was.
    bool SaveJson(std::string_view jsonString, std::string_view filename);
    // The whole text of the position file of that lookup name.
    std::optional<std::string> ReadJson(std::string_view filename);

    // Timed sequences: markers on the yard spots of `fileName` (labels the piece indices), on
    // the cells of `fileName` (the global indices), and on the cells of the route `fileName`
    // (the local indices).
    platform::Sequence ReadHomePositions();
    platform::Sequence ReadMovablePositions();
    platform::Sequence ReadMovablePositionsIndex();

    const MovablePositionsOnBoard& PlayerMovablePosition() const { return playerMovablePosition; }
    const HomePositionsOnBoard& PlayerHomePosition() const { return playerHomePosition; }

    std::unique_ptr<platform::Component> Clone(const platform::RefMap& map) const override;

private:
    // The first step of a reading: the file or files read and parsed into the points of the
    // markers, or nothing when that failed.
    using MarkerPoints = std::function<std::optional<std::vector<platform::Vec2>>()>;

    // Reads in its first step, then places a marker on each point and waits after each.
    platform::Sequence ShowMarkers(MarkerPoints read);
    // Reads the file `fileName` into `kept`; the points of its `entries`.
    template <class Record, class Parser>
    std::optional<std::vector<platform::Vec2>> ReadPoints(
        Parser parse, Record& kept, std::vector<CustomVector> Record::*entries);
    // Logs and answers true when `filename` is not one of the nine lookup names.
    bool Refuses(std::string_view filename);
    // Reads and parses one file; nothing, after one log line, when that fails.
    template <class Record, class Parser>
    std::optional<Record> ReadRecord(const std::string& filename, Parser parse);
    // A copy of the grid-cell template at the world point `at`, without a parent, named and
    // labelled `index`; false, after a log line, when there is no template.
    bool PlaceMarker(platform::Vec2 at, int index);

    platform::Scene& scene_;
    PositionFileStore& files_;
    platform::Log& log_;
    MovablePositionsOnBoard playerMovablePosition;
    HomePositionsOnBoard playerHomePosition;
};

}  // namespace ludo
