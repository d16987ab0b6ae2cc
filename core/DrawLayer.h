#pragma once

#include <cstdint>
#include <string_view>

#include "core/GameWords.h"

namespace ludo {

// Every draw layer of the game's and the authoring scene's objects, back to front: a layer's
// value is its place in the draw order (platform::SortingLayer). Of two renderers on one layer,
// the one with the higher order in layer draws over the other.
enum class DrawLayer : std::uint8_t {
    Board,
    Grid,     // the authoring scene's numbered cells
    Markers,  // the authoring scene's yard markers
    Dice,
    PlayerNormal,  // the pieces' layers: the rules name them (GameLogic)
    Player1,
    Player2,
    Player3,
    Player4,
    Player5,
    Player6,
    Player7,
    Player8,
    Player9,
    Moving,
    Highlighted,
    Badges,
    UI,
    Ads,
};

// The layers' names: the rules' names of the pieces' layers, and the headless state line's
// "layer".
inline constexpr WordTable<DrawLayer, 19> LAYER_WORDS{"layer",
                                                      {{{DrawLayer::Board, "Board"},
                                                        {DrawLayer::Grid, "Grid"},
                                                        {DrawLayer::Markers, "Markers"},
                                                        {DrawLayer::Dice, "Dice"},
                                                        {DrawLayer::PlayerNormal, "PlayerNormal"},
                                                        {DrawLayer::Player1, "Player1"},
                                                        {DrawLayer::Player2, "Player2"},
                                                        {DrawLayer::Player3, "Player3"},
                                                        {DrawLayer::Player4, "Player4"},
                                                        {DrawLayer::Player5, "Player5"},
                                                        {DrawLayer::Player6, "Player6"},
                                                        {DrawLayer::Player7, "Player7"},
                                                        {DrawLayer::Player8, "Player8"},
                                                        {DrawLayer::Player9, "Player9"},
                                                        {DrawLayer::Moving, "Moving"},
                                                        {DrawLayer::Highlighted, "Highlighted"},
                                                        {DrawLayer::Badges, "Badges"},
                                                        {DrawLayer::UI, "UI"},
                                                        {DrawLayer::Ads, "Ads"}}}};
static_assert(InNumberOrder(LAYER_WORDS) && LAYER_WORDS.entries[0].value == DrawLayer{},
              "every layer once, in its draw order");

// A draw layer given by its name, as the rules name the layers of their pieces. The name is
// turned into its layer where it is given: a name of no layer throws std::invalid_argument
// that names it, so no object is ever put on a layer nobody drew.
class LayerName {
public:
    LayerName(DrawLayer layer) : layer_(layer) {}  // NOLINT: a layer is its own name
    LayerName(std::string_view name);              // NOLINT: as the rules write them
    LayerName(const char* name) : LayerName(std::string_view(name)) {}  // NOLINT

    operator DrawLayer() const { return layer_; }  // NOLINT: used where its layer is
    std::string_view Name() const { return LAYER_WORDS.WordOf(layer_); }

private:
    DrawLayer layer_;
};

}  // namespace ludo
