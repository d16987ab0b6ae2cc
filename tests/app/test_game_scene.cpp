/*
 * Plays the board game through a headless app, using named taps, waits and a simulated back key,
 * and then reads the resulting scene objects, rules and sounds. Tests built on the GameAppTest
 * fixture share its ready `game`, while the screen fit and layout tests build a HeadlessGame for
 * each size or state and must call Start themselves. The checks cover draw order, where the dice
 * sit, how the board fits the screen, piece colours and which controls can be reached. The helpers
 * at the top turn scene objects into pieces, dice and layers, and rely on pieces being listed four
 * to a player, in player order.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/scene/GameScene.h"
#include "board/GameDice.h"
#include "board/GamePiece.h"
#include "core/DrawLayer.h"
#include "platform/headless/MemorySettingsStore.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "tests/app/HeadlessGame.h"

namespace ludo {
namespace {

using testsupport::GameAppTest;
using testsupport::HeadlessGame;

// Looks at direct children of the setup object and keeps their order. Callers depend on that
// order: piece i of player j is read as entry 4 * j + i.
std::vector<platform::ObjectRef> PiecesOf(GameScene& game) {
    std::vector<platform::ObjectRef> pieces;
    for (platform::ObjectRef child : game.BoardSetupObject()->Children())
        if (child->GetComponent<GamePiece>()) pieces.push_back(child);
    return pieces;
}

// The die that sits nearest the yard of the player's pieces (all four in the yard).
platform::ObjectRef DieNearestTheYardOf(GameScene& game, int player) {
    // The caller must have set up a match that includes this player, since the indexing below has
    // no bounds check. Player 1 reads entries 4 to 7.
    const std::vector<platform::ObjectRef> pieces = PiecesOf(game);
    float x = 0.0f, y = 0.0f;
    for (int i = 0; i < 4; ++i) {
        // Adding a quarter of each position gives the mean of the four, which is the middle of the
        // yard while none has left it.
        x += pieces[4 * player + i]->WorldPosition().x / 4.0f;
        y += pieces[4 * player + i]->WorldPosition().y / 4.0f;
    }
    // Hidden dice are compared too, so the answer is the nearest of all the scene's dice, not just
    // of those in play. The reference stays empty if there are no dice.
    platform::ObjectRef nearest;
    float nearestDistance = 1e9f;
    for (platform::ObjectRef die : game.Dice()) {
        const float distance = std::hypot(die->WorldPosition().x - x, die->WorldPosition().y - y);
        if (distance < nearestDistance) {
            nearest = die;
            nearestDistance = distance;
        }
    }
    return nearest;
}

// The die the rules roll for the player.
platform::ObjectRef DieOf(HeadlessGame& game, int player) {
    // A cast to a reference throws std::bad_cast if the rules hold some other kind of die, so a
    // wrong type fails the test here instead of passing a null on.
    return dynamic_cast<const GameDice&>(*game.Logic().currentGameDice[player]).Owner();
}

// The template must stay hidden, because it is a model for pieces and not a piece in play.
TEST_F(GameAppTest, BuildsTheBoardAndAnInactivePieceTemplate) {
    GameScene& scene = game.Game();
    ASSERT_TRUE(scene.GameBoard()->Find("BoardSetup/Board"));
    EXPECT_EQ(scene.BoardPicture()->sprite->size,
              (platform::Vec2{GameScene::BOARD_SIZE, GameScene::BOARD_SIZE}));
    EXPECT_FALSE(scene.PieceTemplate()->ActiveInHierarchy());
    EXPECT_TRUE(scene.PieceTemplate()->GetComponent<GamePiece>());
    // ActiveSelf reads the plus sign's own switch. ActiveInHierarchy would be false here whatever
    // that switch says, because the template above it is inactive.
    EXPECT_FALSE(scene.PieceTemplate()->Find("Scale/PlusSign")->ActiveSelf());
}

// The draw layers of every sprite and text below `object`, shown or not.
void CollectLayers(const platform::SceneObject& object, std::set<int>& places) {
    // An object may carry a sprite, a text, both or neither. The set keeps one entry for each
    // place however many objects share it, and the recursion goes on below objects that draw
    // nothing themselves.
    if (object.sprite) places.insert(object.sprite->sortingLayer.Place());
    if (object.text) places.insert(object.text->sortingLayer.Place());
    for (const platform::ObjectRef& child : object.Children()) CollectLayers(*child, places);
}

TEST_F(GameAppTest, EveryLayerDrawnIsALayerOfTheGameAndEachDrawsOverWhatItMustCover) {
    // A match has to be running first, so that the pieces are in the scene when the layers are
    // collected.
    ASSERT_TRUE(game.Tap("play"));
    const platform::Scene& objects = game.app.Scene();
    const GameLogic& logic = game.Logic();
    std::set<int> used;
    for (const platform::ObjectRef& root : objects.Roots()) CollectLayers(*root, used);
    // An empty word is taken to mean that the number matches no layer of the game. The number is
    // streamed into the failure message, as there is then no word to show.
    for (const int place : used)
        EXPECT_STRNE(LAYER_WORDS.WordOf(static_cast<DrawLayer>(place)), "") << place;

    // Back to front: the board, a piece alone on its cell, the pieces sharing a cell in slot
    // order, a walking piece, an offered one, the badges, the screens, the ads.
    const auto order = [](platform::SortingLayer layer) { return layer.Place(); };
    GameScene& scene = game.Game();
    std::vector<std::pair<std::string, int>> backToFront{
        {"the board", order(scene.BoardPicture()->sprite->sortingLayer)},
        {"a piece alone", order(DrawLayer(logic.normalPieceSortingLayerName))}};
    // The slots go in by index, so each later slot must draw over the one before it. A slot added
    // to the rules is covered without a change here.
    for (std::size_t slot = 0; slot < logic.scaledPieceSortingLayerNames.size(); ++slot)
        backToFront.emplace_back("slot " + std::to_string(slot),
                                 order(DrawLayer(logic.scaledPieceSortingLayerNames[slot])));
    backToFront.insert(
        backToFront.end(),
        {{"a walking piece", order(DrawLayer(logic.movingPieceSortingLayerName))},
         {"an offered piece", order(DrawLayer(logic.highlightedSortingLayerName))},
         {"a badge",
          order(scene.GameUI().winElements[0]->Find("Background")->sprite->sortingLayer)},
         {"the home button", order(scene.Controls().Find("home")->object->sprite->sortingLayer)},
         {"an ad", order(game.app.Ads().Display().Root()->Find("Banner")->sprite->sortingLayer)}});
    // Comparing neighbours is enough, since a strict order carries through the whole list. Two
    // equal places fail as well, because a shared layer would not settle which one covers the
    // other. The loop starts at 1 because each entry is compared with the one before it.
    for (std::size_t k = 1; k < backToFront.size(); ++k)
        EXPECT_LT(backToFront[k - 1].second, backToFront[k].second)
            << backToFront[k].first << " must draw over " << backToFront[k - 1].first;
    // Each die beside its yard, over the board.
    for (platform::ObjectRef die : scene.Dice())
        EXPECT_LT(backToFront[0].second,
                  order(die->GetComponent<GameDice>()->diceImage->sprite->sortingLayer));
}

TEST_F(GameAppTest, EachDieSitsBesideItsYardClearOfTheBoardAndTheBanner) {
    const float halfBoard = GameScene::BOARD_SIZE / 2.0f;
    // World y is zero at the middle of the view, so its bottom edge lies at minus half the height
    // and the banner rises from there.
    const float bannerTop = -GameScene::VIEW_HEIGHT / 2.0f + GameScene::BANNER_HEIGHT;
    // Seat 1 bottom left, then clockwise.
    const float sides[4][2] = {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};
    // The index into Dice() is the seat less one, matching the rows of `sides`: entry 1 is seat 2,
    // at the top left with x negative and y positive.
    for (int k = 0; k < 4; ++k) {
        const platform::SceneObject& die = *game.Game().Dice()[k];
        const platform::Vec2 at = die.WorldPosition();
        float reach = 0.0f;
        // The tap area is measured, not the picture, so a die passes only if its touchable part is
        // clear too. The largest distance from the centre counts, whichever side it lies on.
        for (platform::Vec2 p : die.clickArea->points) reach = std::max(reach, std::fabs(p.y));
        // copysign reduces each coordinate to 1 or -1, so this compares the quarter of the view
        // and not the exact spot.
        EXPECT_EQ(std::copysign(1.0f, at.x), sides[k][0]) << die.Name();
        EXPECT_EQ(std::copysign(1.0f, at.y), sides[k][1]) << die.Name();
        // Distance from the middle less the reach is the die's edge nearest the board. Taking the
        // absolute value lets one check serve the dice above and below.
        EXPECT_GT(std::fabs(at.y) - reach, halfBoard) << die.Name() << " overlaps the board";
        EXPECT_GT(at.y - reach, bannerTop) << die.Name() << " reaches into the banner";
        EXPECT_LT(std::fabs(at.y) + reach, GameScene::VIEW_HEIGHT / 2.0f) << die.Name();
        EXPECT_LT(std::fabs(at.x) + reach, halfBoard) << die.Name();
    }
}

// The seat whose turn it is shows from arm's length: its die framed in its colour, its
// player's name beside it; the waiting dice show neither.
TEST_F(GameAppTest, TheDieOfThePlayerToMoveIsFramedInItsColourAndNamed) {
    // Both kinds of match run in the same app, one after the other. The home and leave taps at the
    // end of each pass bring back the selection screen, which the next mode tap needs.
    for (const bool bots : {true, false}) {
        SCOPED_TRACE(bots ? "computer" : "local");
        ASSERT_TRUE(game.Tap(bots ? "mode bot" : "mode local"));
        // The count is chosen in the panel that the mode tap opens, and that panel is closed
        // before play is tapped. Three players give one die to move and two that wait.
        ASSERT_TRUE(game.Tap("count 3"));
        ASSERT_TRUE(game.Tap("close"));
        ASSERT_TRUE(game.Tap("play"));
        const std::vector<GameDice*>& dice = game.Game().BoardSetup().CurrentGameDice();
        for (int player = 0; player < 3; ++player) {
            const GameDice& die = *dice[player];
            EXPECT_EQ(HeadlessGame::Shown(die.turnGlow), player == 0);
            EXPECT_EQ(HeadlessGame::Shown(die.turnName), player == 0);
            // The condition groups as (player == 0 && bots), so a match against the computer reads
            // You, Player 2, Player 3, and a local one Player 1, Player 2, Player 3. The text is
            // checked on the waiting dice as well, although it is hidden there.
            EXPECT_EQ(die.turnName->text->text,
                      player == 0 && bots ? "You" : "Player " + std::to_string(player + 1));
            EXPECT_EQ(die.turnGlow->sprite->tint, game.Ui().PlayerColorOf(player));
        }
        ASSERT_TRUE(game.Tap("home"));
        ASSERT_TRUE(game.Tap("leave"));
    }
}

// A new player learns the first rule from the first match; the first six ends the lesson.
TEST_F(GameAppTest, TheFirstMatchShowsAHintUntilTheFirstSix) {
    // The same object is watched through both matches, so the last check sees whether the lesson
    // stays learnt after leaving a match.
    const platform::ObjectRef hint = game.Ui().firstMatchHint;
    ASSERT_TRUE(game.Tap("play"));
    ASSERT_TRUE(HeadlessGame::Shown(hint));
    EXPECT_EQ(hint->text->text, "Roll a 6 to bring a piece out");
    // The roll is fixed before the tap, because an ordinary first roll could be the six that ends
    // the lesson.
    game.Ui().RollDiceWith(3);
    ASSERT_TRUE(game.Tap("die"));
    EXPECT_TRUE(HeadlessGame::Shown(hint)) << "a three: still to learn";
    // The wait outlasts the one-second roll; the next tap on the die is asserted to land, so the
    // three must be over by then.
    game.Wait(1.6);
    ASSERT_TRUE(game.Tap("die"));  // player 1's full yard rolls a six
    EXPECT_FALSE(HeadlessGame::Shown(hint));
    ASSERT_TRUE(game.Tap("home"));
    ASSERT_TRUE(game.Tap("leave"));
    ASSERT_TRUE(game.Tap("play"));
    EXPECT_FALSE(HeadlessGame::Shown(hint)) << "learnt";
}

// Rounded corners and curved edges of a phone's screen would cut the outer cells.
TEST(GameAppFit, TheBoardKeepsAMarginFromTheScreensEdges) {
    for (const auto& [width, height] : {std::pair{360, 780}, {412, 915}, {540, 960}, {800, 1280}}) {
        // Each size gets its own settings and app, so nothing is carried from one screen to the
        // next.
        platform::MemorySettingsStore settings;
        HeadlessGame game(settings, width, height);
        game.app.Start();
        const float boardHalf =
            GameScene::BOARD_SIZE / 2.0f * game.Game().GameBoard()->localScale.x;
        const float viewHalf = GameScene::ViewSize(width, height).x / 2.0f;
        // Converts the gap on one side from world units to pixels: the view is VIEW_HEIGHT units
        // tall and fills `height` pixels.
        const float margin =
            (viewHalf - boardHalf) * static_cast<float>(height) / GameScene::VIEW_HEIGHT;
        // The margin is at least 2.5 percent of the width on each side: 9 pixels at 360 wide, 20
        // at 800.
        EXPECT_GE(margin, 0.025f * static_cast<float>(width)) << width << " x " << height;
    }
}

TEST(GameAppFit, StartAndResizeFitTheBoardFromTheScenesOwnScale) {
    platform::MemorySettingsStore settings;
    HeadlessGame game(settings, 1080, 2340);
    game.app.Start();
    EXPECT_NEAR(game.Game().GameBoard()->localScale.x, 0.8212f, 1e-4f);
    // Going from narrow to wide and back shows that each fit starts from the scene's own scale. If
    // it worked from the current one, this step could not return to 1, or the next would shrink
    // 0.8212 again to about 0.67.
    game.app.Resize(1080, 1920);  // 9 : 16 fits: back to the scene's own scale
    EXPECT_FLOAT_EQ(game.Game().GameBoard()->localScale.x, 1.0f);
    game.app.Resize(1080, 2340);
    EXPECT_NEAR(game.Game().GameBoard()->localScale.x, 0.8212f, 1e-4f);
    EXPECT_NEAR(game.Game().Canvas()->localScale.x,
                GameScene::ViewSize(1080, 2340).x / GameScene::BOARD_SIZE, 1e-3f)
        << "the screens shrink with the width, as the board does";

    // Wider than 9 : 16 the board and the screens keep their size; the corners move out.
    const platform::ObjectRef home = game.Game().Controls().Find("home")->object;
    game.app.Resize(1800, 1920);
    EXPECT_FLOAT_EQ(game.Game().GameBoard()->localScale.x, 1.0f);
    EXPECT_FLOAT_EQ(game.Game().Canvas()->localScale.x, 1.0f);
    const float halfWidth = GameScene::ViewSize(1800, 1920).x / 2.0f;
    // The button is measured from the view's left edge, 0.55 units in, so it moves outward with
    // the wider view while the canvas keeps its scale.
    EXPECT_NEAR(home->WorldPosition().x, -halfWidth + 0.55f, 1e-4f);
}

// Each player's pieces in its colour, the user's first and the rest in turn; the board
// turned to the user's colour.
TEST_F(GameAppTest, AFourPlayerMatchSetsUpInEveryColourAndEitherTheme) {
    GameScene& scene = game.Game();
    EXPECT_EQ(scene.GameBoard()->localScale, (platform::Vec2{1.0f, 1.0f}));  // 9 : 16 fits
    const std::string colors[] = {"red", "green", "yellow", "blue"};
    for (GameTheme theme : {GameTheme::Bright, GameTheme::Dark}) {
        const std::string prefix = theme == GameTheme::Bright ? "pieces/bright_" : "pieces/dark_";
        for (int user = 0; user < 4; ++user) {
            SCOPED_TRACE(prefix + colors[user]);
            // Sets the board up directly instead of through taps, so each colour and theme can be
            // reached in a loop. The cast requires PlayerColor to run in the same order as
            // `colors`.
            ASSERT_TRUE(scene.BoardSetup().SetupGameBoard(
                static_cast<PlayerColor>(user), GameType::WithBot, PlayerCount::Four, theme))
                << scene.BoardSetup().LastError();
            const std::vector<platform::ObjectRef> pieces = PiecesOf(scene);
            ASSERT_EQ(pieces.size(), 16u);
            for (int j = 0; j < 4; ++j)
                for (int i = 0; i < 4; ++i) {
                    const platform::SceneObject& piece = *pieces[4 * j + i];
                    EXPECT_EQ(piece.Name(), "Piece" + std::to_string(j) + std::to_string(i));
                    // Colours run on from the user's and wrap after blue. With user 2, yellow,
                    // player 3 gets (2 + 3) % 4 = 1, green.
                    EXPECT_EQ(piece.Find("Scale/Color")->sprite->sprite->path,
                              prefix + colors[(user + j) % 4]);
                }
            // The board picture depends on the user's colour alone; the theme changes the pieces'
            // path but not this one.
            EXPECT_EQ(scene.BoardPicture()->sprite->sprite->path, "board/board_" + colors[user]);
            for (platform::ObjectRef die : scene.Dice()) EXPECT_TRUE(die->ActiveSelf());
            for (int j = 0; j < 4; ++j)
                EXPECT_EQ(DieOf(game, j), DieNearestTheYardOf(scene, j)) << "player " << j;

            // Scene objects and rules data are cleared separately, and both must go before the
            // next setup. Pieces left behind would break the count of 16 and the indexing on the
            // next pass.
            scene.BoardSetup().ClearGameBoard();
            scene.Logic().ClearGameData();
            EXPECT_TRUE(PiecesOf(scene).empty());
        }
    }
    // One interstitial is asked for in each setup: two themes times four colours.
    EXPECT_EQ(game.InterstitialsAsked(), 8);
}

// Two players sit at seats 1 and 3: only their dice show, each beside its yard.
TEST_F(GameAppTest, OnlyTheDiceOfTheSeatsPlayedShow) {
    ASSERT_TRUE(game.Tap("play"));
    // Indexed by seat, not by player: in a match of two, player 1 sits at seat 3 and so uses entry
    // 2.
    const std::array<platform::ObjectRef, 4>& dice = game.Game().Dice();
    EXPECT_TRUE(dice[0]->ActiveSelf());
    EXPECT_FALSE(dice[1]->ActiveSelf());
    EXPECT_TRUE(dice[2]->ActiveSelf());
    EXPECT_FALSE(dice[3]->ActiveSelf());
    for (int player = 0; player < 2; ++player)
        EXPECT_EQ(DieOf(game, player), DieNearestTheYardOf(game.Game(), player)) << player;
}

TEST_F(GameAppTest, TapsOnTheUsersDieAndPieceRollAndMoveWithTheirSounds) {
    ASSERT_TRUE(game.Tap("play"));
    // Throws away the sounds made so far, such as those of starting the match, so that the lists
    // below hold just what the taps cause.
    game.TakeSounds();
    ASSERT_TRUE(game.Tap("die"));
    game.Frames(50);  // most of the one-second roll
    EXPECT_EQ(game.TakeSounds(), (std::vector<std::string>{"DiceUnRoll", "DiceRoll"}));
    // Lets the rest of the roll finish, since the piece can be tapped only once the six is known.
    game.Wait(0.5);
    ASSERT_TRUE(game.Tap("piece 0 0"));  // out of the yard on the six
    EXPECT_EQ(game.TakeSounds(), (std::vector<std::string>{"PieceMove"}));
}

}  // namespace
}  // namespace ludo

namespace ludo {
namespace {

// Every state a person can reach, with what a tap reaches there.
TEST(ScreenLayout, EveryReachableControlIsLargeEnoughAndClearOfTheBannerInEveryState) {
    struct Row {
        const char* state;
        // and the back key, player 1 finishing, and the person finishing ("done")
        std::vector<const char*> taps;
        std::vector<std::string> reachable;  // named controls, dice and pieces left out
    };
    // Taps run in the order listed, from a freshly started app. The reachable names must match in
    // full, so a new control has to be added to each state that shows it.
    const Row rows[] = {
        {"selection",
         {},
         {"settings", "mode local", "mode bot", "theme bright", "theme dark", "play"}},
        {"colour panel",
         {"mode local"},
         {"settings", "theme bright", "theme dark", "play", "close", "color red", "color green",
          "color yellow", "color blue", "count 2", "count 3", "count 4"}},
        {"settings",
         {"settings"},
         {"close", "sound", "speed normal", "speed fast", "rate", "privacy"}},
        {"exit", {"back"}, {"close", "quit"}},
        {"match", {"play"}, {"home", "sound", "dice"}},
        {"dice", {"play", "dice"}, {"close"}},
        {"leave", {"play", "home"}, {"leave", "stay"}},
        {"game over", {"play", "finish"}, {"again", "home"}},
        {"only bots left",
         {"mode bot", "count 3", "close", "play", "done"},
         {"home", "sound", "dice", "finish"}},
    };
    const float bannerTop = -GameScene::VIEW_HEIGHT / 2.0f + GameScene::BANNER_HEIGHT;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.state);
        platform::MemorySettingsStore settings;
        HeadlessGame game(settings);
        game.app.Start();
        for (const char* tap : row.taps) {
            // The view compares characters; == on two const char pointers would compare addresses.
            // These three words are actions, not controls, so "finish" here ends player 1's game
            // and does not press the button of that name.
            if (std::string_view(tap) == "back") {
                game.PressBack();
            } else if (std::string_view(tap) == "finish") {
                game.Finish(1);
                // The game over controls are looked for after this pause, not straight after the
                // finish.
                game.Wait(1.1);
            } else if (std::string_view(tap) == "done") {
                // With three seats, two bots are still playing once the person is done, which is
                // the state this row needs.
                game.Finish(0);
            } else {
                ASSERT_TRUE(game.Tap(tap)) << tap;
            }
        }
        std::vector<std::string> names;
        const GameApp& app = game.app;
        for (const auto& control :
             game.Game().Controls().ReachableNow(app.View(), app.Width(), app.Height())) {
            EXPECT_GT(control.world.y, bannerTop) << control.name << " is in the banner strip";
            EXPECT_GE(control.pixel.x, 0.0f) << control.name;
            EXPECT_LE(control.pixel.x, 540.0f) << control.name;
            // rfind from position 0 tests whether the name starts with "piece". Dice and pieces
            // are left out of the list because they vary with the match, but the position checks
            // above still apply to them.
            if (control.name != "die" && control.name.rfind("piece", 0) != 0)
                names.push_back(control.name);
        }
        // Order does not matter, but extra, missing and repeated names all fail.
        EXPECT_THAT(names, testing::UnorderedElementsAreArray(row.reachable));

        // Tap targets of at least 48 dp, texts of at least 14 sp, on a 360 dp wide phone.
        for (const std::string& name : names) {
            const platform::SceneObject& control = *game.Game().Controls().Find(name)->object;
            const platform::ClickArea& area = *control.clickArea;
            const platform::Vec2 scale = control.WorldScale();
            // A round area is as wide as its diameter; for a polygon this value is replaced below
            // by the shorter side of its bounding box.
            float narrowest = 2.0f * area.radius * scale.x;
            if (area.shape == platform::ClickArea::Shape::Polygon) {
                float left = 1e9f, right = -1e9f, bottom = 1e9f, top = -1e9f;
                for (const platform::Vec2 p : area.points) {
                    left = std::min(left, p.x);
                    right = std::max(right, p.x);
                    bottom = std::min(bottom, p.y);
                    top = std::max(top, p.y);
                }
                narrowest = std::min((right - left) * scale.x, (top - bottom) * scale.y);
            }
            // Taking 48 dp as 0.675 units makes a unit about 71 dp, so the 0.21 asked of texts
            // below is about 14.9, a little over the 14 required.
            EXPECT_GE(narrowest, 0.675f) << name;
        }
        // Visits active objects throughout the scene, not just the controls, so labels and hints
        // are measured too. Texts on hidden screens are left to the states that show them.
        game.app.Scene().VisitActive([](const platform::SceneObject& object) {
            if (object.text && !object.text->text.empty()) {
                EXPECT_GE(object.text->fontSize * object.WorldScale().y, 0.21f) << object.Name();
            }
        });
    }
}

}  // namespace
}  // namespace ludo
