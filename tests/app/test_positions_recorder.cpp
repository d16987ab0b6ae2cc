/*
 * Checks the recorder that turns markers placed in a scene into position files and plays such
 * files back as labelled markers. The scene, log and files all live in memory, so a test can
 * damage a text, make a write fail or count the accesses. Saving happens at once and reports
 * success as a bool, while reading is a sequence that the scheduler steps through half a second at
 * a time. Failures are judged by their exact log lines and by what was left untouched.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/authoring/PositionsRecorder.h"
#include "board/PositionFiles.h"
#include "core/PositionRecords.h"
#include "platform/headless/MemoryLog.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/sequence/Scheduler.h"
#include "tests/app/AuthoringFixtures.h"
#include "tools/BoardGeometry.h"

namespace ludo {
namespace {

using authoringtest::LabelOf;
using authoringtest::MemoryPositionFiles;
using platform::ObjectRef;
using platform::Vec2;

// Starts with the quote that closes the refused name, so a full line is the prefix, the name and
// this.
const std::string REFUSAL_END = "\": not one of 01 to 04, 1 to 4, MovableBoardPositions";

// The recorder comes last among the members because its initializer uses scene, files and log, and
// members are initialized in order of declaration. The template is set in the constructor body,
// once all of them exist.
class Recorder : public ::testing::Test {
protected:
    Recorder() { recorder.gridCellTemplate = authoringtest::BuildGridCellTemplate(scene); }

    // Four yard markers; the last one under a moved parent, so its world position differs
    // from its local one.
    void PlaceYardMarkers(const std::vector<Vec2>& world) {
        ObjectRef moved = scene.Create("Moved");
        // Halves and quarters are exact in binary, so adding this offset back gives the last spot
        // of these tests without rounding.
        moved->localPosition = {0.5f, -0.25f, 0.0f};
        for (std::size_t k = 0; k < world.size(); ++k) {
            const bool last = k + 1 == world.size();
            ObjectRef marker =
                scene.Create("Marker" + std::to_string(k), last ? moved : ObjectRef{});
            // Takes the parent's offset out again: the spot (2.52, -1.98) gets the local position
            // (2.02, -1.73), which is what would be saved if local positions were recorded. The
            // height of 0.4 has no place in the file, and markers read back stand at 0.
            marker->localPosition = {world[k].x - (last ? 0.5f : 0.0f),
                                     world[k].y + (last ? 0.25f : 0.0f), 0.4f};
            recorder.pathTransforms.push_back(marker);
        }
    }

    // The markers the recorder placed: top-level copies of the template, in placing order.
    std::vector<ObjectRef> PlacedMarkers() const {
        // The GridCell component tells the copies from the yard markers and the recorder, which
        // are scene objects without one.
        std::vector<ObjectRef> placed;
        for (ObjectRef root : scene.Roots())
            if (root->GetComponent<GridCell>()) placed.push_back(root);
        return placed;
    }

    platform::Scene scene;
    platform::Scheduler scheduler;
    platform::MemoryLog log;
    MemoryPositionFiles files = MemoryPositionFiles::Shipped();
    PositionsRecorder& recorder =
        scene.Create("Recorder")->AddComponent<PositionsRecorder>(scene, files, log);
};

TEST_F(Recorder, AYardRecordedAndReadBackIsTheMarkersInCompactForm) {
    // The tiny -2.5e-7 would turn into zero if numbers were written with a few fixed decimals; the
    // comparison after reading back asks for the very same floats.
    const std::vector<Vec2> spots = {
        {-1.98f, -1.26f}, {0.1f + 0.2f, -2.5e-7f}, {-1.26f, 2.0f}, {2.52f, -1.98f}};
    PlaceYardMarkers(spots);
    // If a write replaced just the start of the old text, part of this padding would survive
    // behind the new text, and the search for spaces below would find it.
    files.texts["03"] = std::string(400, ' ') + files.texts["03"];  // longer than the new text
    recorder.fileName = "03";

    ASSERT_TRUE(recorder.SaveHomePositions());
    HomePositionsOnBoard expected;
    for (Vec2 spot : spots) expected.homePositions.emplace_back(spot);
    EXPECT_EQ(files.texts["03"], ToCompactJson(expected));
    EXPECT_EQ(files.texts["03"].find_first_of(" \n"), std::string::npos);
    // rfind with position 0 looks at the start alone, so this is a prefix test. It also pins the
    // short form of the numbers: -1.98, not the longer digits of the float nearest to it.
    EXPECT_EQ(files.texts["03"].rfind("{\"homePositions\":[{\"x\":-1.98,\"y\":-1.26},", 0), 0u);

    scheduler.Start(recorder.ReadHomePositions());
    scheduler.RunUntilIdle();
    EXPECT_EQ(recorder.PlayerHomePosition().homePositions, expected.homePositions);
    const std::vector<ObjectRef> placed = PlacedMarkers();
    ASSERT_EQ(placed.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(placed[i]->localPosition, (platform::Vec3{spots[i].x, spots[i].y, 0.0f})) << i;
        EXPECT_EQ(LabelOf(placed[i]), std::to_string(i));
    }
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(Recorder, ANameThatIsNotALookupNameIsRefusedAndNothingIsWrittenOrRead) {
    PlaceYardMarkers({{0, 0}, {1, 0}, {0, 1}, {1, 1}});
    const auto before = files.texts;
    // Near misses of the accepted names: paths, an added extension, numbers just outside 1 to 4,
    // wrong case and a trailing space. The last is three characters long, ending in a zero byte,
    // and would pass for "01" if it were compared as a C string.
    const std::string names[] = {
        "",   "..", "../01", "PositionsData/01",      "/tmp/01", "01.json",
        "05", "0",  "5",     "movableboardpositions", "01 ",     std::string("01\0", 3)};
    for (const std::string& name : names) {
        log.lines.clear();
        EXPECT_FALSE(recorder.SaveJson("{}", name));
        EXPECT_EQ(recorder.ReadJson(name), std::nullopt);
        // One line from SaveJson and one from ReadJson, both worded the same.
        EXPECT_EQ(log.lines, std::vector<std::string>(
                                 2, "Refused position file name \"" + name + REFUSAL_END));
        // The same name again, now through the recorder's own field: the sequence and the save add
        // one line each, which makes four. The sequence has to give up within Start, since the
        // scheduler is never advanced here.
        recorder.fileName = name;
        scheduler.Start(recorder.ReadHomePositions());
        EXPECT_FALSE(recorder.SaveHomePositions());
        EXPECT_EQ(log.lines.size(), 4u);
    }
    // The name is refused before the files are touched at all, not after a failed lookup.
    EXPECT_EQ(files.reads, 0);
    EXPECT_EQ(files.writes, 0);
    EXPECT_EQ(files.texts, before);
    EXPECT_TRUE(PlacedMarkers().empty());
}

TEST_F(Recorder, OnlyFourMarkersAreRecordedAndOnlyIntoAYardFile) {
    // The first two rows have the right number of markers, so the name alone is at fault; the last
    // two have a good name and are one marker over and one short.
    const struct {
        const char* file;
        std::size_t markers;
        std::string line;
    } cases[] = {
        {"1", 4,
         "Refused to record yard spots into position file \"1\": not a yard file (01 to 04)"},
        {"MovableBoardPositions", 4,
         "Refused to record yard spots into position file \"MovableBoardPositions\": not a yard "
         "file (01 to 04)"},
        {"02", 5, "Cannot record the yard of 02: 5 markers placed, a yard has 4"},
        {"02", 3, "Cannot record the yard of 02: 3 markers placed, a yard has 4"},
    };
    for (const auto& c : cases) {
        // The same marker is entered several times, which is enough because these refusals depend
        // on the count and not on the places.
        recorder.pathTransforms.assign(c.markers, scene.Create("Marker"));
        recorder.fileName = c.file;
        log.lines.clear();
        EXPECT_FALSE(recorder.SaveHomePositions()) << c.file;
        EXPECT_EQ(log.lines, std::vector<std::string>{c.line});
    }
    EXPECT_EQ(files.writes, 0);
}

TEST_F(Recorder, AWriteThatFailsSaysSoAndTheFileIsAsItWas) {
    PlaceYardMarkers({{0, 0}, {1, 0}, {0, 1}, {1, 1}});
    // The fault text comes back in the log behind the file's path. The file name is left at its
    // initial value, which the expected line shows to be 01.
    files.writeFault = "cannot be written: No space left on device";
    const std::string before = files.texts["01"];
    EXPECT_FALSE(recorder.SaveHomePositions());
    EXPECT_EQ(log.lines, std::vector<std::string>{
                             "PositionsData/01.json: cannot be written: No space left on device"});
    EXPECT_EQ(files.texts["01"], before);
}

// What each reading sequence shows of the generated board.
struct Reading {
    const char* name;
    // A pointer to a member function fits here: std::function calls it on the recorder it is
    // given.
    std::function<platform::Sequence(PositionsRecorder&)> start;
    const char* file;
    std::vector<Vec2> markers;  // marker i stands at entry i
};

std::vector<Vec2> RouteCells(int seat) {
    std::vector<Vec2> cells;
    // A route lists indices into the board's cells, so each step is looked up to get the point
    // where its marker should stand.
    for (const int global : geometry::SeatRoute(seat).movablePositionIndex)
        cells.push_back(geometry::CellPosition(global));
    return cells;
}

std::vector<Reading> Readings() {
    std::vector<Vec2> cells;
    for (const CustomVector& cell : geometry::BoardCells().movablePositions)
        cells.push_back(cell.Position());
    // Kept in a variable so that begin and end below belong to the same object.
    const auto yard = geometry::YardSpots(2);
    return {
        {"yard spots", &PositionsRecorder::ReadHomePositions, "02", {yard.begin(), yard.end()}},
        {"cells", &PositionsRecorder::ReadMovablePositions, "MovableBoardPositions", cells},
        {"route", &PositionsRecorder::ReadMovablePositionsIndex, "3", RouteCells(3)},
    };
}

TEST_F(Recorder, EachReadingPlacesOneLabelledMarkerEveryHalfSecondAndEndsAfterTheLastWait) {
    for (const Reading& reading : Readings()) {
        // Clears the previous reading's markers, as the counts below start from none.
        // PlacedMarkers returns a list of its own, so destroying objects while walking it is fine.
        for (ObjectRef marker : PlacedMarkers()) scene.Destroy(marker);
        // The clock runs on from one reading to the next, so durations are measured from here.
        const double start = scheduler.Now();
        recorder.fileName = reading.file;
        scheduler.Start(reading.start(recorder));
        const std::size_t count = reading.markers.size();
        // Marker 0 stands as soon as the sequence starts and the others follow every 0.5 seconds.
        // For a yard that means 0, 0.5, 1.0 and 1.5 seconds, with the end at 2.0. The last advance
        // stops 0.0001 short, to show that the sequence is still waiting after its last marker.
        for (std::size_t i = 0; i < count; ++i) {
            EXPECT_EQ(PlacedMarkers().size(), i + 1) << reading.name << " at " << i;
            scheduler.Advance(i + 1 < count ? 0.5 : 0.4999);
        }
        EXPECT_EQ(scheduler.PendingCount(), 1u) << reading.name;
        scheduler.Advance(0.0001);
        EXPECT_EQ(scheduler.PendingCount(), 0u) << reading.name;
        EXPECT_NEAR(scheduler.Now() - start, 0.5 * static_cast<double>(count), 1e-9);

        const std::vector<ObjectRef> placed = PlacedMarkers();
        ASSERT_EQ(placed.size(), count) << reading.name;
        for (std::size_t i = 0; i < count; ++i) {
            const platform::SceneObject& marker = *placed[i];
            EXPECT_EQ(marker.localPosition,
                      (platform::Vec3{reading.markers[i].x, reading.markers[i].y, 0.0f}))
                << reading.name << " marker " << i;
            EXPECT_EQ(marker.localRotation, 0.0f);
            EXPECT_FALSE(marker.Parent());
            EXPECT_TRUE(marker.ActiveInHierarchy());
            EXPECT_EQ(marker.Name(), std::to_string(i));
            EXPECT_EQ(LabelOf(marker.Self()), std::to_string(i));
        }
    }
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(Recorder, SeatThreesRouteRunsFromItsEntryCellToItsFinalCellInTwentyEightAndAHalfSeconds) {
    recorder.fileName = "3";
    scheduler.Start(recorder.ReadMovablePositionsIndex());
    // 57 markers with a wait of 0.5 seconds after each give 28.5; labels count from 0, so the last
    // one reads 56.
    EXPECT_DOUBLE_EQ(scheduler.RunUntilIdle(), 28.5);
    const std::vector<ObjectRef> placed = PlacedMarkers();
    ASSERT_EQ(placed.size(), 57u);
    const Vec2 entry = geometry::CellPosition(rules::EntryCell(3));
    const Vec2 final = geometry::CellPosition(rules::HomeCell(3, 5));
    EXPECT_EQ(placed.front()->localPosition, (platform::Vec3{entry.x, entry.y, 0.0f}));
    EXPECT_EQ(placed.back()->localPosition, (platform::Vec3{final.x, final.y, 0.0f}));
    EXPECT_EQ(LabelOf(placed.back()), "56");
    // Reading a route also loads the table of cells, since the route itself holds no coordinates.
    EXPECT_EQ(recorder.PlayerMovablePosition().movablePositions,
              geometry::BoardCells().movablePositions);
}

TEST_F(Recorder, TwoReadingsAtOnceInterleaveTheirMarkers) {
    recorder.fileName = "01";
    scheduler.Start(recorder.ReadHomePositions());
    recorder.fileName = "04";
    scheduler.Start(recorder.ReadHomePositions());
    scheduler.RunUntilIdle();
    std::vector<std::string> names;
    for (ObjectRef marker : PlacedMarkers()) names.push_back(marker->Name());
    // Both sequences place a marker on starting and then wait equally long, so the pairs of equal
    // names come from the two readings taking turns.
    EXPECT_EQ(names, (std::vector<std::string>{"0", "0", "1", "1", "2", "2", "3", "3"}));
    // The recorder has one yard to hold, and the reading started last leaves its own there.
    EXPECT_EQ(recorder.PlayerHomePosition().homePositions, geometry::SeatYard(4).homePositions);
}

TEST_F(Recorder, AFileThatCannotBeReadOrParsedEndsTheReadingWithOneLine) {
    files.texts.erase("04");
    // This text is 29 characters long, so the error is reported at column 30, just past its end.
    files.texts["2"] = "{\"movablePositionIndex\":[0,1,";
    // Cells are numbered 0 to 75, which makes 76 the first index out of range. All 57 entries are
    // wrong, yet the one line names entry 0.
    files.texts["1"] = ToCompactJson(PlayerPath{std::vector<std::int32_t>(57, 76)});
    const struct {
        std::function<platform::Sequence(PositionsRecorder&)> start;
        const char* file;
        std::string line;
    } cases[] = {
        {&PositionsRecorder::ReadHomePositions, "04", "PositionsData/04.json: file not found"},
        {&PositionsRecorder::ReadMovablePositions, "01",
         "PositionsData/01.json: missing member 'movablePositions'"},
        {&PositionsRecorder::ReadMovablePositionsIndex, "2",
         "PositionsData/2.json: cut short at line 1, column 30"},
        {&PositionsRecorder::ReadMovablePositionsIndex, "1",
         "PositionsData/1.json: route entry 0 is 76, outside the 76 cells"},
    };
    for (const auto& c : cases) {
        log.lines.clear();
        recorder.fileName = c.file;
        scheduler.Start(c.start(recorder));
        // Nothing is left waiting, so the sequence ended inside Start, before any marker was
        // placed.
        EXPECT_EQ(scheduler.PendingCount(), 0u) << c.file;
        EXPECT_EQ(log.lines, std::vector<std::string>{c.line});
    }
    EXPECT_TRUE(PlacedMarkers().empty());
}

}  // namespace
}  // namespace ludo
