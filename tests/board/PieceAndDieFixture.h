#pragma once

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "board/BoardData.h"
#include "board/BoardShape.h"
#include "board/DieObject.h"
#include "board/GameDice.h"
#include "board/GamePiece.h"
#include "board/MatchPieces.h"
#include "board/PieceTemplate.h"
#include "board/Seats.h"
#include "core/GameLogic.h"
#include "core/PositionRecords.h"
#include "core/rules/MatchRecord.h"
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

// Where a match is played: the records of a four-player board, which list every seat's yard
// and route, seat 1 first.
using BoardLayout = BoardData;

// The traditional test board at the game's cell pitch, so the shipped piece template's click
// areas stay inside their cells, with yard spots off to its side.
inline BoardLayout SmallBoard() {
    BoardLayout board;
    board.playerCount = 4;
    std::array<PlayerPath, 4> routes;
    testsupport::BuildTraditionalBoard(board.cells, routes, static_cast<float>(CELL_PITCH));
    board.routes.assign(routes.begin(), routes.end());
    for (int seat = 0; seat < 4; ++seat) {
        std::vector<platform::Vec2>& yard = board.yards.emplace_back();
        for (int i = 0; i < 4; ++i)
            yard.push_back(
                {-1.0f - 0.4f * static_cast<float>(i), -1.0f - static_cast<float>(seat)});
    }
    return board;
}

// A scene with the rules engine, the game's own piece template and dice, and a frame loop on
// a manual clock.
class PieceAndDieFixture : public ::testing::Test {
protected:
    static constexpr double FRAME = 1.0 / 60.0;

    explicit PieceAndDieFixture(platform::TweenMode tweenMode = platform::TweenMode::Animated)
        : tweens(tweenMode) {
        board = scene.Create("Board");
        // As in the game's scene: the template waits, out of reach of clicks, in an inactive
        // holder.
        templates = scene.Create("Templates");
        templates->SetActive(false);
        pieceTemplate = BuildPieceTemplate(scene, tweens, templates);
        for (int face = 1; face <= 6; ++face)
            faces[face - 1] = scene.LoadSprite("dice/face" + std::to_string(face));
        blankFace = scene.LoadSprite("dice/blank");
    }

    // One of the game's dice, top level at `at`.
    platform::ObjectRef MakeDie(std::string name, platform::Vec3 at) {
        return BuildDie(scene, tweens, {}, std::move(name), at);
    }

    static GamePiece& PieceOn(platform::ObjectRef object) {
        return *object->GetComponent<GamePiece>();
    }
    static GameDice& DieOn(platform::ObjectRef object) {
        return *object->GetComponent<GameDice>();
    }

    platform::Vec2 CellPoint(int globalIndex) const {
        return layout.cells.movablePositions[static_cast<std::size_t>(globalIndex)].Position();
    }

    // What board setup does for one match: a die per seat in use and the players' pieces set
    // out in their yards, then the engine takes over.
    void StartMatch(int players, GameType type) {
        std::vector<std::vector<platform::Vec2>> yards;
        std::vector<PlayerPath> routes;
        for (int p = 0; p < players; ++p) {
            const int seat = SeatOfPlayer(p, players);
            seats.push_back(seat);
            const platform::Vec3 diePlace{-2.0f, 3.0f * static_cast<float>(seat), 0.0f};
            GameDice& die = DieOn(MakeDie("Dice" + std::to_string(seat), diePlace));
            die.InitializeScaleAndRotation();
            gameDice.push_back(&die);
            yards.push_back(layout.yards[seat - 1]);
            routes.push_back(layout.routes[seat - 1]);
        }
        matchPieces.Make(scene, pieceTemplate, board, players);
        matchPieces.SetOut(gameDice, colors, yards, &logic, &effects);
        for (const std::array<Piece*, 4>& own : matchPieces.Pieces()) {
            std::array<GamePiece*, 4>& ownPieces = gamePieces.emplace_back();
            for (int i = 0; i < 4; ++i) ownPieces[i] = static_cast<GamePiece*>(own[i]);
        }
        const PlayerCount count = static_cast<PlayerCount>(players);
        logic.SetupGameData(matchPieces.Pieces(), PlayerColor::Red, type, count, layout.cells,
                            routes, matchPieces.Dice(), GameTheme::Bright);
    }

    // Puts a piece of the match on its route at `localIndex`, as if it had walked there.
    void PlaceOnRoute(GamePiece& piece, int localIndex) {
        rules::MatchRecord match = logic.Record();
        match.pieces[piece.playerID][piece.pieceID] = localIndex;
        logic.PlaceMatch(match);
    }

    // Frames of 1/60 s: due sequences resume, then tweens advance.
    void RunFrames(double seconds) {
        const int frames = static_cast<int>(seconds / FRAME + 0.5);
        for (int i = 0; i < frames; ++i) {
            scheduler.Advance(FRAME);
            tweens.Update(static_cast<float>(FRAME));
        }
    }

    platform::Scheduler scheduler;
    platform::TweenSystem tweens;
    platform::SeededRandom random{20240601};
    platform::MemoryLog log;
    platform::Scene scene;
    GameLogic logic{scheduler, tweens, random, log};
    RecordingEffects effects;
    BoardLayout layout = SmallBoard();

    platform::ObjectRef board;
    platform::ObjectRef templates;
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
    MatchPieces matchPieces;
};

}  // namespace ludo::boardtest
