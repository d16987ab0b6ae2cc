#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <set>
#include <string>
#include <variant>

#include "board/PositionFiles.h"
#include "tests/tools/ShippedFile.h"
#include "tools/GeneratedFiles.h"

namespace ludo {
namespace {

constexpr int SEATS = 4;
constexpr int ROUTE = 57;
constexpr int TRACK_STEPS = 51;  // local indices 0 to 50 lie on the shared track
constexpr float PITCH = 0.36f;
const std::set<int> SAFE_CELLS{0, 8, 13, 21, 26, 34, 39, 47};

template <class Record, class Parser>
Record ReadShipped(const std::string& name, Parser parse) {
    const std::string file = "PositionsData/" + name;
    const std::optional<std::string> text = ReadShippedFile("data/" + file + ".json");
    if (!text) {
        ADD_FAILURE() << file << ": file not found";
        return {};
    }
    PositionFileResult<Record> result = parse(*text, file);
    if (const auto* error = std::get_if<PositionFileError>(&result)) {
        ADD_FAILURE() << error->Message();
        return {};
    }
    return std::get<Record>(std::move(result));
}

// The nine shipped files, read as the game reads them.
class ShippedPositions : public ::testing::Test {
protected:
    void SetUp() override {
        cells = ReadShipped<MovablePositionsOnBoard>("MovableBoardPositions", ParseMovablePositions)
                    .movablePositions;
        for (int seat = 1; seat <= SEATS; ++seat) {
            yards[seat - 1] =
                ReadShipped<HomePositionsOnBoard>(YardFileName(seat), ParseHomePositions)
                    .homePositions;
            routes[seat - 1] =
                ReadShipped<PlayerPath>(std::to_string(seat), ParsePlayerPath).movablePositionIndex;
        }
        ASSERT_FALSE(HasFailure());
        for (int seat = 1; seat <= SEATS; ++seat) {
            const PlayerPath route{routes[seat - 1]};
            const auto error = CheckRouteAgainstCells(route, cells.size(),
                                                      "PositionsData/" + std::to_string(seat));
            ASSERT_FALSE(error) << error->Message();
        }
    }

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
            ReadShippedFile("data/PositionsData/" + file.path);
        ASSERT_TRUE(shipped) << file.path << " is missing; run ludo-board-gen";
        EXPECT_EQ(*shipped, file.content) << file.path << " differs; run ludo-board-gen";
    }
}

TEST_F(ShippedPositions, EveryCellIsOnTheBoardAndNoTwoShareAPlace) {
    EXPECT_EQ(cells.size(), 76u);
    for (std::size_t i = 0; i < cells.size(); ++i) {
        EXPECT_LT(std::abs(cells[i].x), 2.7f) << i;
        EXPECT_LT(std::abs(cells[i].y), 2.7f) << i;
        for (std::size_t j = 0; j < i; ++j)
            EXPECT_FALSE(std::hypot(cells[i].x - cells[j].x, cells[i].y - cells[j].y) < PITCH / 2)
                << "cells " << j << " and " << i << " overlap";
    }
}

TEST_F(ShippedPositions, RoutesStartOnTheirSafeEntryAndPassAStarEightStepsOn) {
    for (int seat = 1; seat <= SEATS; ++seat) {
        const std::vector<std::int32_t>& route = routes[seat - 1];
        EXPECT_EQ(route.size(), std::size_t{ROUTE});
        EXPECT_EQ(route[0], 13 * (seat - 1)) << "seat " << seat;
        EXPECT_EQ(route[8], 13 * (seat - 1) + 8) << "seat " << seat;
        // Every safe cell lies on every route's track.
        for (int safe : SAFE_CELLS)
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
        const std::set<int> track(route.begin(), route.begin() + TRACK_STEPS);
        EXPECT_EQ(track.size(), std::size_t{TRACK_STEPS}) << "seat " << seat << " repeats a cell";
        for (int cell : track) ++visits[cell];
    }
    // 52 track cells; each is passed by every seat but the one whose entry it is behind.
    for (int cell = 0; cell < 52; ++cell) EXPECT_GE(visits[cell], SEATS - 1) << "cell " << cell;
    for (int cell = 52; cell < 76; ++cell) EXPECT_EQ(visits[cell], 0) << "cell " << cell;
}

TEST_F(ShippedPositions, HomeColumnsAndFinalCellsBelongToOneSeat) {
    for (int seat = 1; seat <= SEATS; ++seat) {
        for (int k = TRACK_STEPS; k < ROUTE; ++k) {
            const int cell = routes[seat - 1][k];
            for (int other = 1; other <= SEATS; ++other)
                if (other != seat) {
                    EXPECT_EQ(std::count(routes[other - 1].begin(), routes[other - 1].end(), cell),
                              0)
                        << "seat " << other << " enters cell " << cell << " of seat " << seat;
                }
        }
        // The final cell lies in the centre of the board, on the seat's side.
        const CustomVector final = At(seat, ROUTE - 1);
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
                const float along = (axis == 0 ? spot.x : spot.y) * corner[seat - 1][axis];
                EXPECT_GT(along, 1.5f * PITCH) << "seat " << seat;
                EXPECT_LT(along, 7.5f * PITCH) << "seat " << seat;
            }
            for (const CustomVector& other : yard)
                if (&other != &spot) {
                    EXPECT_GE(std::hypot(spot.x - other.x, spot.y - other.y), PITCH);
                }
        }
        // Pieces leave the yard onto the cell beside it.
        const CustomVector entry = At(seat, 0);
        EXPECT_GT(entry.x * corner[seat - 1][0] + entry.y * corner[seat - 1][1], 0.0f);
    }
}

}  // namespace
}  // namespace ludo
