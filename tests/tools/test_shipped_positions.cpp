/*
 * Checks the shipped position files twice over: byte for byte against the generator, and by the
 * geometry a ludo board must have. The fixture loads the four-player board and splits it into
 * cells, yard spots and routes, where a route is a list of indices into the cells. The tests on it
 * then follow each seat's route from its entry round the track to its final cell, looking at
 * distances, direction, sharing between seats and the place of the yards. One test instead writes
 * fresh generator output to a temporary folder and runs the board check on it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "board/BoardCheck.h"
#include "board/BoardData.h"
#include "board/BoardShape.h"
#include "board/PositionFiles.h"
#include "core/rules/BoardCells.h"
#include "platform/files/FolderResources.h"
#include "platform/services/Resources.h"
#include "tests/support/ShippedData.h"
#include "tests/support/TemporaryFolder.h"
#include "tools/GeneratedFiles.h"

namespace ludo {
namespace {

using rules::SEATS;
using rules::TRACK_STEPS;

// Being constexpr lets this be braced into std::size_t below, which a plain int variable could not
// be without a narrowing error.
constexpr int ROUTE = rules::ROUTE_LENGTH;
constexpr auto PITCH = static_cast<float>(CELL_PITCH);

// The nine shipped files, read by the game's own reader: four players sit at the four seats
// in order, so a four-player board lists every seat's records, seat 1 first.
class ShippedPositions : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so the yards start empty and appending to
    // them cannot double the spots.
    void SetUp() override {
        const BoardData& board = testsupport::ShippedBoard(4);
        cells = board.cells.movablePositions;
        for (int seat = 1; seat <= SEATS; ++seat) {
            for (platform::Vec2 spot : board.yards[seat - 1]) yards[seat - 1].emplace_back(spot);
            routes[seat - 1] = board.routes[seat - 1].movablePositionIndex;
        }
    }

    // Seats count from 1 and steps along the route from 0, so the last step is ROUTE - 1; neither
    // is checked for range.
    CustomVector At(int seat, int local) const { return cells[routes[seat - 1][local]]; }

    std::vector<CustomVector> cells;
    std::array<std::vector<CustomVector>, SEATS> yards;
    std::array<std::vector<std::int32_t>, SEATS> routes;
};

TEST(ShippedPositionFiles, AreWhatTheGeneratorWrites) {
    const std::vector<GeneratedFile> files = GeneratePositionFiles();
    EXPECT_EQ(files.size(), 9u);
    for (const GeneratedFile& file : files) {
        const std::optional<std::string> shipped =
            testsupport::ReadShippedFile("data/PositionsData/" + file.path);
        ASSERT_TRUE(shipped) << file.path << " is missing; run ludo-board-gen";
        EXPECT_EQ(*shipped, file.content) << file.path << " differs; run ludo-board-gen";
    }
}

TEST(GeneratedPositionFiles, PassTheBoardCheck) {
    const testsupport::TemporaryFolder folder;
    for (const GeneratedFile& file : GeneratePositionFiles())
        folder.Write(std::filesystem::path("PositionsData") / file.path, file.content);
    // The messages are gathered first so that a failure prints every problem, not just the first.
    std::vector<std::string> problems;
    for (const PositionFileError& problem :
         CheckBoardFolder(platform::FolderResources(folder.Path())))
        problems.push_back(problem.Message());
    EXPECT_THAT(problems, ::testing::IsEmpty());
}

TEST_F(ShippedPositions, EveryCellIsOnTheBoardAndNoTwoShareAPlace) {
    EXPECT_EQ(cells.size(), 76u);
    for (std::size_t i = 0; i < cells.size(); ++i) {
        EXPECT_LT(std::abs(cells[i].x), 2.7f) << i;
        EXPECT_LT(std::abs(cells[i].y), 2.7f) << i;
        // Comparing only with earlier cells takes each pair once and never a cell with itself.
        for (std::size_t j = 0; j < i; ++j)
            EXPECT_FALSE(std::hypot(cells[i].x - cells[j].x, cells[i].y - cells[j].y) < PITCH / 2)
                << "cells " << j << " and " << i << " overlap";
    }
}

TEST_F(ShippedPositions, RoutesStartOnTheirSafeEntryAndPassAStarEightStepsOn) {
    for (int seat = 1; seat <= SEATS; ++seat) {
        const std::vector<std::int32_t>& route = routes[seat - 1];
        EXPECT_EQ(route.size(), std::size_t{ROUTE});
        // Entries lie 13 cells apart: seat 3 starts on cell 26 and meets its star on cell 34.
        EXPECT_EQ(route[0], 13 * (seat - 1)) << "seat " << seat;
        EXPECT_EQ(route[8], 13 * (seat - 1) + 8) << "seat " << seat;
        // Every safe cell lies on every route's track.
        for (int safe : rules::SAFE_CELLS)
            EXPECT_NE(std::find(route.begin(), route.begin() + TRACK_STEPS, safe),
                      route.begin() + TRACK_STEPS)
                << "seat " << seat << " never passes safe cell " << safe;
    }
}

TEST_F(ShippedPositions, PiecesStepToANeighbouringCellAndWalkClockwise) {
    for (int seat = 1; seat <= SEATS; ++seat) {
        for (int k = 1; k < ROUTE; ++k) {
            const CustomVector from = At(seat, k - 1);
            const CustomVector to = At(seat, k);
            const float step = std::hypot(to.x - from.x, to.y - from.y);
            // Straight on, or diagonally round a corner of the centre.
            EXPECT_TRUE(std::abs(step - PITCH) < 1e-4f ||
                        std::abs(step - PITCH * std::sqrt(2.0f)) < 1e-4f)
                << "seat " << seat << " step " << k << " is " << step;
            if (k < TRACK_STEPS) {
                // The cross product of the two positions about the board's centre is negative for
                // a clockwise move: from (0, 1) to (1, 0) it is 0 * 0 - 1 * 1 = -1. Steps beyond
                // the track are left out because they head for the centre and not round it.
                EXPECT_LT(from.x * to.y - from.y * to.x, 0.0f)
                    << "seat " << seat << " step " << k << " turns anticlockwise";
            }
        }
    }
}

TEST_F(ShippedPositions, TrackCellsAreSharedUnderOneIndex) {
    std::array<int, 76> visits{};
    for (int seat = 1; seat <= SEATS; ++seat) {
        const std::vector<std::int32_t>& route = routes[seat - 1];
        // A set drops duplicates, so a route that passes a cell twice comes out shorter than
        // TRACK_STEPS, and each seat adds at most one visit to a cell.
        const std::set<int> track(route.begin(), route.begin() + TRACK_STEPS);
        EXPECT_EQ(track.size(), std::size_t{TRACK_STEPS}) << "seat " << seat << " repeats a cell";
        for (int cell : track) ++visits[cell];
    }
    // 52 track cells; each is passed by every seat but the one whose entry it is behind.
    for (int cell = 0; cell < 52; ++cell) EXPECT_GE(visits[cell], SEATS - 1) << "cell " << cell;
    // The home cells of all the seats come after the track in the list, and no route may reach one
    // in its track part.
    for (int cell = 52; cell < 76; ++cell) EXPECT_EQ(visits[cell], 0) << "cell " << cell;
}

TEST_F(ShippedPositions, HomeColumnsAndFinalCellsBelongToOneSeat) {
    for (int seat = 1; seat <= SEATS; ++seat) {
        for (int k = TRACK_STEPS; k < ROUTE; ++k) {
            const int cell = routes[seat - 1][k];
            for (int other = 1; other <= SEATS; ++other)
                if (other != seat) {
                    // Counts over the other seat's whole route, track included, so a home cell
                    // slipped into a foreign track is caught too.
                    EXPECT_EQ(std::count(routes[other - 1].begin(), routes[other - 1].end(), cell),
                              0)
                        << "seat " << other << " enters cell " << cell << " of seat " << seat;
                }
        }
        // The final cell lies in the centre of the board, on the seat's side.
        const CustomVector final = At(seat, ROUTE - 1);
        // The larger of the two distances is taken, so the cell must lie in a square three pitches
        // wide around the centre.
        EXPECT_LT(std::max(std::abs(final.x), std::abs(final.y)), 1.5f * PITCH);
    }
}

TEST_F(ShippedPositions, YardsHoldFourSpotsInTheirSeatsCorner) {
    // Seats 1 to 4: bottom left, top left, top right, bottom right.
    const std::array<std::array<float, 2>, SEATS> corner{{{-1, -1}, {-1, 1}, {1, 1}, {1, -1}}};
    for (int seat = 1; seat <= SEATS; ++seat) {
        const std::vector<CustomVector>& yard = yards[seat - 1];
        EXPECT_EQ(yard.size(), 4u);
        for (const CustomVector& spot : yard) {
            for (int axis = 0; axis < 2; ++axis) {
                // Multiplying by the corner's sign makes the coordinate positive on the seat's own
                // side: for seat 2, a spot at (-2, 2) gives 2 on both axes. One pair of limits
                // then serves all four corners.
                const float along = (axis == 0 ? spot.x : spot.y) * corner[seat - 1][axis];
                EXPECT_GT(along, 1.5f * PITCH) << "seat " << seat;
                EXPECT_LT(along, 7.5f * PITCH) << "seat " << seat;
            }
            // Spots are told apart by address and not by value, so two spots at the same place are
            // still compared, and fail with a distance of 0.
            for (const CustomVector& other : yard)
                if (&other != &spot) {
                    EXPECT_GE(std::hypot(spot.x - other.x, spot.y - other.y), PITCH);
                }
        }
        // Pieces leave the yard onto the cell beside it.
        const CustomVector entry = At(seat, 0);
        // The dot product with the corner's direction is positive when the entry lies on that
        // corner's side of the centre: for seat 1 an entry at (-1, -6) gives 1 + 6 = 7.
        EXPECT_GT(entry.x * corner[seat - 1][0] + entry.y * corner[seat - 1][1], 0.0f);
    }
}

}  // namespace
}  // namespace ludo
