#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "board/BoardData.h"
#include "board/GameDice.h"
#include "board/MatchPieces.h"
#include "core/GameLogic.h"
#include "core/GameTypes.h"
#include "core/Piece.h"
#include "core/PositionRecords.h"
#include "core/SoundEffects.h"
#include "core/rules/MatchRecord.h"
#include "platform/scene/Component.h"
#include "platform/scene/Math.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/Sprite.h"
#include "platform/services/Log.h"
#include "platform/services/Resources.h"

namespace ludo {

// Turns the user's four selections into a ready match on the board-setup object (the origin
// of board units and the parent of every piece), and takes the board down again.
//
// A match whose position files cannot be read is not started: nothing of it is left, every
// die is hidden, the reason goes to the log and SetupGameBoard returns false with LastError()
// naming the file. A board that departs from the traditional one (CheckBoardFolder) is played
// all the same; the first setup of the component logs each problem once.
class GameBoardSetup final : public platform::Component {
public:
    GameBoardSetup(platform::Resources& resources, platform::Log& log)
        : resources_(resources), log_(log) {}

    // Scene data.
    GameLogic* GameLogicRef = nullptr;
    SoundEffects* AudioFXRef = nullptr;
    platform::ObjectRef pieceTemplate;
    platform::ObjectRef boardTransform;        // has a sprite renderer: the board picture
    std::array<GameDice*, 4> gameDice{};       // die k belongs to seat k + 1
    std::array<const platform::Sprite*, 4> themeBrightPieceColorSprites{};
    const platform::Sprite* themeBrightBoardSprite = nullptr;
    std::array<const platform::Sprite*, 4> themeBrightBoardSpriteArrayRef{};
    std::array<const platform::Sprite*, 4> themeGooglePieceColorSprites{};
    const platform::Sprite* themeGoogletBoardSprite = nullptr;

    bool SetupGameBoard(PlayerColor _playerColor, GameType _gameType, PlayerCount _playerCount,
                        GameTheme _gameTheme);
    // The same for a saved match taken up: the match is restored from `saved`
    // (GameLogic::RestoreGameData, which stands every piece where it has it) instead of starting.
    // Also fails when the save's players are not `_playerCount`.
    bool SetupGameBoard(PlayerColor _playerColor, GameType _gameType, PlayerCount _playerCount,
                        GameTheme _gameTheme, const rules::MatchRecord& saved);
    void ClearGameBoard();
    // How far from its centre a tap still reaches a piece, in board units: the template's and
    // every piece's click area. The screen decides it (a finger's size on it).
    void SetPieceTapReach(float radius);

    // Why the last SetupGameBoard failed; empty after a success.
    const std::string& LastError() const { return lastError_; }

    const std::vector<std::vector<platform::Vec2>>& CurrentPlayerHomePositions() const {
        return currentPlayerHomePositions;
    }
    const std::vector<std::array<Piece*, 4>>& CurrentPlayerPieces() const {
        return currentPlayerPieces.Pieces();
    }
    const std::vector<GameDice*>& CurrentGameDice() const { return currentGameDice; }

    std::unique_ptr<platform::Component> Clone(const platform::RefMap& map) const override;

private:
    void InitializeGameDice();
    void InitializeGameTheme();
    bool PieceColorSetup();
    void DisableAllDice();
    bool ApplyUserSelection();
    void PrepareGameBoard(const MovablePositionsOnBoard& cells);
    // Writes what departs from the traditional board to the log, on the first setup only.
    void LogBoardProblems();

    // Leaves nothing of a match that cannot start, and says why.
    bool Fail(std::string message);

    platform::Resources& resources_;
    platform::Log& log_;

    // The match being set up.
    PlayerColor currentUserColor = PlayerColor::Red;
    GameType currentGameType = GameType::Local;
    PlayerCount currentPlayerCount = PlayerCount::Four;
    GameTheme currentGameTheme = GameTheme::Bright;
    std::vector<std::vector<platform::Vec2>> currentPlayerHomePositions;
    MatchPieces currentPlayerPieces;
    std::vector<PlayerPath> playerPath;
    std::vector<GameDice*> currentGameDice;
    std::array<const platform::Sprite*, 4> currentPieceColorSprites{};

public:
    // The colour of player k, as a PlayerColor value; read by the game-over screen.
    std::array<int, 4> pieceColorSpritesIndex{0, 1, 2, 3};

private:
    int CURRENT_PLAYER_COUNT = 0;
    // The saved match being taken up, while its setup runs.
    std::optional<rules::MatchRecord> savedMatch_;
    std::string lastError_;
    bool boardChecked_ = false;
};

}  // namespace ludo
