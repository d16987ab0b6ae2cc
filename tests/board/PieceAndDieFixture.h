#pragma once

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "board/GameDice.h"
#include "board/GamePiece.h"
#include "core/GameLogic.h"
#include "core/PositionRecords.h"
#include "core/SoundEffects.h"
#include "platform/headless/MemoryLog.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/sequence/Scheduler.h"
#include "platform/services/Random.h"
#include "platform/tween/TweenSystem.h"
#include "tests/support/RecordingSoundEffects.h"
#include "tests/support/TraditionalBoard.h"

namespace ludo::boardtest {

using RecordingEffects = testsupport::RecordingSoundEffects;

// Where a match is played: the cells, each seat's route and each seat's yard spots.
struct BoardLayout {
    MovablePositionsOnBoard cells;
    std::array<PlayerPath, 4> routes;                   // by seat - 1
    std::array<std::array<platform::Vec2, 4>, 4> yards;  // by seat - 1, then piece

    platform::Vec2 CellPoint(int globalIndex) const {
        return cells.movablePositions[static_cast<std::size_t>(globalIndex)].Position();
    }
};

// The traditional test board, with yard spots off to its side.
struct SmallBoard : BoardLayout {
    static constexpr int TRACK = testsupport::TRACK_CELLS;

    SmallBoard() {
        testsupport::BuildTraditionalBoard(cells, routes, 0.2f);
        for (int seat = 0; seat < 4; ++seat)
            for (int i = 0; i < 4; ++i)
                yards[seat][i] = {-1.0f - 0.4f * static_cast<float>(i),
                                  -1.0f - static_cast<float>(seat)};
    }
};

// A scene with the rules engine, a piece template and dice built the way the game's scene
// builds them, and a frame loop on a manual clock.
class PieceAndDieFixture : public ::testing::Test {
protected:
    static constexpr double FRAME = 1.0 / 60.0;

    PieceAndDieFixture() {
        board = scene.Create("Board");
        pieceTemplate = MakePieceTemplate();
        for (int face = 1; face <= 6; ++face)
            faces[face - 1] = scene.LoadSprite("dice/face" + std::to_string(face));
        blankFace = scene.LoadSprite("dice/blank");
    }

    // Root "Piece" carries the GamePiece and a circular click area; child "Scale" holds the
    // "Shadow", "Color" and hidden "PlusSign" images on "PlayerNormal".
    platform::ObjectRef MakePieceTemplate() {
        platform::ObjectRef root = scene.Create("Piece");
        root->localPosition = {-10.0f, -10.0f, 0.0f};  // off the board, out of the way of clicks
        root->clickArea.emplace().radius = 0.08f;
        platform::ObjectRef scale = scene.Create("Scale", root);
        platform::ObjectRef shadow = MakeSpriteObject("Shadow", scale, "pieces/shadow");
        platform::ObjectRef color = MakeSpriteObject("Color", scale, "pieces/template");
        platform::ObjectRef plus = MakeSpriteObject("PlusSign", scale, "pieces/plus");
        plus->SetActive(false);

        GamePiece& piece = root->AddComponent<GamePiece>(tweens);
        piece.transformToMove = root;
        piece.transformToScale = scale;
        piece.pieceColorRenderer = color;
        piece.pieceShadowRenderer = shadow;
        piece.piecePlusSignRenderer = plus;
        piece.piecePlusSign = plus;
        piece.pieceCollider = root;
        return root;
    }

    // Root carries the GameDice and a square click area; children "Image" and "Icon".
    platform::ObjectRef MakeDie(std::string name, platform::Vec3 at) {
        platform::ObjectRef root = scene.Create(std::move(name));
        root->localPosition = at;
        platform::ClickArea& area = root->clickArea.emplace();
        area.shape = platform::ClickArea::Shape::Polygon;
        area.points = {{-0.3f, -0.3f}, {0.3f, -0.3f}, {0.3f, 0.3f}, {-0.3f, 0.3f}};
        platform::ObjectRef image = MakeSpriteObject("Image", root, "dice/blank");
        platform::ObjectRef icon = MakeSpriteObject("Icon", root, "dice/icon");
        icon->localScale = {0.6f, 0.6f};
        root->SetActive(false);

        GameDice& die = root->AddComponent<GameDice>(tweens);
        die.diceImage = image;
        die.superKingIcon = icon;
        die.diceFace = faces;
        die.zeroFace = blankFace;
        die.diceCollider = root;
        die.normalColor = NORMAL;
        die.hiddenColor = HIDDEN;
        return root;
    }

    static GamePiece& PieceOn(platform::ObjectRef object) {
        return *object->GetComponent<GamePiece>();
    }
    static GameDice& DieOn(platform::ObjectRef object) {
        return *object->GetComponent<GameDice>();
    }

    // What board setup does for one match: a die per seat in use, four copies of the template
    // per player in their yards, then the engine takes over.
    void StartMatch(int players, GameType type) {
        std::vector<std::array<Piece*, 4>> pieces;
        std::vector<PlayerPath> routes;
        std::vector<Die*> dice;
        for (int p = 0; p < players; ++p) {
            const int seat = players == 2 ? 2 * p + 1 : p + 1;
            seats.push_back(seat);
            const platform::Vec3 diePlace{-2.0f, 3.0f * static_cast<float>(seat), 0.0f};
            platform::ObjectRef dieObject = MakeDie("Dice" + std::to_string(seat), diePlace);
            GameDice& die = DieOn(dieObject);
            die.InitializeScaleAndRotation();
            die.SetDiceProperties(p, &logic, &effects);
            gameDice.push_back(&die);
            dice.push_back(&die);

            std::array<Piece*, 4> own{};
            std::array<GamePiece*, 4> ownPieces{};
            for (int i = 0; i < 4; ++i) {
                platform::ObjectRef copy = scene.Copy(pieceTemplate, board);
                GamePiece& piece = PieceOn(copy);
                piece.SetPieceProperties(colors[static_cast<std::size_t>(p)],
                                         layout.yards[seat - 1][i], &logic, p, i);
                copy->SetName("Piece" + std::to_string(p) + std::to_string(i));
                own[i] = &piece;
                ownPieces[i] = &piece;
            }
            pieces.push_back(own);
            gamePieces.push_back(ownPieces);
            routes.push_back(layout.routes[seat - 1]);
        }
        const PlayerCount count = static_cast<PlayerCount>(players);
        logic.SetupGameData(pieces, PlayerColor::Red, type, count, layout.cells, routes, dice,
                            GameTheme::Bright);
    }

    // Puts a piece of the match on its route at `localIndex`, as if it had walked there.
    void PlaceOnRoute(GamePiece& piece, int localIndex) {
        const int cell = logic.LocalIndexToGlobalIndex(piece.playerID, localIndex);
        piece.currentIndex = localIndex;
        piece.currentGlobalIndex = cell;
        const platform::Vec2 point = layout.CellPoint(cell);
        piece.transformToMove->localPosition = {point.x, point.y, 0.0f};
    }

    // Frames of 1/60 s: due sequences resume, then tweens advance.
    void RunFrames(double seconds) {
        const int frames = static_cast<int>(seconds / FRAME + 0.5);
        for (int i = 0; i < frames; ++i) {
            scheduler.Advance(FRAME);
            tweens.Update(static_cast<float>(FRAME));
        }
    }

    static constexpr platform::Color NORMAL{1.0f, 1.0f, 1.0f, 1.0f};
    static constexpr platform::Color HIDDEN{0.5f, 0.5f, 0.5f, 0.4f};

    platform::Scheduler scheduler;
    platform::TweenSystem tweens;
    platform::SeededRandom random{20240601};
    platform::MemoryLog log;
    platform::Scene scene;
    GameLogic logic{scheduler, tweens, random, log};
    RecordingEffects effects;
    BoardLayout layout = SmallBoard();

    platform::ObjectRef board;
    platform::ObjectRef pieceTemplate;
    std::array<const platform::Sprite*, 6> faces{};
    const platform::Sprite* blankFace = nullptr;
    std::array<const platform::Sprite*, 4> colors{
        scene.LoadSprite("pieces/red"), scene.LoadSprite("pieces/green"),
        scene.LoadSprite("pieces/yellow"), scene.LoadSprite("pieces/blue")};

    // Filled by StartMatch, by player index.
    std::vector<int> seats;
    std::vector<GameDice*> gameDice;
    std::vector<std::array<GamePiece*, 4>> gamePieces;

private:
    platform::ObjectRef MakeSpriteObject(std::string name, platform::ObjectRef parent,
                                         std::string_view path) {
        platform::ObjectRef object = scene.Create(std::move(name), parent);
        platform::SpriteRenderer& renderer = object->sprite.emplace();
        renderer.sprite = scene.LoadSprite(path);
        renderer.sortingLayer = "PlayerNormal";
        return object;
    }
};

}  // namespace ludo::boardtest
