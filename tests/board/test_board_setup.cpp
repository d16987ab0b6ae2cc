/*
 * Checks how GameBoardSetup starts and clears a match: the files it reads, the dice and seats it
 * picks, the pieces it makes, their colours, and what it hands to the rules engine. The fixture
 * serves the small test board from memory, makes four dice and one setup object, and counts the
 * scene's objects as a baseline. Tests start a match through SetUpMatch and end it through
 * LeaveMatch, which clears the board and then the engine. After a refused or cleared match the
 * scene must be back at the baseline, so that the next setup starts from the same state.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <variant>
#include <vector>

#include "board/GameBoardSetup.h"
#include "board/PositionFiles.h"
#include "core/DrawLayer.h"
#include "core/GameWords.h"
#include "core/InterstitialAds.h"
#include "platform/files/FolderResources.h"
#include "platform/services/Resources.h"
#include "tests/board/PieceAndDieFixture.h"
#include "tests/support/ShippedData.h"

namespace ludo::boardtest {
namespace {

using ::testing::Contains;
using ::testing::Not;
using ::testing::StartsWith;

// Serves position files from memory and remembers what was asked for, in order.
class FakeResources final : public platform::Resources {
public:
    std::variant<std::string, platform::FileFault> Read(std::string_view path) const override {
        // Noted before the lookup, so a request for a missing file is remembered too.
        asked.emplace_back(path);
        auto found = files.find(std::string(path));
        if (found == files.end()) return platform::FileFault(platform::FileFault::Kind::NotFound);
        return found->second;
    }
    std::map<std::string, std::string> files;
    // Mutable because Read is const in the interface, yet has to note each request.
    mutable std::vector<std::string> asked;
};

class CountingAds final : public InterstitialAds {
public:
    void ShowInterstitial() override { ++asked; }
    // One successful setup asks for one advertisement and a failed one for none; the tests compare
    // this count with the number of matches started.
    int asked = 0;
};

// Wraps plain points in the record type of a yard file, so that ToCompactJson writes them in the
// form the setup reads.
HomePositionsOnBoard YardRecord(const std::vector<platform::Vec2>& spots) {
    HomePositionsOnBoard yard;
    for (platform::Vec2 spot : spots) yard.homePositions.emplace_back(spot);
    return yard;
}

// Adds to the piece and die fixture what board setup needs: position files, one die for each of
// the four seats, pictures by colour, and the component under test.
class BoardSetupTest : public PieceAndDieFixture {
protected:
    BoardSetupTest() {
        logic.AdManagerRef = &ads;
        logic.AudioFXRef = &effects;
        for (int seat = 1; seat <= 4; ++seat) {
            // The dice exist before any match and belong to seats, not players. The setup switches
            // on those in use.
            dice[seat - 1] = MakeDie("Dice" + std::to_string(seat),
                                     {-2.0f, 3.0f * static_cast<float>(seat), 0.0f});
            // A leading zero marks the yard file of a seat and the bare number its route, so seat
            // 3 has "03" and "3".
            files.files["PositionsData/0" + std::to_string(seat)] =
                ToCompactJson(YardRecord(layout.yards[seat - 1]));
            files.files["PositionsData/" + std::to_string(seat)] =
                ToCompactJson(layout.routes[seat - 1]);
        }
        files.files["PositionsData/MovableBoardPositions"] = ToCompactJson(layout.cells);
        for (int c = 0; c < 4; ++c) {
            // The index is the value of the player colour, so brightPieces[1], darkPieces[1] and
            // boards[1] are all green.
            const std::string name = COLOR_WORDS.entries[c].word;
            brightPieces[c] = scene.LoadSprite("pieces/bright_" + name);
            darkPieces[c] = scene.LoadSprite("pieces/dark_" + name);
            boards[c] = scene.LoadSprite("board/board_" + name);
        }
        setupObject = scene.Create("BoardSetup");
        setup = &AddBoardSetup(setupObject, files);
        // Counted last, so that the dice, the setup object and its board picture are included.
        // What a match adds is then the difference from this number.
        baseline = scene.ObjectCount();
    }

    // Takes the resources as a parameter so that a test can build a second setup on the shipped
    // files with the same dice and engine.
    GameBoardSetup& AddBoardSetup(platform::ObjectRef object, platform::Resources& resources) {
        // The picture is a child of the setup object, as the pieces will be, which is why Pieces()
        // has to filter by component.
        platform::ObjectRef picture = scene.Create("Board", object);
        picture->sprite.emplace().sortingLayer = DrawLayer::Board;
        GameBoardSetup& added = object->AddComponent<GameBoardSetup>(resources, log);
        added.GameLogicRef = &logic;
        added.AudioFXRef = &effects;
        added.pieceTemplate = pieceTemplate;
        added.boardTransform = picture;
        for (int k = 0; k < 4; ++k) added.gameDice[k] = &DieOn(dice[k]);
        added.themeBrightPieceColorSprites = brightPieces;
        added.themeBrightBoardSprite = scene.LoadSprite("board/board_bright");
        added.themeBrightBoardSpriteArrayRef = boards;
        added.themeGooglePieceColorSprites = darkPieces;
        added.themeGoogletBoardSprite = scene.LoadSprite("board/board_dark");
        return added;
    }

    bool SetUpMatch(PlayerColor color, PlayerCount count, GameTheme theme = GameTheme::Bright) {
        // Emptied first, so that the list afterwards holds the requests of this one setup.
        files.asked.clear();
        return setup->SetupGameBoard(color, GameType::WithBot, count, theme);
    }

    // Ends both halves of a match: the objects on the board, then the engine's records. Tests that
    // start a second match call this in between.
    void LeaveMatch() {
        setup->ClearGameBoard();
        logic.ClearGameData();
    }

    // The piece objects under the board-setup object, in child order.
    std::vector<platform::ObjectRef> Pieces() const {
        std::vector<platform::ObjectRef> pieces;
        // A reference to a destroyed object tests false, so the first condition guards the
        // component lookup.
        for (platform::ObjectRef child : setupObject->Children())
            if (child && child->GetComponent<GamePiece>()) pieces.push_back(child);
        return pieces;
    }

    const platform::Sprite* BoardPicture() const {
        return setup->boardTransform->sprite->sprite;
    }

    static const platform::Sprite* ColorSpriteOf(const Piece* piece) {
        // The cast relies on the pieces being made from the fixture's template, which carries a
        // GamePiece.
        return static_cast<const GamePiece*>(piece)->pieceColorRenderer->sprite->sprite;
    }


    FakeResources files;
    CountingAds ads;
    std::array<platform::ObjectRef, 4> dice;
    std::array<const platform::Sprite*, 4> brightPieces{};
    std::array<const platform::Sprite*, 4> darkPieces{};
    std::array<const platform::Sprite*, 4> boards{};
    platform::ObjectRef setupObject;
    GameBoardSetup* setup = nullptr;
    // Number of scene objects with no match set up.
    std::size_t baseline = 0;
};

// --- seats, dice and the files read, by player count ---

struct SeatRow {
    // What one player count must lead to. In `filesRead` a seat's yard comes before its route,
    // seat by seat, and the cell file comes last.
    PlayerCount count;
    std::vector<int> seats;  // of player 0, 1, ...
    std::vector<std::string> filesRead;
};

void PrintTo(const SeatRow& row, std::ostream* out) {
    *out << static_cast<int>(row.count) << " players";
}

// Joins the fixture with a parameter, because BoardSetupTest itself also serves plain tests that
// have none.
class BoardSetupSeats : public BoardSetupTest, public ::testing::WithParamInterface<SeatRow> {};

TEST_P(BoardSetupSeats, PlayersSitAtTheirSeatsWithTheSeatsDiceAndFiles) {
    const SeatRow& row = GetParam();
    std::vector<std::string> expectedFiles;
    for (const std::string& name : row.filesRead) expectedFiles.push_back("PositionsData/" + name);
    // The first setup goes on to check the whole folder; later ones read the match's files only.
    ASSERT_TRUE(SetUpMatch(PlayerColor::Yellow, row.count)) << setup->LastError();
    // The first setup must have asked for more than the match needs; the list is then cut to the
    // match's part, so that order and names can be compared.
    ASSERT_GT(files.asked.size(), expectedFiles.size());
    files.asked.resize(expectedFiles.size());
    EXPECT_EQ(files.asked, expectedFiles);
    LeaveMatch();
    // The checks from here on look at the second match, so they also show that nothing of the
    // first is left, for example 4 * n pieces and not 8 * n.
    ASSERT_TRUE(SetUpMatch(PlayerColor::Yellow, row.count)) << setup->LastError();
    EXPECT_EQ(files.asked, expectedFiles);
    const int n = static_cast<int>(row.count);

    ASSERT_EQ(setup->CurrentGameDice().size(), static_cast<std::size_t>(n));
    for (int seat = 1; seat <= 4; ++seat) {
        const auto used = std::find(row.seats.begin(), row.seats.end(), seat);
        // A die whose seat has no player must be switched off: with two players those are the dice
        // of seats 2 and 4.
        EXPECT_EQ(dice[seat - 1]->ActiveSelf(), used != row.seats.end()) << "die of seat " << seat;
    }
    for (int player = 0; player < n; ++player) {
        const int seat = row.seats[player];
        GameDice* die = setup->CurrentGameDice()[player];
        EXPECT_EQ(die, &DieOn(dice[seat - 1])) << "player " << player;
        // The id is the player's index, not the seat: with two players the die of seat 3 has id 1.
        EXPECT_EQ(die->diceID, player);
        for (int i = 0; i < 4; ++i) {
            const Piece* piece = setup->CurrentPlayerPieces()[player][i];
            const platform::Vec3 at = piece->transformToMove->localPosition;
            EXPECT_EQ((platform::Vec2{at.x, at.y}), layout.yards[seat - 1][i]);
        }
    }
    EXPECT_EQ(Pieces().size(), static_cast<std::size_t>(4 * n));
    EXPECT_EQ(logic.CURRENT_PLAYER_COUNT, n);
    EXPECT_EQ(logic.globalPieces.size(), static_cast<std::size_t>(4 * n));
    // The last player tells the seatings apart best: of two players it is player 1, who must have
    // the route of seat 3.
    EXPECT_EQ(logic.playerPath[n - 1].movablePositionIndex,
              layout.routes[row.seats[n - 1] - 1].movablePositionIndex);
    // Two matches were started, one advertisement each.
    EXPECT_EQ(ads.asked, 2);
}

INSTANTIATE_TEST_SUITE_P(
    ByPlayerCount, BoardSetupSeats,
    ::testing::Values(
        SeatRow{PlayerCount::Two, {1, 3}, {"01", "1", "03", "3", "MovableBoardPositions"}},
        SeatRow{PlayerCount::Three, {1, 2, 3},
                {"01", "1", "02", "2", "03", "3", "MovableBoardPositions"}},
        SeatRow{PlayerCount::Four, {1, 2, 3, 4},
                {"01", "1", "02", "2", "03", "3", "04", "4", "MovableBoardPositions"}}),
    [](const ::testing::TestParamInfo<SeatRow>& info) {
        return std::to_string(static_cast<int>(info.param.count)) + "Players";
    });

// --- colours and themes ---

TEST_F(BoardSetupTest, ColourTablesFollowTheUserColourAndTheSeats) {
    // Rows by user colour: 3 or 4 players, then 2 players.
    const int threeOrFour[4][4] = {{0, 1, 2, 3}, {1, 2, 3, 0}, {2, 3, 0, 1}, {3, 0, 1, 2}};
    // The first two entries are the players' colours, which sit opposite each other; the last two
    // are the colours left over, in ascending order. For green that is 1 and 3, then 0 and 2.
    const int two[4][4] = {{0, 2, 1, 3}, {1, 3, 0, 2}, {2, 0, 1, 3}, {3, 1, 0, 2}};
    for (PlayerCount count : {PlayerCount::Two, PlayerCount::Three, PlayerCount::Four}) {
        for (int c = 0; c < 4; ++c) {
            SCOPED_TRACE("players " + std::to_string(static_cast<int>(count)) + ", colour " +
                         COLOR_WORDS.entries[c].word);
            ASSERT_TRUE(SetUpMatch(static_cast<PlayerColor>(c), count));
            // The setup fills four entries whatever the player count, so the whole row is
            // compared, not just the part in use.
            const auto& table = count == PlayerCount::Two ? two[c] : threeOrFour[c];
            EXPECT_TRUE(std::equal(std::begin(table), std::end(table),
                                   setup->pieceColorSpritesIndex.begin()));
            // The board picture depends on the user's colour alone, not on how many play.
            EXPECT_EQ(BoardPicture(), boards[c]);
            const int n = static_cast<int>(count);
            for (int player = 0; player < n; ++player) {
                // Seat k + 1 always gets colour (c + k) mod 4, as the board picture shows.
                const int seat = n == 2 ? 2 * player + 1 : player + 1;
                // Ties the two tables to one rule. For green and two players, player 1 at seat 3
                // gets (1 + 3 - 1) % 4 = 3, the second entry of that row.
                EXPECT_EQ(table[player], (c + seat - 1) % 4);
                for (const Piece* piece : setup->CurrentPlayerPieces()[player])
                    EXPECT_EQ(ColorSpriteOf(piece), brightPieces[table[player]]);
            }
            LeaveMatch();
        }
    }
}

TEST_F(BoardSetupTest, ThemeChoosesThePiecePicturesAndTheBoardStaysPerColour) {
    ASSERT_TRUE(SetUpMatch(PlayerColor::Green, PlayerCount::Four, GameTheme::Dark));
    // Looks anywhere in the log, because the first setup also writes the problems of the board
    // check there.
    EXPECT_THAT(log.lines, Contains("Dark Theme"));
    EXPECT_EQ(BoardPicture(), boards[1]);
    for (int player = 0; player < 4; ++player)
        EXPECT_EQ(ColorSpriteOf(setup->CurrentPlayerPieces()[player][0]),
                  darkPieces[(1 + player) % 4]);
    LeaveMatch();

    ASSERT_TRUE(SetUpMatch(PlayerColor::Green, PlayerCount::Four, GameTheme::Bright));
    // The board check does not log again for a second match, so the theme is the last line here.
    EXPECT_EQ(log.lines.back(), "Bright Theme");
    EXPECT_EQ(BoardPicture(), boards[1]);
    EXPECT_EQ(ColorSpriteOf(setup->CurrentPlayerPieces()[0][0]), brightPieces[1]);
}

// --- pieces ---

TEST_F(BoardSetupTest, PiecesAreNamedByPlayerAndPieceAndWaitInTheirYards) {
    ASSERT_TRUE(SetUpMatch(PlayerColor::Red, PlayerCount::Four));
    const std::vector<platform::ObjectRef> pieces = Pieces();
    ASSERT_EQ(pieces.size(), 16u);
    for (int j = 0; j < 4; ++j) {
        for (int i = 0; i < 4; ++i) {
            // Pieces are made player by player, four at a time, so piece 3 of player 2 is child 4
            // * 2 + 3 = 11 and is named "Piece23".
            const platform::ObjectRef object = pieces[4 * j + i];
            EXPECT_EQ(object->Name(), "Piece" + std::to_string(j) + std::to_string(i));
            EXPECT_EQ(object->Parent(), setupObject);
            const GamePiece& piece = PieceOn(object);
            EXPECT_EQ(&piece, setup->CurrentPlayerPieces()[j][i]);
            EXPECT_EQ(piece.playerID, j);
            EXPECT_EQ(piece.pieceID, i);
            EXPECT_TRUE(piece.IsOnHome());
            // A piece waiting in its yard must not take clicks just after setup.
            EXPECT_FALSE(piece.pieceCollider->clickArea->enabled);
            // With four players, player j sits at seat j + 1, so the player index also finds the
            // yard.
            EXPECT_EQ(piece.HomePosition(), layout.yards[j][i]);
        }
    }
}

TEST_F(BoardSetupTest, AFifthYardSpotIsKeptButNeverUsed) {
    HomePositionsOnBoard yard = YardRecord(layout.yards[2]);
    // The file may hold more spots than there are pieces. The extra one stays in the list, and the
    // four pieces take the first four.
    yard.homePositions.emplace_back(7.5f, -7.5f);
    files.files["PositionsData/03"] = ToCompactJson(yard);
    ASSERT_TRUE(SetUpMatch(PlayerColor::Red, PlayerCount::Four));

    const std::vector<platform::Vec2>& spots = setup->CurrentPlayerHomePositions()[2];
    ASSERT_EQ(spots.size(), 5u);
    EXPECT_EQ(spots[4], (platform::Vec2{7.5f, -7.5f}));
    for (platform::ObjectRef object : Pieces())
        EXPECT_NE(PieceOn(object).HomePosition(), spots[4]) << object->Name();
}

// --- leaving a match ---

TEST_F(BoardSetupTest, ClearingRemovesEveryPieceAndTheNextMatchStartsFresh) {
    ASSERT_TRUE(SetUpMatch(PlayerColor::Green, PlayerCount::Four));
    // Kept to show below that the objects themselves are gone, not merely moved out of the setup
    // object.
    const std::vector<platform::ObjectRef> firstPieces = Pieces();
    // Leave the dice and the board the way a match can leave them.
    for (platform::ObjectRef die : dice) {
        DieOn(die).diceImage->localRotation = 200.0f;
        DieOn(die).diceImage->localScale = {0.1f, 0.1f};
    }
    setup->boardTransform->localRotation = 90.0f;

    LeaveMatch();
    // A reference to an object that was destroyed turns false.
    for (platform::ObjectRef piece : firstPieces) EXPECT_FALSE(piece);
    EXPECT_TRUE(Pieces().empty());
    // Back at the baseline: the match left no object behind, whether a piece or a part of one.
    EXPECT_EQ(scene.ObjectCount(), baseline);
    for (platform::ObjectRef die : dice) EXPECT_FALSE(die->ActiveSelf());
    EXPECT_EQ(setup->boardTransform->localRotation, 0.0f);
    // The colour table stays for the game-over screen until the next setup.
    EXPECT_EQ(setup->pieceColorSpritesIndex, (std::array<int, 4>{1, 2, 3, 0}));

    ASSERT_TRUE(SetUpMatch(PlayerColor::Blue, PlayerCount::Two, GameTheme::Dark));
    EXPECT_EQ(Pieces().size(), 8u);
    EXPECT_EQ(setup->pieceColorSpritesIndex, (std::array<int, 4>{3, 1, 0, 2}));
    // Goes through all four dice although two are in use, so the dice of the empty seats are put
    // back as well.
    for (platform::ObjectRef die : dice) {
        EXPECT_EQ(DieOn(die).diceImage->localRotation, 0.0f);
        EXPECT_EQ(DieOn(die).diceImage->localScale, (platform::Vec2{1.0f, 1.0f}));
    }
    EXPECT_EQ(logic.globalPieces.size(), 8u);
    // The pieces of a player stand together, four each, so index 4 is the first piece of player 1.
    EXPECT_EQ(logic.globalPieces[4]->playerID, 1);
}

// With no match there is nothing to remove: the object count stays the same and a setup of three
// players still makes 3 * 4 = 12 pieces.
TEST_F(BoardSetupTest, ClearingBeforeAnyMatchIsHarmless) {
    setup->ClearGameBoard();
    EXPECT_EQ(scene.ObjectCount(), baseline);
    ASSERT_TRUE(SetUpMatch(PlayerColor::Red, PlayerCount::Three));
    EXPECT_EQ(Pieces().size(), 12u);
}

// --- damaged or missing position files ---

struct DamagedFile {
    const char* what;
    std::string file;                  // lookup name under PositionsData/
    std::optional<std::string> text;   // nothing: the file is missing
    std::string blamed;                // the file the message must name
};

void PrintTo(const DamagedFile& damage, std::ostream* out) { *out << damage.what; }

class BoardSetupDamaged : public BoardSetupTest,
                          public ::testing::WithParamInterface<DamagedFile> {};

// The damage may show before or after the pieces are made, and the outcome must be the same: no
// pieces, the dice off, an empty engine and no advertisement.
TEST_P(BoardSetupDamaged, TheMatchDoesNotStartAndNothingIsLeft) {
    const DamagedFile& damage = GetParam();
    const std::string key = "PositionsData/" + damage.file;
    // Saved before the damage so that the same file can be put back at the end, in the same scene.
    const std::string good = files.files[key];
    if (damage.text)
        files.files[key] = *damage.text;
    else
        files.files.erase(key);

    EXPECT_FALSE(SetUpMatch(PlayerColor::Red, PlayerCount::Four));
    const std::string& error = setup->LastError();
    EXPECT_THAT(error, StartsWith("PositionsData/" + damage.blamed + ".json: "));
    // The error is logged as well as kept, with the same wording after the prefix.
    EXPECT_NE(std::find(log.lines.begin(), log.lines.end(), "Match not started: " + error),
              log.lines.end());
    EXPECT_TRUE(Pieces().empty());
    EXPECT_EQ(scene.ObjectCount(), baseline);
    for (platform::ObjectRef die : dice) EXPECT_FALSE(die->ActiveSelf());
    // The engine must not have been given a half-made match.
    EXPECT_TRUE(logic.globalPieces.empty());
    EXPECT_EQ(ads.asked, 0);

    // Repaired, the same setup works: the game stays usable.
    files.files[key] = good;
    ASSERT_TRUE(SetUpMatch(PlayerColor::Red, PlayerCount::Four)) << setup->LastError();
    // A successful setup also clears the error of the failed one.
    EXPECT_TRUE(setup->LastError().empty());
    EXPECT_EQ(Pieces().size(), 16u);
}

// Changes one entry of a copy and leaves the length and the JSON valid, so that the value itself
// is the single fault.
std::string RouteWithEntry(const PlayerPath& route, std::size_t index, int value) {
    PlayerPath changed = route;
    changed.movablePositionIndex[index] = value;
    return ToCompactJson(changed);
}

INSTANTIATE_TEST_SUITE_P(
    Files, BoardSetupDamaged,
    ::testing::Values(
        DamagedFile{"missing yard", "03", std::nullopt, "03"},
        DamagedFile{"route not JSON", "2", "{\"movablePositionIndex\":[0,1,", "2"},
        DamagedFile{"short route", "4", "{\"movablePositionIndex\":[0,1,2]}", "4"},
        DamagedFile{"yard of three", "01",
                    "{\"homePositions\":[{\"x\":0,\"y\":0},{\"x\":1,\"y\":0},{\"x\":2,\"y\":0}]}",
                    "01"},
        // The cell file is read after the pieces were made: they must go again.
        DamagedFile{"missing cell file", "MovableBoardPositions", std::nullopt,
                    "MovableBoardPositions"},
        DamagedFile{"cell file without its member", "MovableBoardPositions", "{\"cells\":[]}",
                    "MovableBoardPositions"},
        DamagedFile{"route entry beyond the cells", "3",
                    RouteWithEntry(SmallBoard().routes[2], 30, 999), "3"}),
    [](const ::testing::TestParamInfo<DamagedFile>& info) {
        std::string name = info.param.what;
        // Test names may not contain spaces: "missing yard" becomes "missing_yard". Other
        // punctuation in `what` would still be refused.
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

TEST_F(BoardSetupTest, UnknownSelectionsAreRefusedBeforeAnythingChanges) {
    // Player counts run from two to four and colours from 0 to 3, so 5 and 4 are the first values
    // beyond.
    EXPECT_FALSE(setup->SetupGameBoard(PlayerColor::Red, GameType::Local,
                                       static_cast<PlayerCount>(5), GameTheme::Bright));
    EXPECT_EQ(setup->LastError(), "unknown player count 5");
    EXPECT_FALSE(setup->SetupGameBoard(static_cast<PlayerColor>(4), GameType::Local,
                                       PlayerCount::Two, GameTheme::Bright));
    EXPECT_EQ(setup->LastError(), "unknown player colour 4");
    // Neither call got as far as asking for a file, so the selections are judged before any
    // reading.
    EXPECT_TRUE(files.asked.empty());
    EXPECT_EQ(scene.ObjectCount(), baseline);
}

// --- a saved match taken up ---

TEST_F(BoardSetupTest, ASavedMatchIsSetUpWithEveryPieceOnItsSavedCell) {
    rules::MatchRecord saved = rules::MatchRecord::Start(2);
    // Values are positions along the player's own route: -1 is the yard, 0 the entry cell and 56
    // the last entry. Player 0 thus covers the yard, both ends and a cell between.
    saved.pieces[0] = {-1, 0, 13, 56};
    saved.pieces[1] = {5, -1, -1, -1};
    saved.turn = 1;
    ASSERT_TRUE(setup->SetupGameBoard(PlayerColor::Blue, GameType::Local, PlayerCount::Two,
                                      GameTheme::Dark, saved))
        << setup->LastError();

    // Reading the whole record back compares the turn and the other fields too, not just the
    // pieces.
    EXPECT_EQ(logic.Record(), saved);
    for (int j = 0; j < 2; ++j)
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(::testing::Message() << "piece " << i << " of player " << j);
            const auto& piece = static_cast<const GamePiece&>(*logic.currentPlayerPieces[j][i]);
            const int local = saved.pieces[j][i];
            const platform::Vec3 at = piece.transformToMove->localPosition;
            // Player 1 of two sits at seat 3.
            const PlayerPath& route = layout.routes[j == 0 ? 0 : 2];
            // Turns the route position into a cell number. The yard has none and keeps its own
            // value, which also avoids indexing the route with -1.
            const int cell = local == rules::YARD ? rules::YARD : route.movablePositionIndex[local];
            EXPECT_EQ(piece.currentGlobalIndex, cell);
            EXPECT_EQ((platform::Vec2{at.x, at.y}),
                      cell == rules::YARD ? piece.HomePosition() : CellPoint(cell));
        }
    EXPECT_EQ(logic.TURN_INDEX, 1);
    // The saved turn is 1, so the die to be clicked is that of player 1, which lies at index 2
    // because the seat is 3.
    EXPECT_TRUE(DieOn(dice[2]).diceCollider->clickArea->enabled) << "player 1's die, at seat 3";
    EXPECT_EQ(setup->pieceColorSpritesIndex, (std::array<int, 4>{3, 1, 0, 2}));

    LeaveMatch();
    // A saved match must have as many players as the selection; if not, it is refused and no piece
    // is made.
    EXPECT_FALSE(setup->SetupGameBoard(PlayerColor::Red, GameType::Local, PlayerCount::Three,
                                       GameTheme::Bright, saved));
    EXPECT_EQ(setup->LastError(), "the saved match has 2 players, not 3");
    EXPECT_TRUE(Pieces().empty());
}

// --- boards that depart from the traditional one ---

// The small board's track runs in a row, so it closes with a jump from its last cell back to
// its first; its home columns stand apart from the track too.
TEST_F(BoardSetupTest, ABoardOffTheTraditionalShapeIsPlayedAndItsProblemsLoggedOnce) {
    // Counts the log lines with the board check's prefix. The log is not emptied between matches,
    // so an unchanged count means nothing was added.
    const auto boardChecks = [this] {
        return std::count_if(log.lines.begin(), log.lines.end(), [](const std::string& line) {
            return line.rfind("Board check: ", 0) == 0;
        });
    };
    ASSERT_TRUE(SetUpMatch(PlayerColor::Red, PlayerCount::Four)) << setup->LastError();
    // Seat 2 enters at cell 13, so entry 38 is cell 13 + 38 = 51 and entry 39 wraps round to cell
    // 0, at the other end of the row.
    EXPECT_THAT(log.lines, Contains("Board check: PositionsData/2.json: entry 39 (cell 0) is not "
                                    "next to entry 38 (cell 51)"));
    const auto logged = boardChecks();
    EXPECT_GT(logged, 0);
    // The problems are logged, but they do not stop the match.
    EXPECT_EQ(Pieces().size(), 16u);
    EXPECT_EQ(logic.globalPieces.size(), 16u);

    LeaveMatch();
    ASSERT_TRUE(SetUpMatch(PlayerColor::Red, PlayerCount::Two));
    EXPECT_EQ(boardChecks(), logged) << "once per run, not once per match";
}

// --- the shipped position files ---

TEST_F(BoardSetupTest, TheShippedFilesSetUpAFourPlayerMatchWithoutAProblem) {
    platform::FolderResources shipped(testsupport::SHIPPED_DATA);
    // Replaces the fixture's setup object, so that SetUpMatch and Pieces() now work on the one
    // with the shipped files.
    setupObject = scene.Create("ShippedBoardSetup");
    setup = &AddBoardSetup(setupObject, shipped);

    ASSERT_TRUE(SetUpMatch(PlayerColor::Red, PlayerCount::Four)) << setup->LastError();
    // This is the new component's first match, so the check of the whole folder would have logged
    // its problems here.
    for (const std::string& line : log.lines) EXPECT_THAT(line, Not(StartsWith("Board check: ")));
    ASSERT_EQ(Pieces().size(), 16u);
    const BoardData& board = testsupport::ShippedBoard(4);
    // With four players the seats follow the players in order, so seat 3's pieces begin at child 4
    // * (3 - 1) = 8.
    for (int seat = 1; seat <= 4; ++seat)
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(PieceOn(Pieces()[4 * (seat - 1) + i]).HomePosition(),
                      board.yards[seat - 1][i]);
    EXPECT_EQ(logic.playerPath.size(), 4u);
}

}  // namespace
}  // namespace ludo::boardtest
