/*
 * Checks the shipped pictures against the generator's output and the boards against the position
 * data. The first tests compare each generated file with its shipped copy, then rasterise every
 * SVG to show that it loads and is not blank. The parameterised tests run once per board picture:
 * SetUp rasterises it, works out its style and takes the cells of the four-player board, and the
 * tests turn board coordinates into pixels and compare the colours there. A piece placed by the
 * position files therefore lands on the cell the player sees.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "board/BoardData.h"
#include "board/BoardShape.h"
#include "core/rules/BoardCells.h"
#include "tests/support/ShippedData.h"
#include "tests/tools/RasterisedPicture.h"
#include "tools/BoardArt.h"
#include "tools/GeneratedFiles.h"

namespace ludo {
namespace {

// Board coordinates have their origin in the middle, so both axes run from -HALF_BOARD to
// HALF_BOARD.
constexpr auto HALF_BOARD = static_cast<float>(BOARD_SIZE / 2.0);

TEST(ShippedArt, IsWhatTheGeneratorDraws) {
    for (const GeneratedFile& file : GenerateArtFiles()) {
        const std::optional<std::string> shipped =
            testsupport::ReadShippedFile("assets/" + file.path);
        // A missing file ends the test here, because the next line reads the optional's value; a
        // file that merely differs lets the loop go on to the others.
        ASSERT_TRUE(shipped) << file.path << " is missing; run ludo-board-gen";
        EXPECT_EQ(*shipped, file.content) << file.path << " differs; run ludo-board-gen";
    }
}

TEST(ShippedArt, EveryPictureRasterisesWithinTheRasterisersLimits) {
    for (const GeneratedFile& file : GenerateArtFiles()) {
        if (!file.path.ends_with(".svg")) continue;
        // These are searched for as plain text in the whole file, so even an id or a comment
        // containing one of them fails.
        for (const char* unsupported : {"<text", "<use", "filter", "<image", "href"})
            EXPECT_EQ(file.content.find(unsupported), std::string::npos) << file.path;
        const Surface picture = Rasterise("assets/" + file.path, 64, 64);
        ASSERT_TRUE(picture) << file.path << ": " << IMG_GetError();
        // The longer side fills the box; the picture keeps its own aspect.
        EXPECT_NEAR(std::max(picture->w, picture->h), 64, 1) << file.path;
        int drawn = 0;
        for (int y = 0; y < picture->h; ++y)
            for (int x = 0; x < picture->w; ++x) drawn += At(*picture, x, y).a > 0;
        // At least a twentieth of the pixels must not be fully transparent: a 64 x 64 picture has
        // 4096, and 4096 / 20 is 204, so 205 are needed.
        EXPECT_GT(drawn, picture->w * picture->h / 20) << file.path << " is all but empty";
    }
}

// One case of the parameterised tests: a path below assets, the theme it is drawn in and the index
// of the colour shown at seat 1.
struct BoardPicture {
    std::string path;
    GameTheme theme;
    int userColor;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// BoardPicture; it makes failures name the picture.
void PrintTo(const BoardPicture& picture, std::ostream* out) { *out << picture.path; }

class BoardPictures : public ::testing::TestWithParam<BoardPicture> {
protected:
    static constexpr int PIXELS = 540;

    // A failed ASSERT in here keeps the test body from running, so the tests may use the picture
    // and index the cells up to 75 without checking again.
    void SetUp() override {
        picture = Rasterise("assets/" + GetParam().path, PIXELS, PIXELS);
        ASSERT_TRUE(picture) << IMG_GetError();
        style = MakeBoardStyle(GetParam().theme, static_cast<PlayerColor>(GetParam().userColor));
        cells = testsupport::ShippedBoard(4).cells.movablePositions;
        ASSERT_EQ(cells.size(), 76u);
    }

    // Seat k + 1 shows colour (c + k) mod 4 of the theme, the user's colour at seat 1.
    Rgb SeatColor(int seat) const {
        // With user colour 2, seat 1 takes index 2 and seat 3 takes (2 + 3 - 1) % 4 = 0.
        return PaletteOf(GetParam().theme).seats[(GetParam().userColor + seat - 1) % 4];
    }

    // The point and the pixels a little around it all show `color`.
    void ExpectColorAround(CustomVector point, Rgb color, const std::string& what) const {
        // Scales -HALF_BOARD..HALF_BOARD to 0..540, so x = 0 falls on pixel 270. The y below is
        // subtracted the other way round because picture rows count downwards while board y grows
        // upwards.
        const int px =
            static_cast<int>(std::lround((point.x + HALF_BOARD) / (2 * HALF_BOARD) * PIXELS));
        const int py =
            static_cast<int>(std::lround((HALF_BOARD - point.y) / (2 * HALF_BOARD) * PIXELS));
        // A block of 5 x 5 pixels. At checks no bounds, so the point must lie at least that far
        // inside the picture.
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx) {
                const Pixel pixel = At(*picture, px + dx, py + dy);
                if (!Near(pixel, color)) {
                    ADD_FAILURE() << GetParam().path << ": " << what << " at (" << point.x << ", "
                                  << point.y << ") shows " << Describe(pixel) << ", expected "
                                  << Hex(color);
                    // One wrong pixel is enough; going on could report the same point 25 times.
                    return;
                }
            }
    }

    // A unique_ptr whose deleter is a function pointer has no default constructor, so the empty
    // surface is spelled out until SetUp fills it.
    Surface picture{nullptr, SDL_FreeSurface};
    BoardStyle style;
    std::vector<CustomVector> cells;
};

TEST_P(BoardPictures, EveryCellOfThePositionFileIsDrawnWhereItLies) {
    for (int cell = 0; cell < 52; ++cell) {
        // The track repeats every 13 cells, one stretch for each seat: cell 21 is step 8 of the
        // second stretch, a star.
        const int step = cell % 13;
        // The cell two steps before an entry is the last before that seat's home column.
        const bool beforeHome = (cell + 2) % 13 == 0;
        if (step == 0)
            ExpectColorAround(cells[cell], style.inks[cell / 13],
                              "the star of entry cell " + std::to_string(cell));
        else if (step == 8)
            ExpectColorAround(cells[cell], style.star, "star cell " + std::to_string(cell));
        else if (beforeHome)
            ExpectColorAround(cells[cell], style.inks[(cell + 2) % 52 / 13],
                              "arrow into the home column on cell " + std::to_string(cell));
        else
            ExpectColorAround(cells[cell], style.tile, "track cell " + std::to_string(cell));
    }
    // Home columns, five cells a seat with its mark on each, then its final cell on its
    // triangle in the tint of its colour.
    for (int cell = 52; cell < 76; ++cell) {
        // Six cells a seat: 52 to 57 are seat 1's, with 57, where the remainder is 5, as its final
        // cell.
        const int seat = (cell - 52) / 6;
        if ((cell - 52) % 6 < 5)
            ExpectColorAround(cells[cell], style.inks[seat],
                              "the mark on home cell " + std::to_string(cell));
        else
            ExpectColorAround(cells[cell], style.pathColors[seat],
                              "final cell " + std::to_string(cell));
    }
}

TEST_P(BoardPictures, EveryYardSpotIsDrawnInItsSeatsYard) {
    // Four players sit at the four seats in order.
    const BoardData& board = testsupport::ShippedBoard(4);
    for (int seat = 1; seat <= rules::SEATS; ++seat) {
        std::vector<CustomVector> spots;
        for (platform::Vec2 spot : board.yards[seat - 1]) spots.emplace_back(spot);
        ASSERT_EQ(spots.size(), 4u);
        CustomVector centre;
        for (const CustomVector& spot : spots) {
            ExpectColorAround(spot, style.spotColors[seat - 1],
                              "yard spot of seat " + std::to_string(seat));
            // Adds a quarter of each spot, so after four spots this is their average.
            centre = {centre.x + spot.x / 4, centre.y + spot.y / 4};
        }
        // The seat's mark in the middle, and the yard around the spots in the seat's colour.
        ExpectColorAround(centre, style.inks[seat - 1], "mark of seat " + std::to_string(seat));
        // The two points, 0.9 above and 0.9 left of the middle, have to miss the mark and the
        // spots yet stay inside the yard; a change to the yard's layout may need other offsets.
        ExpectColorAround({centre.x, centre.y + 0.9f}, SeatColor(seat),
                          "yard of seat " + std::to_string(seat));
        ExpectColorAround({centre.x - 0.9f, centre.y}, SeatColor(seat),
                          "yard of seat " + std::to_string(seat));
    }
}

TEST_P(BoardPictures, TheRimShowsTheThemesBackground) {
    // The middle of the top row of pixels, the picture's outermost edge.
    const Pixel rim = At(*picture, PIXELS / 2, 0);
    const double lightness = Lightness(rim.r, rim.g, rim.b);
    if (GetParam().theme == GameTheme::Dark)
        EXPECT_LT(lightness, 0.2) << Describe(rim);
    else
        EXPECT_GT(lightness, 0.75) << Describe(rim);
}

INSTANTIATE_TEST_SUITE_P(
    , BoardPictures,
    ::testing::Values(BoardPicture{"board/board_red.svg", GameTheme::Bright, 0},
                      BoardPicture{"board/board_green.svg", GameTheme::Bright, 1},
                      BoardPicture{"board/board_yellow.svg", GameTheme::Bright, 2},
                      BoardPicture{"board/board_blue.svg", GameTheme::Bright, 3},
                      BoardPicture{"board/board_bright.svg", GameTheme::Bright, 0},
                      BoardPicture{"board/board_dark.svg", GameTheme::Dark, 0}),
    [](const ::testing::TestParamInfo<BoardPicture>& info) {
        // Cuts "board/board_red.svg" to "red". GoogleTest wants these names unique and made of
        // letters, digits and underscores, so the slash and the dot must go.
        std::string name = info.param.path.substr(info.param.path.find('_') + 1);
        return name.substr(0, name.find('.'));
    });

}  // namespace
}  // namespace ludo
