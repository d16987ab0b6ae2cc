#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "core/DrawLayer.h"
#include "tests/core/MatchFixture.h"

namespace ludo::coretest {
namespace {

// A name of no layer fails where it is turned into a layer, naming it, and nothing takes it.
void ExpectRefused(const std::function<void()>& give, const std::string& name) {
    try {
        give();
        ADD_FAILURE() << "\"" << name << "\" was taken";
    } catch (const std::invalid_argument& error) {
        EXPECT_EQ(error.what(), "no draw layer is named \"" + name + "\"");
    }
}

TEST(DrawLayers, ANameOfNoLayerIsRefusedWithALineThatNamesIt) {
    for (const std::string name : {"", "Default", "player1", "Player10", "Moving ", "Walking"})
        ExpectRefused([&name] { LayerName{name}; }, name);
}

using RulesLayers = MatchFixture;

TEST_F(RulesLayers, TheRulesNamesOfThePiecesLayersAreTheirLayersAndAWrongOneIsRefusedAtOnce) {
    EXPECT_EQ(static_cast<DrawLayer>(logic.normalPieceSortingLayerName), DrawLayer::PlayerNormal);
    EXPECT_EQ(static_cast<DrawLayer>(logic.scaledPieceSortingLayerNames[8]), DrawLayer::Player9);
    EXPECT_EQ(logic.highlightedSortingLayerName.Name(), "Highlighted");
    ExpectRefused([this] { logic.movingPieceSortingLayerName = "Walking"; }, "Walking");
    EXPECT_EQ(logic.movingPieceSortingLayerName.Name(), "Moving") << "kept as it was";

    // A piece the rules walk goes on the layer its name gives.
    logic.movingPieceSortingLayerName = "Highlighted";
    StartMatch(2);
    PutAt(0, 0, 3);
    MoveBy(0, 0, 2);
    EXPECT_EQ(PieceOf(0, 0).layer, "Highlighted");
}

}  // namespace
}  // namespace ludo::coretest
