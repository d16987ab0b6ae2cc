#include "core/GameLogic.h"

#include <algorithm>
#include <cassert>
#include <utility>

namespace ludo {

GameLogic::GameLogic(platform::Scheduler& scheduler, platform::TweenSystem& tweens,
                     platform::Random& random, platform::Log& log)
    : scheduler_(scheduler), tweens_(tweens), random_(random), log_(log) {}

// Pending sequences point at this object: none may resume after it is gone.
GameLogic::~GameLogic() { CancelMatchSequences(); }

void GameLogic::SetupGameData(const std::vector<std::array<Piece*, 4>>& _playerpieces,
                              PlayerColor _playerColor, GameType _gameType,
                              PlayerCount _playerCount,
                              const MovablePositionsOnBoard& _movablePositionsOnBoard,
                              const std::vector<PlayerPath>& _playerPath,
                              const std::vector<Die*>& _currentGameDice, GameTheme _gameTheme) {
    currentGameDice.assign(_currentGameDice.begin(), _currentGameDice.end());
    currentUserColor = _playerColor;
    currentGameType = _gameType;
    currentPlayerCount = _playerCount;
    currentGameTheme = _gameTheme;
    currentPlayerPieces.assign(_playerpieces.begin(), _playerpieces.end());
    playerMovablePosition = _movablePositionsOnBoard;
    playerPath = _playerPath;
    CURRENT_PLAYER_COUNT = static_cast<int>(_playerCount);
    assert(currentPlayerPieces.size() == static_cast<std::size_t>(CURRENT_PLAYER_COUNT));
    assert(playerPath.size() == static_cast<std::size_t>(CURRENT_PLAYER_COUNT));
    assert(currentGameDice.size() == static_cast<std::size_t>(CURRENT_PLAYER_COUNT));
    assert(globalPieces.empty() && "ClearGameData ends a match before the next is set up");

    // Even a match that was never cleared has nothing pending act on this one.
    CancelMatchSequences();
    matchScope_ = scheduler_.NewScope();
    walksBackRunning_ = 0;

    FillGlobalPieceList();
    DisableClickOfAllDice();
    EnableClickOfDice(TURN_INDEX);
    currentGameDice[TURN_INDEX]->PlayTapDiceTween();
    if (AdManagerRef != nullptr) AdManagerRef->ShowInterstitial();
}

void GameLogic::ClearGameData() {
    CancelMatchSequences();
    walksBackRunning_ = 0;
    globalPieces.clear();
    continuesSixDiceList.clear();
    winnerIndexList.clear();
    highlightedPieceGlobalIndexList.clear();
    DisableClickOfAllDice();
    TURN_INDEX = 0;
}

void GameLogic::FillGlobalPieceList() {
    for (int p = 0; p < CURRENT_PLAYER_COUNT; ++p)
        for (Piece* piece : currentPlayerPieces[p]) {
            // PiecesOf relies on it: piece (p, i) is entry 4p + i.
            assert(piece->playerID == p && piece->pieceID == static_cast<int>(globalPieces.size()) % 4);
            globalPieces.push_back(piece);
        }
}

std::span<Piece* const> GameLogic::PiecesOf(int player) const {
    const auto first = static_cast<std::size_t>(player) * 4;
    if (player < 0 || first + 4 > globalPieces.size()) return {};
    return std::span<Piece* const>(globalPieces).subspan(first, 4);
}

bool GameLogic::IsAllPiecesAtHome(int playerid) const {
    const std::span<Piece* const> own = PiecesOf(playerid);
    return !own.empty() &&
           std::all_of(own.begin(), own.end(), [](const Piece* p) { return p->IsOnHome(); });
}

void GameLogic::StartSequence(platform::Sequence sequence) {
    scheduler_.Start(matchScope_, std::move(sequence));
}

// The scope id is kept after cancelling: anything started after a match was left still
// belongs to it and goes with the next cancel.
void GameLogic::CancelMatchSequences() {
    if (matchScope_ != platform::Scheduler::kDefaultScope) scheduler_.CancelScope(matchScope_);
}

bool GameLogic::IsSafeCell(int globalIndex) const {
    return std::find(globalSafePositionindexlist.begin(), globalSafePositionindexlist.end(),
                     globalIndex) != globalSafePositionindexlist.end();
}

platform::Vec2 GameLogic::CellPoint(int globalIndex) const {
    assert(globalIndex >= 0 &&
           globalIndex < static_cast<int>(playerMovablePosition.movablePositions.size()));
    return playerMovablePosition.movablePositions[globalIndex].Position();
}

}  // namespace ludo
