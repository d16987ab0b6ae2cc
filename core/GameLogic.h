#pragma once

#include <array>
#include <cassert>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/Die.h"
#include "core/DrawLayer.h"
#include "core/GameScreens.h"
#include "core/GameTypes.h"
#include "core/InterstitialAds.h"
#include "core/MatchKeeper.h"
#include "core/MatchSource.h"
#include "core/Piece.h"
#include "core/PositionRecords.h"
#include "core/SavedMatch.h"
#include "core/SoundEffects.h"
#include "core/bots/BotLevel.h"
#include "core/bots/ComputerPlayer.h"
#include "core/rules/BoardCells.h"
#include "core/rules/DiceRules.h"
#include "core/rules/DiceTally.h"
#include "core/rules/MatchRecord.h"
#include "core/rules/MatchRoutes.h"
#include "core/rules/MoveRules.h"
#include "core/rules/PieceSet.h"
#include "platform/scene/Math.h"
#include "platform/sequence/Scheduler.h"
#include "platform/sequence/Sequence.h"
#include "platform/services/Log.h"
#include "platform/services/Random.h"
#include "platform/tween/TweenSystem.h"

namespace ludo {

// The rules and turn engine: one instance serves one match after another. The match itself is
// the rules kernel's record (core/rules/), changed by the kernel's transitions only: the roll,
// the move, the winner and the change of turn. What is added here is the match as it is seen:
// every pause a timed sequence in the match's scope, every animation a tween on the piece
// objects, the sounds and the screens, and the fields below that show the record, each written
// from it in one place (ShowTurn for the turn's, ShowPieceAt for a piece's).
class GameLogic {
public:
    GameLogic(platform::Scheduler& scheduler, platform::TweenSystem& tweens,
              platform::Random& random, platform::Log& log);
    ~GameLogic();
    GameLogic(const GameLogic&) = delete;
    GameLogic& operator=(const GameLogic&) = delete;

    // --- fields, in declaration order ---
    int currentWantedRolledDiceFaceCount = 0;
    bool isTestingWithWantedDice = false;
    GameScreens* GameUIRef = nullptr;
    SoundEffects* AudioFXRef = nullptr;
    InterstitialAds* AdManagerRef = nullptr;  // the ads the program hands in; null: none
    MatchKeeper* MatchKeeperRef = nullptr;    // keeps the match at every turn's end; null: none
    // Makes the rolls and moves of a match played elsewhere (online); null: they are drawn and
    // chosen here. Set before the match is set up; ClearGameData lets it go.
    MatchSource* MatchSourceRef = nullptr;
    PlayerColor currentUserColor = PlayerColor::Red;
    GameType currentGameType = GameType::Local;
    PlayerCount currentPlayerCount = static_cast<PlayerCount>(0);
    GameTheme currentGameTheme = GameTheme::Bright;
    std::vector<std::array<Piece*, 4>> currentPlayerPieces;
    MovablePositionsOnBoard playerMovablePosition;
    std::vector<PlayerPath> playerPath;
    std::vector<Piece*> globalPieces;
    std::vector<Die*> currentGameDice;
    // The finishing order as shown: written from the record by ShowTurn; the game-over screen
    // completes it with the last player.
    std::vector<int> winnerIndexList;
    // The six run, one entry (the player) per six; read only, ShowTurn writes it.
    const std::vector<int>& continuesSixDiceList = sixRunShown_;
    std::vector<int> highlightedPieceGlobalIndexList;
    std::vector<int> globalSafePositionindexlist{rules::SAFE_CELLS.begin(),
                                                 rules::SAFE_CELLS.end()};
    int CURRENT_PLAYER_COUNT = 0;
    const int& TURN_INDEX = turnShown_;  // read only, ShowTurn writes it
    int CURRENT_DICE_COUNT = 0;
    // The extra-turn flag as shown; read only, ShowTurn writes it. A move's extra turn shows
    // when its walk reaches the finish or its captured piece is home.
    const bool& isApplicableForSequentialTurn = extraTurnShown_;
    std::array<platform::Vec2, 8> localPosOnScaleDown{{{-0.07f, -0.08f},
                                                       {-0.07f, 0.075f},
                                                       {0.08f, 0.075f},
                                                       {0.08f, -0.08f},
                                                       {-0.14f, 0.0f},
                                                       {0.14f, 0.0f},
                                                       {0.0f, 0.15f},
                                                       {0.0f, -0.15f}}};
    platform::Vec2 downScale{0.5f, 0.5f};
    platform::Vec2 noramlScale{1.0f, 1.0f};
    platform::Vec2 normalPos{0.0f, 0.0f};
    // The pieces' draw layers by name; a name of no layer is refused where it is given.
    std::array<LayerName, 9> scaledPieceSortingLayerNames{"Player1", "Player2", "Player3",
                                                          "Player4", "Player5", "Player6",
                                                          "Player7", "Player8", "Player9"};
    LayerName movingPieceSortingLayerName = "Moving";
    LayerName normalPieceSortingLayerName = "PlayerNormal";
    LayerName highlightedSortingLayerName = "Highlighted";

    float WAITTIME_FOR_TURNCHANGE = 0.5f;
    float WAITTIME_FOR_ROLLDICE = 1.0f;
    float WAITTIME_FOR_PIECEMOVE = 0.3f;
    float WAITTIME_FOR_PIECEMOVE_BACKWARD = 0.05f;
    float WAITTIME_FOR_SCALEUPDOWN = 0.3f;
    float SPEED_FOR_PIECEMOVE = 0.3f;
    float SPEED_FOR_PIECEMOVE_BACKWARD = 0.05f;
    float SPEED_FOR_ROLLDICE = 1.0f;
    float SPEED_FOR_SCALEUPDOWN = 0.3f;

    // Simulation only: player 0 is rolled for and moved by the bot rule like the others.
    bool isUserPlayedByBot = false;

    // --- match state ---
    void SetupGameData(const std::vector<std::array<Piece*, 4>>& _playerpieces,
                       PlayerColor _playerColor, GameType _gameType, PlayerCount _playerCount,
                       const MovablePositionsOnBoard& _movablePositionsOnBoard,
                       const std::vector<PlayerPath>& _playerPath,
                       const std::vector<Die*>& _currentGameDice, GameTheme _gameTheme);
    // Takes up a saved match where it was left: as SetupGameData, on pieces fresh from their
    // yards, then the match placed where `saved` has it (PlaceMatch). Shared cells are arranged
    // at once, the winners' badges shown, and the die offered to the player to move as at the
    // start of a turn: a bot rolls at once.
    void RestoreGameData(const std::vector<std::array<Piece*, 4>>& _playerpieces,
                         PlayerColor _playerColor, GameType _gameType, PlayerCount _playerCount,
                         const MovablePositionsOnBoard& _movablePositionsOnBoard,
                         const std::vector<PlayerPath>& _playerPath,
                         const std::vector<Die*>& _currentGameDice, GameTheme _gameTheme,
                         const rules::MatchRecord& saved);
    void ClearGameData();
    int LocalIndexToGlobalIndex(int playerid, int localIndex) const {
        assert(playerid >= 0 && playerid < static_cast<int>(playerPath.size()));
        assert(localIndex >= 0 && localIndex <= rules::FINISH);
        return playerPath[playerid].movablePositionIndex[localIndex];
    }
    bool IsAllPiecesAtHome(int playerid) const;

    // --- dice and turn cycle ---
    void GenerateDiceCount(int diceindex);
    void FinishPlayerTurn(int player_id);
    int GetNextTurnIndex(int currentTurnIndex) const;
    int GetNextNonWinnerIndex(int turn_index) const;
    void EnableClickOfDice(int diceid);
    void DisableClickOfAllDice();
    void DisableClickOfAllPiece();
    void DisableIndicationOfAllPiece();

    // --- movement ---
    void MovePiece(int playerId, int pieceId);

    // --- winning ---
    bool IsUserWin(int playerid) const;
    // Decides the rest of the match at once by the rules kernel, once no person is left to play
    // (computer mode, the person finished): the turn under way and every turn after it, the same
    // bots' choices and the same dice from the same random source as playing it out, so the
    // finishing order is the one the played-out match would reach. Every pending step of the
    // match is dropped, the pieces stand where the match ends, the winners' badges show, and the
    // game-over screen follows as after any last finish.
    void PlayOutAtOnce();
    // Computer mode, and every player still to finish a bot: what PlayOutAtOnce needs.
    bool IsOnlyBotsLeft() const;

    // --- move choice ---
    void FindMovablePiece(int _playerID, int _currentRolledDice);
    void FindAndMoveBotPiece(int _playerID, int _currentRolledDice);
    bool IsAbleToKillOtherPlayerPiece(const Piece& current_piece, int current_rolledDice) const;
    bool IsAbleToMoveOutFromHome(const Piece& current_piece, int current_rolledDice) const;
    bool IsAbleToMoveToSafeHouse(const Piece& current_piece, int current_rolledDice) const;
    Piece* GetHighPosPiece(const std::vector<Piece*>& current_pieces) const;

    // --- a match played elsewhere (MatchSourceRef) ---
    // The roll of the player to move as the source gives it (rules::RollShowing makes it),
    // shown as a bot's roll is: the die is tapped for it. The match awaits a roll.
    void GiveRoll(const rules::DieRoll& roll);
    // The move of the roll shown as the source gives it: one of the pieces the roll offers.
    void GiveMove(int piece);
    // The match put where the source has it now, after steps this game could not show:
    // whatever was under way stopped, every piece stood where `match` has it at once (as a
    // saved match is taken up), then the die offered, or with `rolled` that roll shown again
    // and its move awaited.
    void TakeUp(const rules::MatchRecord& match, std::optional<int> rolled);

    // --- pace ---
    // Fast halves the timing values above and the pause before the game-over screen. The
    // values change only while no match runs (at once, or when the running one is cleared), so
    // a match keeps one pace throughout and its dice take theirs when it is set up.
    void SetGameSpeed(GameSpeed speed);
    // The pace of the timing values now.
    GameSpeed CurrentGameSpeed() const { return gameSpeed_; }

    // --- the computer players ---
    // Where the computer players' own random source starts in every match.
    static constexpr std::uint64_t COMPUTER_SEED = 1;
    // The level of the computer players of the matches set up from now on (Normal, the game's
    // one rule, until one is set); a running match keeps the level it was set up with.
    void SetBotLevel(bots::BotLevel level) { wantedLevel_ = level; }
    // The level of the running match's computer players, or of the last match's.
    bots::BotLevel CurrentBotLevel() const { return matchLevel_; }

    // --- the dice's tally ---
    // What each player's die did in the match so far, counted as the rolls happen; emptied
    // when the next match is set up.
    const rules::MatchDice& DiceCounts() const { return diceCounts_; }

    // The scope of the running match: every sequence of the match belongs to it.
    platform::Scheduler::Scope MatchScope() const { return matchScope_; }

    // The match as the rules know it, the truth every decision reads: the players, each
    // piece's local index, the turn, the six run, the flag and the winners. It is a move ahead
    // of the board while a walk shows it.
    const rules::MatchRecord& Record() const { return match_; }
    // Puts the match where `match` has it, at once and silently, on pieces of the running
    // match: the record taken, every piece whose place changes shown there (one on the board
    // stood on its cell's point; one sent to its yard keeps its object where it is), and the
    // turn shown. Nothing is arranged. For a match taken up, and for setting a match up by hand.
    void PlaceMatch(const rules::MatchRecord& match);
    // The first invariant of the rules the match breaks, or the first piece the board does not
    // show where the match has it; nothing when all hold. Holds between turns (see
    // rules::FindRuleBreach).
    std::optional<std::string> RuleBreach() const;
    // The match as a save keeps it: the record and the selections it was set up with.
    SavedMatch AsSaved() const;

private:
    // What SetupGameData and RestoreGameData share: the match's pieces, dice, routes and
    // selections taken, nothing of an earlier match left pending, globalPieces filled.
    void TakeMatch(const std::vector<std::array<Piece*, 4>>& pieces, PlayerColor playerColor,
                   GameType gameType, PlayerCount playerCount,
                   const MovablePositionsOnBoard& movablePositionsOnBoard,
                   const std::vector<PlayerPath>& paths, const std::vector<Die*>& gameDice,
                   GameTheme gameTheme);
    void FillGlobalPieceList();
    // The match put where `match` has it at once, after steps not shown: every piece whole
    // at its cell or back in its yard, shared cells arranged, and the players ranked since
    // logged and given their badges.
    void StandAt(const rules::MatchRecord& match);
    // The start of a turn: the die of the player to move shown, a bot's rolled at once, a
    // person's clickable and inviting a tap.
    void OfferDie();
    // Every occupied cell arranged at once, each once, as a match taken up finds them.
    void ArrangeEveryCellAtOnce();
    platform::Sequence RollDice(int _diceindex, int _rolleddicecount);
    platform::Sequence ChangeTurn();
    platform::Sequence GameOver();
    // The chosen move starts: the offers end and the walk begins.
    void StartMove(int playerId, int pieceId);
    // The kernel moves the piece by the value; the walk then shows the move.
    platform::Sequence Move(int player_id, int piece_id, int rolledDiceFaceCount);
    void DiscoverKillPossibilities(int player_id, int global_index);
    platform::Sequence BackwardMove(int player_id, int piece_id);
    platform::Sequence BackwardMoveWhenKillCountMoreThenOne(int player_id, int piece_id);

    // How a placement shows: the glide of SPEED_FOR_SCALEUPDOWN that play shows, or at once,
    // as a match taken up finds its pieces.
    enum class Placing { Glide, AtOnce };
    void PieceArrangmentOnGrid(int movableGlobalPositionIndex, Placing placing = Placing::Glide);
    void PieceArrangmentPatternONE(const std::vector<Piece*>& pieceToBeArranged,
                                   Placing placing = Placing::Glide);
    void PieceArrangmentPatternTWO(const std::vector<Piece*>& pieceToBeArranged,
                                   Placing placing = Placing::Glide);
    void PieceArrangmentPatternTHREE(const std::vector<Piece*>& pieceToBeArranged,
                                     Placing placing = Placing::Glide);
    void PieceArrangmentOfHighlightedPieces(int globalIndexToRemove);

    // The wanted speed applied to every timed value of a match.
    void ApplyGameSpeed();

    // Starts a sequence in the match's scope, so leaving the match cancels it.
    void StartSequence(platform::Sequence sequence);
    void CancelMatchSequences();
    // A bot rolls by itself and chooses by the bot rule; so does player 0 when simulated.
    bool IsBot(int player) const;
    // Debug builds: the match keeps the rules' invariants, checked between turns.
    void CheckRules() const;
    // The one writer of the turn's fields: TURN_INDEX, the six run, the extra-turn flag and the
    // finishing order as the record has them, called where the match shows a change of them.
    void ShowTurn();
    // The one writer of a piece's place: its local index `local` and that index's cell (or
    // the yard's index), as a step of a walk or a placement shows it.
    void ShowPieceAt(Piece& piece, int local);
    platform::Vec2 CellPoint(int globalIndex) const;
    // One step of a walk: the piece's own object glides to the cell's point.
    void TweenPieceTo(const Piece& piece, int globalIndex, float duration, platform::Ease ease);
    // Puts the piece's inner visual at `at` with `scale` on `layer`; half size marks it shrunk.
    void Place(Piece& piece, platform::Vec2 at, platform::Vec2 scale, DrawLayer layer,
               Placing placing = Placing::Glide);
    // candidates_ = the player's pieces in `movable`, in piece order.
    void CollectCandidates(rules::PieceSet movable);
    // The player's entries of globalPieces (4p to 4p + 3); none once the match is cleared.
    std::span<Piece* const> PiecesOf(int player) const;

    platform::Scheduler& scheduler_;
    platform::TweenSystem& tweens_;
    platform::Random& random_;
    platform::Log& log_;
    platform::Scheduler::Scope matchScope_ = platform::Scheduler::DEFAULT_SCOPE;
    // The match: written by the kernel's transitions, and by setting a match up.
    rules::MatchRecord match_;
    // What the kernel made of the move being shown: the landing, the finish, the captures.
    rules::MoveOutcome moveShown_;
    // Storage of the read-only turn fields above.
    int turnShown_ = 0;
    std::vector<int> sixRunShown_;
    bool extraTurnShown_ = false;
    // The routes of the match's players, as the kernel reads them.
    rules::MatchRoutes routes_;
    GameSpeed gameSpeed_ = GameSpeed::Normal;
    GameSpeed wantedSpeed_ = GameSpeed::Normal;
    bots::BotLevel wantedLevel_ = bots::BotLevel::Normal;
    bots::BotLevel matchLevel_ = bots::BotLevel::Normal;
    // Chooses for every seat a bot plays, at the match's level, on the match's routes; its own
    // random source starts again with each match, so a seed and a script replay a match.
    std::unique_ptr<bots::ComputerPlayer> computer_;
    // From the last finisher to the game-over screen: fixed, not a tuning value, but paced as
    // the timing values are.
    float gameOverPause_ = 1.0f;
    rules::MatchDice diceCounts_{};
    // The roll the source gave, taken by the die's tap it makes (GiveRoll).
    std::optional<rules::DieRoll> givenRoll_;
    // Walks back of the running capture still under way; the last one to end ends the turn.
    int walksBackRunning_ = 0;
    // A roll is made and its move not yet: the roll's pause runs, or a person is to choose.
    bool rollAwaitsMove_ = false;
    // Scratch lists, reused every turn so a turn allocates nothing.
    std::vector<Piece*> candidates_;
    std::vector<Piece*> cellPieces_;
    std::vector<Piece*> capturedPieces_;
};

}  // namespace ludo
