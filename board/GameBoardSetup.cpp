/*
 * Checks the user's selections, picks the pictures, loads yards, routes and cells for the player
 * count, and hands pieces and dice to the game logic. Both SetupGameBoard overloads run the same
 * chain, and PrepareGameBoard at its end starts a new match or restores the one in savedMatch_.
 * The steps pass results on through member fields, so theme and colours must be settled before the
 * pieces are made. Rejected selections and unreadable position files end in Fail, which also takes
 * down the pieces of an earlier match.
 */
#include "board/GameBoardSetup.h"

#include <algorithm>
#include <string>
#include <utility>
#include <variant>

#include "board/BoardCheck.h"
#include "board/GamePiece.h"
#include "board/Seats.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"

namespace ludo {

bool GameBoardSetup::SetupGameBoard(PlayerColor _playerColor, GameType _gameType,
                                    PlayerCount _playerCount, GameTheme _gameTheme) {
    lastError_.clear();
    const int color = static_cast<int>(_playerColor);
    const int count = static_cast<int>(_playerCount);
    // The colour later indexes an array of four board pictures, so a cast value such as 4 has to
    // be stopped here.
    if (color < 0 || color > 3) return Fail("unknown player colour " + std::to_string(color));
    if (count < 2 || count > 4) return Fail("unknown player count " + std::to_string(count));
    if (_gameTheme != GameTheme::Bright && _gameTheme != GameTheme::Dark)
        return Fail("unknown theme " + std::to_string(static_cast<int>(_gameTheme)));
    if (_gameType != GameType::Local && _gameType != GameType::WithBot)
        return Fail("unknown game type " + std::to_string(static_cast<int>(_gameType)));

    InitializeGameDice();
    currentUserColor = _playerColor;
    currentGameType = _gameType;
    currentPlayerCount = _playerCount;
    currentGameTheme = _gameTheme;
    InitializeGameTheme();
    return PieceColorSetup();
}

bool GameBoardSetup::SetupGameBoard(PlayerColor _playerColor, GameType _gameType,
                                    PlayerCount _playerCount, GameTheme _gameTheme,
                                    const rules::MatchRecord& saved) {
    if (saved.players != static_cast<int>(_playerCount))
        return Fail("the saved match has " + std::to_string(saved.players) + " players, not " +
                    std::to_string(static_cast<int>(_playerCount)));
    // PrepareGameBoard, at the far end of the chain, sees the saved match only through this field,
    // so it is filled before the call and emptied after it. A save left here would make the next
    // new match restore it.
    savedMatch_ = saved;
    const bool started = SetupGameBoard(_playerColor, _gameType, _playerCount, _gameTheme);
    savedMatch_.reset();
    return started;
}

void GameBoardSetup::InitializeGameDice() {
    for (GameDice* die : gameDice) die->InitializeScaleAndRotation();
}

void GameBoardSetup::InitializeGameTheme() {
    if (currentGameTheme == GameTheme::Bright) {
        log_.Write("Bright Theme");
        currentPieceColorSprites = themeBrightPieceColorSprites;
        boardTransform->sprite->sprite = themeBrightBoardSprite;
    } else {
        log_.Write("Dark Theme");
        currentPieceColorSprites = themeGooglePieceColorSprites;
        boardTransform->sprite->sprite = themeGoogletBoardSprite;
    }
}

bool GameBoardSetup::PieceColorSetup() {
    const int color = static_cast<int>(currentUserColor);
    pieceColorSpritesIndex = PlayerColors(color, static_cast<int>(currentPlayerCount));
    // The per-colour board shows the seats in the match's colours, in either theme.
    boardTransform->sprite->sprite = themeBrightBoardSpriteArrayRef[color];
    // All four dice are hidden first; SetOut later activates just those bound to a player, so a
    // match of two leaves the other two hidden.
    DisableAllDice();
    return ApplyUserSelection();
}

void GameBoardSetup::DisableAllDice() {
    for (GameDice* die : gameDice) die->Owner()->SetActive(false);
}

bool GameBoardSetup::ApplyUserSelection() {
    const int n = static_cast<int>(currentPlayerCount);
    CURRENT_PLAYER_COUNT = n;
    currentGameDice = AtPlayersSeats(gameDice, n);
    std::variant<BoardData, PositionFileError> read = LoadBoardData(resources_, n);
    if (auto* error = std::get_if<PositionFileError>(&read)) return Fail(error->Message());
    BoardData& board = std::get<BoardData>(read);
    currentPlayerHomePositions = std::move(board.yards);
    playerPath = std::move(board.routes);
    LogBoardProblems();
    PrepareGameBoard(board.cells);
    return true;
}

void GameBoardSetup::PrepareGameBoard(const MovablePositionsOnBoard& cells) {
    std::array<const platform::Sprite*, 4> pictures{};
    // Goes from player to colour to picture: if player 1 has colour 3, pictures[1] is
    // currentPieceColorSprites[3]. Entries past the player count stay null and are not read.
    for (int j = 0; j < CURRENT_PLAYER_COUNT; ++j)
        pictures[j] = currentPieceColorSprites[pieceColorSpritesIndex[j]];
    // SetOut works on the copies Make has just created and on the template it remembered, so the
    // two calls cannot swap.
    currentPlayerPieces.Make(Owner()->GetScene(), pieceTemplate, Owner(), CURRENT_PLAYER_COUNT);
    currentPlayerPieces.SetOut(currentGameDice, pictures, currentPlayerHomePositions,
                               GameLogicRef, AudioFXRef);
    if (savedMatch_) {
        GameLogicRef->RestoreGameData(currentPlayerPieces.Pieces(), currentUserColor,
                                      currentGameType, currentPlayerCount, cells, playerPath,
                                      currentPlayerPieces.Dice(), currentGameTheme, *savedMatch_);
        return;
    }
    GameLogicRef->SetupGameData(currentPlayerPieces.Pieces(), currentUserColor, currentGameType,
                                currentPlayerCount, cells, playerPath, currentPlayerPieces.Dice(),
                                currentGameTheme);
}

void GameBoardSetup::LogBoardProblems() {
    if (boardChecked_) return;
    boardChecked_ = true;
    for (const PositionFileError& problem : CheckBoardFolder(resources_))
        log_.Write("Board check: " + problem.Message());
}

void GameBoardSetup::ClearGameBoard() {
    currentPlayerPieces.Destroy();
    DisableAllDice();
    boardTransform->localRotation = 0.0f;
}

void GameBoardSetup::SetPieceTapReach(float radius) {
    // The template is changed too, so pieces copied from it for later matches get the same reach.
    pieceTemplate->clickArea->radius = radius;
    for (const std::array<Piece*, 4>& player : currentPlayerPieces.Pieces())
        for (Piece* piece : player)
            if (auto* shown = dynamic_cast<GamePiece*>(piece))
                shown->pieceCollider->clickArea->radius = radius;
}

bool GameBoardSetup::Fail(std::string message) {
    currentPlayerPieces.Destroy();
    DisableAllDice();
    log_.Write("Match not started: " + message);
    lastError_ = std::move(message);
    return false;
}

// Builds a new component instead of copying this one, so the clone starts with no pieces, no match
// and no error. Two components holding the same pieces would both destroy them.
std::unique_ptr<platform::Component> GameBoardSetup::Clone(const platform::RefMap& map) const {
    auto copy = std::make_unique<GameBoardSetup>(resources_, log_);
    copy->GameLogicRef = GameLogicRef;
    copy->AudioFXRef = AudioFXRef;
    copy->pieceTemplate = map.Map(pieceTemplate);
    copy->boardTransform = map.Map(boardTransform);
    // Dice are held as component pointers, so each is found through its owner: map the object,
    // then take the GameDice on the mapped one. An unset or unmapped die stays null in the clone.
    for (std::size_t k = 0; k < gameDice.size(); ++k)
        if (gameDice[k])
            if (platform::ObjectRef die = map.Map(gameDice[k]->Owner()))
                copy->gameDice[k] = die->GetComponent<GameDice>();
    copy->themeBrightPieceColorSprites = themeBrightPieceColorSprites;
    copy->themeBrightBoardSprite = themeBrightBoardSprite;
    copy->themeBrightBoardSpriteArrayRef = themeBrightBoardSpriteArrayRef;
    copy->themeGooglePieceColorSprites = themeGooglePieceColorSprites;
    copy->themeGoogletBoardSprite = themeGoogletBoardSprite;
    return copy;
}

}  // namespace ludo
