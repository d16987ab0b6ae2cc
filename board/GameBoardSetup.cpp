#include "board/GameBoardSetup.h"

#include <algorithm>
#include <string>
#include <utility>
#include <variant>

#include "board/GamePiece.h"
#include "board/Seats.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"

namespace ludo {

namespace {

// Entry k: the colour of player k, by user colour. With two players the second sits at seat 3
// and entries 2 and 3 hold the colours not in play.
constexpr int COLOR_TABLE_THREE_OR_FOUR[4][4] = {
    {0, 1, 2, 3}, {1, 2, 3, 0}, {2, 3, 0, 1}, {3, 0, 1, 2}};
constexpr int COLOR_TABLE_TWO[4][4] = {{0, 2, 1, 3}, {1, 3, 0, 2}, {2, 0, 1, 3}, {3, 1, 0, 2}};

}  // namespace

bool GameBoardSetup::SetupGameBoard(PlayerColor _playerColor, GameType _gameType,
                                    PlayerCount _playerCount, GameTheme _gameTheme) {
    lastError_.clear();
    const int color = static_cast<int>(_playerColor);
    const int count = static_cast<int>(_playerCount);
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
    const auto& table = currentPlayerCount == PlayerCount::Two ? COLOR_TABLE_TWO[color]
                                                               : COLOR_TABLE_THREE_OR_FOUR[color];
    std::copy(std::begin(table), std::end(table), pieceColorSpritesIndex.begin());
    // The per-colour board shows the seats in the match's colours, in either theme.
    boardTransform->sprite->sprite = themeBrightBoardSpriteArrayRef[color];
    DisableAllDice();
    return ApplyUserSelection();
}

void GameBoardSetup::DisableAllDice() {
    for (GameDice* die : gameDice) die->Owner()->SetActive(false);
}

bool GameBoardSetup::ApplyUserSelection() {
    const int n = static_cast<int>(currentPlayerCount);
    CURRENT_PLAYER_COUNT = n;
    currentGameDice.assign(n, nullptr);
    currentPlayerHomePositions.assign(n, {});
    playerPath.assign(n, {});
    for (int i = 0; i < n; ++i) {
        const int seat = SeatOfPlayer(i, n);
        currentGameDice[i] = gameDice[seat - 1];
        const std::optional<HomePositionsOnBoard> yard =
            ReadRecord<HomePositionsOnBoard>(YardFileName(seat), ParseHomePositions);
        if (!yard) return false;
        std::optional<PlayerPath> route =
            ReadRecord<PlayerPath>(RouteFileName(seat), ParsePlayerPath);
        if (!route) return false;
        playerPath[i] = std::move(*route);
        std::vector<platform::Vec2>& spots = currentPlayerHomePositions[i];
        spots.reserve(yard->homePositions.size());
        for (const CustomVector& spot : yard->homePositions) spots.push_back(spot.Position());
    }
    return PrepareGameBoard();
}

bool GameBoardSetup::PrepareGameBoard() {
    const int n = CURRENT_PLAYER_COUNT;
    platform::Scene& scene = Owner()->GetScene();
    currentPlayerPieces.assign(n, {});
    for (int j = 0; j < n; ++j) {
        currentGameDice[j]->SetDiceProperties(j, GameLogicRef, AudioFXRef);
        for (int i = 0; i < 4; ++i) {
            platform::ObjectRef object = scene.Copy(pieceTemplate);
            auto* piece = object->GetComponentInChildren<GamePiece>();
            currentPlayerPieces[j][i] = piece;
            piece->SetPieceProperties(currentPieceColorSprites[pieceColorSpritesIndex[j]],
                                      currentPlayerHomePositions[j][i], GameLogicRef, j, i);
            object->SetName("Piece" + std::to_string(j) + std::to_string(i));
            object->SetParent(Owner());
        }
    }

    const std::optional<MovablePositionsOnBoard> cells =
        ReadRecord<MovablePositionsOnBoard>(std::string(CELL_FILE_NAME), ParseMovablePositions);
    if (!cells) return false;
    // Routes come before the cell file, so their entries are checked against it only now.
    for (int j = 0; j < n; ++j) {
        const std::string route = PositionFilePath(RouteFileName(SeatOfPlayer(j, n)));
        if (auto error =
                CheckRouteAgainstCells(playerPath[j], cells->movablePositions.size(), route))
            return Fail(error->Message());
    }

    const std::vector<Die*> dice(currentGameDice.begin(), currentGameDice.end());
    GameLogicRef->SetupGameData(currentPlayerPieces, currentUserColor, currentGameType,
                                currentPlayerCount, *cells, playerPath, dice, currentGameTheme);
    return true;
}

void GameBoardSetup::ClearGameBoard() {
    DestroyPieces();
    DisableAllDice();
    boardTransform->localRotation = 0.0f;
}

std::optional<std::string> GameBoardSetup::ReadJson(std::string_view filename) const {
    return resources_.LoadText(PositionFilePath(filename));
}

template <class Record, class Parser>
std::optional<Record> GameBoardSetup::ReadRecord(const std::string& lookupName, Parser parse) {
    PositionFileResult<Record> result =
        ParsePositionFile<Record>(ReadJson(lookupName), lookupName, parse);
    if (auto* error = std::get_if<PositionFileError>(&result)) {
        Fail(error->Message());
        return std::nullopt;
    }
    return std::get<Record>(std::move(result));
}

bool GameBoardSetup::Fail(std::string message) {
    DestroyPieces();
    DisableAllDice();
    log_.Write("Match not started: " + message);
    lastError_ = std::move(message);
    return false;
}

void GameBoardSetup::DestroyPieces() {
    for (const std::array<Piece*, 4>& pieces : currentPlayerPieces)
        for (Piece* piece : pieces)
            if (piece) Owner()->GetScene().Destroy(piece->transformToMove);
    // The objects are gone: keep no pointers to them.
    currentPlayerPieces.clear();
}

std::unique_ptr<platform::Component> GameBoardSetup::Clone(const platform::RefMap& map) const {
    auto copy = std::make_unique<GameBoardSetup>(resources_, log_);
    copy->GameLogicRef = GameLogicRef;
    copy->AudioFXRef = AudioFXRef;
    copy->pieceTemplate = map.Map(pieceTemplate);
    copy->boardTransform = map.Map(boardTransform);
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
