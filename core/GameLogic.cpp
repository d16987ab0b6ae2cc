/*
 * Takes a match from set-up or restore to its clearing, and keeps the pieces and turn fields on
 * show in line with the kernel's record, match_. Set-up and restore both go through TakeMatch,
 * which expects a cleared object; restore then places the saved record and offers the die last.
 * PlaceMatch and StandAt move the match to a given record at once, writing the shown fields
 * through ShowPieceAt and ShowTurn. Timed steps are started in the match's scope, so one cancel
 * stops them all.
 */
#include "core/GameLogic.h"

#include <algorithm>
#include <cassert>
#include <utility>

#include "core/rules/Consistency.h"
#include "core/rules/TurnRules.h"

namespace ludo {

// Only references are kept, and the destructor still calls the scheduler, so the scheduler must
// outlive this object.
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
    TakeMatch(_playerpieces, _playerColor, _gameType, _playerCount, _movablePositionsOnBoard,
              _playerPath, _currentGameDice, _gameTheme);
    DisableClickOfAllDice();
    // Played elsewhere, player 0's first roll may come from anywhere, as any later one does.
    if (MatchSourceRef != nullptr) {
        OfferDie();
    } else {
        // TURN_INDEX is 0 here because the clearing before set-up ran ShowTurn on an empty record,
        // or because no match has run yet.
        EnableClickOfDice(TURN_INDEX);
        currentGameDice[TURN_INDEX]->PlayTapDiceTween();
    }
    if (AdManagerRef != nullptr) AdManagerRef->ShowInterstitial();
}

void GameLogic::RestoreGameData(const std::vector<std::array<Piece*, 4>>& _playerpieces,
                                PlayerColor _playerColor, GameType _gameType,
                                PlayerCount _playerCount,
                                const MovablePositionsOnBoard& _movablePositionsOnBoard,
                                const std::vector<PlayerPath>& _playerPath,
                                const std::vector<Die*>& _currentGameDice, GameTheme _gameTheme,
                                const rules::MatchRecord& saved) {
    TakeMatch(_playerpieces, _playerColor, _gameType, _playerCount, _movablePositionsOnBoard,
              _playerPath, _currentGameDice, _gameTheme);
    // PlaceMatch reads the record by each piece's player and piece number, so a save for three
    // players can't be placed on a board set up for two.
    assert(saved.players == CURRENT_PLAYER_COUNT);
    PlaceMatch(saved);
    ArrangeEveryCellAtOnce();
    CheckRules();
    // PlaceMatch has just filled winnerIndexList through ShowTurn, and the position in it is the
    // rank: {2, 0} gives player 2 rank 0 and player 0 rank 1.
    if (GameUIRef != nullptr)
        for (std::size_t rank = 0; rank < winnerIndexList.size(); ++rank)
            GameUIRef->EnableWinElementOf(winnerIndexList[rank], static_cast<int>(rank));
    DisableClickOfAllDice();
    // Comes after the placing, arranging and checking because a bot rolls at once, and its roll
    // must find the match complete.
    OfferDie();
    if (AdManagerRef != nullptr) AdManagerRef->ShowInterstitial();
}

void GameLogic::TakeMatch(const std::vector<std::array<Piece*, 4>>& pieces, PlayerColor playerColor,
                          GameType gameType, PlayerCount playerCount,
                          const MovablePositionsOnBoard& movablePositionsOnBoard,
                          const std::vector<PlayerPath>& paths, const std::vector<Die*>& gameDice,
                          GameTheme gameTheme) {
    currentGameDice.assign(gameDice.begin(), gameDice.end());
    currentUserColor = playerColor;
    currentGameType = gameType;
    currentPlayerCount = playerCount;
    currentGameTheme = gameTheme;
    currentPlayerPieces.assign(pieces.begin(), pieces.end());
    playerMovablePosition = movablePositionsOnBoard;
    playerPath = paths;
    CURRENT_PLAYER_COUNT = static_cast<int>(playerCount);
    // Built from playerPath, so it follows that assignment, and comes before the computer player,
    // which is made with these routes.
    routes_ = rules::MatchRoutes(playerPath, globalSafePositionindexlist);
    // The level is fixed here for the whole match; a later SetBotLevel changes wantedLevel_ alone.
    matchLevel_ = wantedLevel_;
    computer_ = bots::MakeComputerPlayer(matchLevel_, routes_, COMPUTER_SEED);
    // Pieces, paths and dice are all indexed by player number, so each list needs exactly one
    // entry per player.
    assert(currentPlayerPieces.size() == static_cast<std::size_t>(CURRENT_PLAYER_COUNT));
    assert(playerPath.size() == static_cast<std::size_t>(CURRENT_PLAYER_COUNT));
    assert(currentGameDice.size() == static_cast<std::size_t>(CURRENT_PLAYER_COUNT));
    assert(globalPieces.empty() && "ClearGameData ends a match before the next is set up");

    // Even a match that was never cleared has nothing pending act on this one.
    CancelMatchSequences();
    // Taken only after the cancel above: once the old scope id is overwritten, its sequences could
    // no longer be reached.
    matchScope_ = scheduler_.NewScope();
    walksBackRunning_ = 0;
    rollAwaitsMove_ = false;
    diceCounts_ = {};

    // A cleared match is every piece in its yard with player 0 to move: the new match only
    // takes its players.
    match_.players = CURRENT_PLAYER_COUNT;
    FillGlobalPieceList();
}

void GameLogic::ClearGameData() {
    CancelMatchSequences();
    // A cancelled walk back can't report its end, so the count is reset by hand; a leftover would
    // keep the next capture from seeing its last walk finish.
    walksBackRunning_ = 0;
    rollAwaitsMove_ = false;
    // A roll not yet taken by its die's tap must not reach the next match.
    givenRoll_.reset();
    // The source served this match only.
    if (MatchSource* source = std::exchange(MatchSourceRef, nullptr)) source->MatchCleared();
    globalPieces.clear();
    highlightedPieceGlobalIndexList.clear();
    DisableClickOfAllDice();
    // No match: no players, no pieces out, no six run, no winners, player 0 to move. The
    // flag stays as the last match left it until the next match's first roll sets it.
    const bool flag = match_.extraTurn;
    match_ = rules::MatchRecord{};
    match_.extraTurn = flag;
    ShowTurn();
    ApplyGameSpeed();
}

// Appends, so the list has to be empty on entry. With player 1's piece 2, six entries are already
// in, and 6 % 4 = 2 matches its pieceID.
void GameLogic::FillGlobalPieceList() {
    for (int p = 0; p < CURRENT_PLAYER_COUNT; ++p)
        for (Piece* piece : currentPlayerPieces[p]) {
            // PiecesOf relies on it: piece (p, i) is entry 4p + i.
            assert(piece->playerID == p &&
                   piece->pieceID == static_cast<int>(globalPieces.size()) % 4);
            globalPieces.push_back(piece);
        }
}

// Player 2 needs entries 8 to 11; in a two-player match the list holds 8, so 12 > 8 and the span
// is empty. The span views globalPieces and is invalid once that list is refilled.
std::span<Piece* const> GameLogic::PiecesOf(int player) const {
    const auto first = static_cast<std::size_t>(player) * 4;
    if (player < 0 || first + 4 > globalPieces.size()) return {};
    return std::span<Piece* const>(globalPieces).subspan(first, 4);
}

// Asks the record, not the pieces on show, so during a walk it already answers for the finished
// move.
bool GameLogic::IsAllPiecesAtHome(int playerid) const { return rules::AllInYard(match_, playerid); }

void GameLogic::PlaceMatch(const rules::MatchRecord& match) {
    assert(match.players == CURRENT_PLAYER_COUNT);
    match_ = match;
    for (Piece* piece : globalPieces) {
        const int local = match_.pieces[piece->playerID][piece->pieceID];
        // A piece whose index already agrees is left untouched, even if its object is still
        // gliding between cells.
        if (local == piece->currentIndex) continue;
        ShowPieceAt(*piece, local);
        if (local == rules::YARD) continue;
        const platform::Vec2 point = CellPoint(piece->currentGlobalIndex);
        piece->transformToMove->localPosition = {point.x, point.y, 0.0f};
    }
    ShowTurn();
}

// Unlike PlaceMatch alone, this sets the object of every piece on the board, since a walk stopped
// midway may have left one off its cell although its index is right.
void GameLogic::StandAt(const rules::MatchRecord& match) {
    // Read before PlaceMatch overwrites the record. If one player was ranked and the new record
    // has three winners, ranks 1 and 2 are announced below and rank 0 is not repeated.
    const int ranked = match_.winnerCount;
    PlaceMatch(match);
    // Every piece whole and on its own layer, at its cell or back in its yard.
    for (Piece* piece : globalPieces) {
        Place(*piece, normalPos, noramlScale, normalPieceSortingLayerName, Placing::AtOnce);
        if (piece->IsOnHome()) {
            piece->ResetPiecePropertiesOnKill();
            continue;
        }
        const platform::Vec2 point = CellPoint(piece->currentGlobalIndex);
        piece->transformToMove->localPosition = {point.x, point.y, 0.0f};
    }
    highlightedPieceGlobalIndexList.clear();
    ArrangeEveryCellAtOnce();
    for (int rank = ranked; rank < match_.winnerCount; ++rank) {
        const int player = match_.winners[static_cast<std::size_t>(rank)];
        log_.Write("WINNER ADDED TO THE LIST =>" + std::to_string(player));
        if (GameUIRef != nullptr) GameUIRef->EnableWinElementOf(player, rank);
    }
}

void GameLogic::ShowTurn() {
    turnShown_ = match_.turn;
    // A six run of 2 with player 3 to move gives {3, 3}; a run of 0 empties the list.
    sixRunShown_.assign(static_cast<std::size_t>(match_.sixRun), match_.turn);
    extraTurnShown_ = match_.extraTurn;
    winnerIndexList.assign(match_.Winners().begin(), match_.Winners().end());
}

// The yard index serves as both local and global index; the player's path is consulted only for a
// piece on its route.
void GameLogic::ShowPieceAt(Piece& piece, int local) {
    piece.currentIndex = local;
    piece.currentGlobalIndex =
        local == rules::YARD ? rules::YARD : LocalIndexToGlobalIndex(piece.playerID, local);
}

// Saves matchLevel_, so a level chosen during play for later matches does not alter the saved one.
SavedMatch GameLogic::AsSaved() const {
    return {match_,           currentGameType,  currentUserColor,
            currentPlayerCount, currentGameTheme, matchLevel_};
}

std::optional<std::string> GameLogic::RuleBreach() const {
    // The cells come from the pieces as shown and are compared with the record, which is why this
    // holds between turns but not during a walk.
    rules::PieceCells cells{};
    for (const Piece* piece : globalPieces)
        cells[piece->playerID][piece->pieceID] = piece->currentGlobalIndex;
    return rules::FindRuleBreach(match_, routes_, cells);
}

void GameLogic::CheckRules() const {
#ifndef NDEBUG
    if (const std::optional<std::string> breach = RuleBreach()) {
        // Logged first, because a failing assert ends the program.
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
    // Until the first match is set up matchScope_ is the default scope, which belongs to no match
    // and is left alone.
    if (matchScope_ != platform::Scheduler::DEFAULT_SCOPE) scheduler_.CancelScope(matchScope_);
}

// Takes a board cell, never the yard: callers skip yard pieces first. The range is checked by the
// assert alone, so release builds index directly.
platform::Vec2 GameLogic::CellPoint(int globalIndex) const {
    assert(globalIndex >= 0 &&
           globalIndex < static_cast<int>(playerMovablePosition.movablePositions.size()));
    return playerMovablePosition.movablePositions[globalIndex].Position();
}

}  // namespace ludo
