#include "core/GameLogic.h"

#include <algorithm>
#include <cassert>
#include <utility>

#include "core/rules/Consistency.h"
#include "core/rules/TurnRules.h"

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
    routes_ = rules::MatchRoutes(playerPath, globalSafePositionindexlist);
    assert(currentPlayerPieces.size() == static_cast<std::size_t>(CURRENT_PLAYER_COUNT));
    assert(playerPath.size() == static_cast<std::size_t>(CURRENT_PLAYER_COUNT));
    assert(currentGameDice.size() == static_cast<std::size_t>(CURRENT_PLAYER_COUNT));
    assert(globalPieces.empty() && "ClearGameData ends a match before the next is set up");

    // Even a match that was never cleared has nothing pending act on this one.
    CancelMatchSequences();
    matchScope_ = scheduler_.NewScope();
    walksBackRunning_ = 0;
    diceCounts_ = {};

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
    ApplyGameSpeed();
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
    return rules::AllInYard(Record(), playerid);
}

rules::MatchRecord GameLogic::Record() const {
    rules::MatchRecord match;
    match.players = static_cast<int>(globalPieces.size()) / rules::PIECES_PER_PLAYER;
    for (const Piece* piece : globalPieces)
        match.pieces[piece->playerID][piece->pieceID] = piece->currentIndex;
    match.turn = TURN_INDEX;
    match.sixRun = static_cast<int>(continuesSixDiceList.size());
    match.extraTurn = isApplicableForSequentialTurn;
    // The game-over screen completes the list with the last player: it may hold them all.
    for (const int winner : winnerIndexList)
        if (match.winnerCount < rules::MAX_PLAYERS) match.winners[match.winnerCount++] = winner;
    return match;
}

std::optional<std::string> GameLogic::RuleBreach() const {
    rules::PieceCells cells{};
    for (const Piece* piece : globalPieces)
        cells[piece->playerID][piece->pieceID] = piece->currentGlobalIndex;
    return rules::FindRuleBreach(Record(), routes_, cells);
}

void GameLogic::CheckRules() const {
#ifndef NDEBUG
    if (const std::optional<std::string> breach = RuleBreach()) {
        log_.Write("The match broke a rule: " + *breach);
        assert(!"the match broke a rule; the line before says which");
    }
#endif
}

void GameLogic::StartSequence(platform::Sequence sequence) {
    scheduler_.Start(matchScope_, std::move(sequence));
}

// The scope id is kept after cancelling: anything started after a match was left still
// belongs to it and goes with the next cancel.
void GameLogic::CancelMatchSequences() {
    if (matchScope_ != platform::Scheduler::kDefaultScope) scheduler_.CancelScope(matchScope_);
}

platform::Vec2 GameLogic::CellPoint(int globalIndex) const {
    assert(globalIndex >= 0 &&
           globalIndex < static_cast<int>(playerMovablePosition.movablePositions.size()));
    return playerMovablePosition.movablePositions[globalIndex].Position();
}

}  // namespace ludo
