/*
 * Runs the authoring app without a window over a temporary data folder and works it as a person
 * would, by tapping controls and running frames. Objects are found by their path in the scene, and
 * results are read back from labels, the status line, the log and the files on disk. Each test
 * starts with a newly started app and a fresh set of generated files, so a test may overwrite or
 * remove them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <variant>
#include <vector>

#include "app/authoring/AuthoringApp.h"
#include "app/authoring/FolderPositionFiles.h"
#include "app/authoring/GridCell.h"
#include "app/scene/GameScene.h"
#include "board/PositionFiles.h"
#include "platform/files/FolderResources.h"
#include "platform/headless/MemoryLog.h"
#include "platform/scene/SceneObject.h"
#include "platform/services/Screen.h"
#include "platform/tween/Easing.h"
#include "tests/support/ScopedLimit.h"
#include "tests/support/TempFolder.h"
#include "tools/BoardGeometry.h"
#include "tools/GeneratedFiles.h"

namespace ludo {
namespace {

namespace fs = std::filesystem;
using platform::ObjectRef;
using platform::Vec2;

// The authoring app headless over a data folder of its own holding the generated files.
class Authoring : public testsupport::TempFolder {
protected:
    static constexpr double FRAME = 1.0 / 60.0;

    // The order matters: the base class sets up the folder, the files go into it, the store opens
    // on it, and only then does the app start and read.
    void SetUp() override {
        TempFolder::SetUp();
        for (const GeneratedFile& file : GeneratePositionFiles())
            Write(Positions() / file.path, file.content);
        files.emplace(folder);
        app.emplace(AuthoringServices{log, screen, *files});
        app->Start();
    }
    // The app goes before the base class tears down the folder it works on.
    void TearDown() override {
        app.reset();
        TempFolder::TearDown();
    }

    fs::path Positions() const { return folder / "PositionsData"; }
    // Splits the path at its first slash: "Board/Grid/7" looks for a root named Board, then for
    // "Grid/7" beneath it. Without a slash the root itself is the answer. Gives an empty reference
    // when nothing matches, which Label and Status do not check, so their controls must exist.
    ObjectRef Find(const std::string& path) {
        const std::size_t slash = path.find('/');
        for (ObjectRef root : app->Scene().Roots())
            if (root->Name() == path.substr(0, slash))
                return slash == std::string::npos ? root : root->Find(path.substr(slash + 1));
        return {};
    }
    // A tap at a world point, in a frame of its own.
    void TapAt(Vec2 world) {
        app->Input().Tap(world);
        app->Frame(FRAME);
    }
    // Taps the object's centre. When the path is missing, the assertion ends this helper but not
    // the test.
    void Tap(const std::string& path) {
        ObjectRef object = Find(path);
        ASSERT_TRUE(object) << path;
        TapAt(object->WorldPosition());
    }
    void Run(double seconds) {
        // Rounds to the nearest frame, because the division may come out a hair under a whole
        // number and cutting it off would lose a frame.
        for (int n = static_cast<int>(std::lround(seconds / FRAME)); n > 0; --n) app->Frame(FRAME);
    }
    std::string Label(const std::string& control) {
        return Find("Controls/" + control + "/Label")->text->text;
    }
    std::string Status() { return Find("Controls/Status")->text->text; }
    // Counts cells among the scene's roots only. The grid's own cells sit under Board/Grid and so
    // are left out.
    std::size_t PlacedMarkers() {
        std::size_t placed = 0;
        for (ObjectRef root : app->Scene().Roots())
            placed += root->GetComponent<GridCell>() ? 1 : 0;
        return placed;
    }

    platform::MemoryLog log;
    // The app sees this object itself, not a copy, so assigning a new screen changes the view of a
    // running app.
    platform::FixedScreen screen{540, 960};
    std::optional<FolderPositionFiles> files;
    // Declared after the log, screen and store it is given, so it is destroyed before them.
    std::optional<AuthoringApp> app;
};

TEST_F(Authoring, StartsWithTheGridOverTheBoardAndSeatOnesMarkersOnItsYard) {
    ASSERT_EQ(app->Authoring().Grid().GridCellObjects().size(), 225u);
    EXPECT_EQ(log.lines, std::vector<std::string>(16, "14"));
    for (int i = 0; i < 225; ++i) {  // cell i over the board's square i, row by row
        const Vec2 cell = Find("Board/Grid/" + std::to_string(i))->WorldPosition();
        // The column is the remainder and the row the quotient by 15: cell 16 is column 1, row 1,
        // and the last, 224, is column 14, row 14.
        const Vec2 square = geometry::SquareCentre({i % 15, i / 15});
        EXPECT_NEAR(cell.x, square.x, 1e-5f) << i;
        EXPECT_NEAR(cell.y, square.y, 1e-5f) << i;
    }
    EXPECT_EQ(Label("File"), "File: 01");
    EXPECT_EQ(Label("Ease"), "Ease: Punch");
    const auto spots = geometry::YardSpots(1);
    for (int k = 0; k < 4; ++k) {
        const ObjectRef marker = Find("YardMarkers/Marker" + std::to_string(k));
        EXPECT_EQ(marker->WorldPosition(), spots[k]);
        EXPECT_EQ(marker->Find("Label")->text->text, std::to_string(k));
    }
}

TEST_F(Authoring, AYardPlacedByTapsIsSavedWhereTheGameReadsIt) {
    // Each tap steps to the next file name: 01, 02, 03.
    Tap("Controls/File");
    Tap("Controls/File");
    EXPECT_EQ(Label("File"), "File: 03");
    const auto spots = geometry::YardSpots(3);
    EXPECT_EQ(Find("YardMarkers/Marker0")->WorldPosition(), spots[0]);

    Tap("YardMarkers/Marker2");
    EXPECT_EQ(app->Authoring().Markers().Picked(), 2u);
    TapAt({0.25f, -0.5f});  // on the board: the picked marker goes there
    EXPECT_EQ(app->Authoring().Markers().Picked(), std::nullopt);
    Tap("YardMarkers/Marker1");
    Tap("Controls/Grid");  // a control is no place for a marker: it stays picked
    EXPECT_EQ(app->Authoring().Markers().Picked(), 1u);
    Tap("YardMarkers/Marker1");  // let go
    // Nothing is picked now, so this tap moves no marker: marker 1 is saved at its old spot below.
    TapAt({1.0f, 1.0f});
    Tap("Controls/SaveYard");

    const std::vector<CustomVector> saved{CustomVector(spots[0]), CustomVector(spots[1]),
                                          CustomVector(Vec2{0.25f, -0.5f}), CustomVector(spots[3])};
    // Reads the file back through the resource reader, by its lookup name without ".json", instead
    // of trusting the app's own store.
    const auto file = platform::FolderResources(folder).Read("PositionsData/03");
    const auto* text = std::get_if<std::string>(&file);
    ASSERT_TRUE(text);
    EXPECT_EQ(*text, ToCompactJson(HomePositionsOnBoard{saved}));
    const auto read = ParseHomePositions(*text, "PositionsData/03");
    ASSERT_TRUE(std::holds_alternative<HomePositionsOnBoard>(read));
    EXPECT_EQ(std::get<HomePositionsOnBoard>(read).homePositions, saved);
    EXPECT_EQ(Status(), "Recorded the yard into 03");
    // Still nine files: the save replaced 03 and left no extra file beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(Positions()), fs::directory_iterator()), 9);
}

TEST_F(Authoring, AFailedSaveNamesTheFileAndLeavesItWhole) {
    const std::string before = Read(Positions() / "01.json");
    {
        // The limit holds for this block only, so that the reads and taps after it work normally.
        const testsupport::ScopedLimit fourBytes(RLIMIT_FSIZE, 4);  // the write cannot finish
        Tap("Controls/SaveYard");
    }
    const std::string line =
        (Positions() / "01.json").string() + ": cannot be written: File too large";
    EXPECT_EQ(log.lines.back(), line);
    EXPECT_EQ(Status(), line);
    // The failed write must not cut the old file short: its text is the same as before.
    EXPECT_EQ(Read(Positions() / "01.json"), before);

    fs::remove(Positions() / "04.json");
    // Three steps from 01 lead to 04, the file just removed.
    for (int n = 0; n < 3; ++n) Tap("Controls/File");
    Tap("Controls/ReadYard");
    EXPECT_EQ(log.lines.back(), (Positions() / "04.json").string() + ": file not found");
}

TEST_F(Authoring, TheDataFolderTakesNoNameButTheNineLookupNames) {
    // A way out of the folder, an empty name, a name with its folder in front, and a number that
    // is not among the nine. Write and Read both have to refuse them.
    for (const char* name : {"../01", "", "PositionsData/01", "05"}) {
        const auto written = files->Write(name, "{}");
        ASSERT_TRUE(written) << name;
        std::string expected = "\"";
        expected += name;
        expected += "\": not a position file name";
        EXPECT_EQ(written->Message(), expected);
        EXPECT_TRUE(std::holds_alternative<PositionFileError>(files->Read(name))) << name;
    }
    // Where "../01" would have landed if the name had simply been joined to the positions folder.
    EXPECT_FALSE(fs::exists(folder / "01.json"));
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
    EXPECT_EQ(std::distance(fs::directory_iterator(Positions()), fs::directory_iterator()), 9);
}

TEST_F(Authoring, TheReadControlsShowAFileOneMarkerEveryHalfSecond) {
    // Six steps from 01 reach "3", a different file from "03".
    for (int n = 0; n < 6; ++n) Tap("Controls/File");
    EXPECT_EQ(Label("File"), "File: 3");
    Tap("Controls/ReadRoute");
    EXPECT_EQ(Status(), "Showing the route of 3");
    // The first marker appears at once, in the frame of the tap, without waiting half a second.
    EXPECT_EQ(PlacedMarkers(), 1u);
    // 28 s at one marker every 0.5 s adds 56 to the first: 57.
    Run(28.0);
    EXPECT_EQ(PlacedMarkers(), 57u);
    // One wait is still pending after the last marker; it runs out half a second later and the
    // sequence ends.
    EXPECT_EQ(app->Clock().PendingCount(), 1u);
    Run(0.5);
    EXPECT_EQ(app->Clock().PendingCount(), 0u);

    Tap("Controls/ReadCells");  // a route file holds no cells
    EXPECT_EQ(Status(), "PositionsData/3.json: missing member 'movablePositions'");
    // All 57 are still there to clear, so the failed read above left the markers alone.
    Tap("Controls/Clear");
    EXPECT_EQ(PlacedMarkers(), 0u);
    EXPECT_EQ(Status(), "Cleared 57 markers");
    EXPECT_EQ(app->Authoring().Grid().GridCellObjects().size(), 225u);  // the grid stays
}

TEST_F(Authoring, TheGridControlHidesAndShowsTheGrid) {
    Tap("Controls/Grid");
    // The grid is switched off, not destroyed: Find still reaches it, and the next tap brings it
    // back.
    EXPECT_FALSE(Find("Board/Grid")->ActiveSelf());
    EXPECT_EQ(Label("Grid"), "Grid: off");
    Tap("Controls/Grid");
    EXPECT_TRUE(Find("Board/Grid")->ActiveSelf());
}

TEST_F(Authoring, TheKeyControlsPressTheKeysAndTheEaseControlStepsThroughEveryEasing) {
    const ObjectRef icon = app->Authoring().Harness().superkingIcon;
    ASSERT_EQ(icon, Find("Die/Icon"));
    Tap("Controls/P");
    EXPECT_FALSE(app->Tweens().IsTweening(icon));  // the key is down in the next frame
    // A key control needs two frames, one for the tap and this one for the key it pressed. A key
    // pressed directly, as T is below, needs just one.
    app->Frame(FRAME);
    EXPECT_TRUE(app->Tweens().IsTweening(icon));
    Tap("Controls/S");
    app->Frame(FRAME);
    EXPECT_FALSE(app->Tweens().IsTweening(icon));
    // Stopping also puts the icon back at its resting scale, wherever the tween had taken it.
    EXPECT_EQ(icon->localScale, (Vec2{0.6f, 0.6f}));
    app->Input().PressKey(platform::Key::T);  // a key of the keyboard
    app->Frame(FRAME);
    EXPECT_TRUE(app->Tweens().IsTweening(icon));

    // The app starts on Punch, so the first tap wraps round to Linear and the fifth comes back to
    // Punch.
    const std::pair<platform::Ease, const char*> easings[] = {
        {platform::Ease::Linear, "Ease: Linear"},     {platform::Ease::OutCirc, "Ease: OutCirc"},
        {platform::Ease::OutCubic, "Ease: OutCubic"}, {platform::Ease::OutQuart, "Ease: OutQuart"},
        {platform::Ease::Punch, "Ease: Punch"},
    };
    for (const auto& [ease, label] : easings) {
        Tap("Controls/Ease");
        EXPECT_EQ(app->Authoring().Harness().tweenType, ease);
        EXPECT_EQ(Label("Ease"), label);
    }
}

TEST_F(Authoring, TheBoardKeepsItsScaleAndEveryControlFitsBesideItOnEveryPhoneShape) {
    for (const auto& [width, height] : {std::pair{540, 960}, std::pair{1080, 2400},
                                        std::pair{720, 1280}, std::pair{1536, 2048}}) {
        // The app keeps running while the screen changes under it, so View has to work from the
        // current size.
        screen = platform::FixedScreen(width, height);
        const platform::View view = app->View();
        const float halfHigh = view.unitsHigh / 2.0f;
        const float halfWide = view.UnitsWide(width, height) / 2.0f;
        // The view is at least as wide as the board; the small allowance takes up float rounding.
        EXPECT_GE(halfWide, GameScene::BOARD_SIZE / 2.0f - 1e-4f) << width << "x" << height;
        // The board is never scaled to fit: a narrow screen has to get a larger view instead.
        EXPECT_EQ(Find("Board")->WorldScale(), (Vec2{1.0f, 1.0f}));

        struct Box {
            Vec2 low, high;
        };
        // Starts with the board, 5.4 units square around the origin, so that controls are checked
        // against it as well as against each other.
        std::vector<Box> boxes{{{-2.7f, -2.7f}, {2.7f, 2.7f}}};  // the board
        for (ObjectRef control : Find("Controls")->Children()) {
            if (!control->clickArea) continue;
            const Vec2 at = control->WorldPosition();
            const Vec2 size = control->sprite->size;
            // The shorter side counts, so a wide but thin control would fail.
            EXPECT_GE(std::min(size.x, size.y), 0.675f) << control->Name();
            const Box box{{at.x - size.x / 2, at.y - size.y / 2},
                          {at.x + size.x / 2, at.y + size.y / 2}};
            EXPECT_TRUE(box.low.x >= -halfWide && box.high.x <= halfWide &&
                        box.low.y >= -halfHigh && box.high.y <= halfHigh)
                << control->Name() << " on " << width << "x" << height;
            // Two boxes overlap only if they do so both across and up. The comparisons are strict,
            // so edges may touch. Comparing with the boxes gathered so far covers each pair once.
            for (const Box& other : boxes)
                EXPECT_FALSE(box.low.x < other.high.x && other.low.x < box.high.x &&
                             box.low.y < other.high.y && other.low.y < box.high.y)
                    << control->Name() << " overlaps";
            boxes.push_back(box);
        }
        // The board and eleven controls. Without this count, the loop would also pass if it found
        // no controls to check.
        EXPECT_EQ(boxes.size(), 12u);
    }
}

}  // namespace
}  // namespace ludo
