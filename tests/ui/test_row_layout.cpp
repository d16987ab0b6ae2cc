#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ui/screens/RowLayout.h"

namespace ludo {
namespace {

using ::testing::ElementsAre;

TEST(RowCentres, StackTheRowsDownFromTheTopWithTheirGaps) {
    EXPECT_THAT(RowCentres(2.0f, {{1.0f, 0.0f}, {0.5f, 0.25f}, {2.0f, 0.5f}}),
                ElementsAre(1.5f, 0.5f, -1.25f));
}

// Sums of binary fractions stand a hair off the decimal they make (2.35 - 0.32 - 0.36 - 0.32
// - 0.8 - 0.15 - 0.35 is 0.0499999 in floats and in doubles); a screen laid out in decimals
// stands on them.
TEST(RowCentres, LandOnTheDecimalsTheSizesAddUpTo) {
    EXPECT_THAT(RowCentres(2.35f, {{0.36f, 0.32f}, {0.8f, 0.32f}, {0.7f, 0.15f}, {0.8f, 0.15f}}),
                ElementsAre(1.85f, 0.95f, 0.05f, -0.85f));
    EXPECT_THAT(RowCentres(2.9f, {{1.0f, 0.5f}, {1.0f, 0.17f}, {1.0f, 0.17f}, {1.0f, 0.17f}}),
                ElementsAre(1.9f, 0.73f, -0.44f, -1.61f));
}

}  // namespace
}  // namespace ludo
