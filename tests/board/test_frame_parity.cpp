#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "board/BoardData.h"
#include "board/DieObject.h"
#include "board/GameDice.h"
#include "board/GamePiece.h"
#include "board/MatchPieces.h"
#include "board/PieceTemplate.h"
#include "board/Seats.h"
#include "core/DrawLayer.h"
#include "core/GameLogic.h"
#include "core/GameScreens.h"
#include "core/SoundEffects.h"
#include "platform/headless/MemoryLog.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/sequence/Scheduler.h"
#include "platform/services/Random.h"
#include "platform/tween/TweenSystem.h"
#include "tests/support/ShippedData.h"

namespace ludo::boardtest {
namespace {

constexpr double FRAME = 1.0 / 60.0;
// A person looks at an offer a moment before tapping, long enough for the pieces that grow
// back for it to be halfway there.
constexpr int FRAMES_BEFORE_A_TAP = 9;

// The angle a die is drawn at. A die is caught at the very start of its roll, which instant
// mode has already turned by a whole turn; the frame loop has not yet begun it.
float Drawn(float degrees) {
    const float folded = std::fmod(degrees, 360.0f);
    return folded < 0.0f ? folded + 360.0f : folded;
}

std::string PictureOf(const platform::ObjectRef& object) {
    const platform::Sprite* sprite = object->sprite->sprite;
    return sprite != nullptr ? sprite->path : std::string("(none)");
}

// How one piece or one die is drawn, and what it answers to.
struct DrawnObject {
    std::string name;
    std::vector<float> numbers;  // places, scales, angles, tints
    std::vector<std::string> words;  // pictures and draw layers
    std::vector<bool> flags;         // shown, clickable

    bool SameAs(const DrawnObject& other) const {
        if (words != other.words || flags != other.flags) return false;
        for (std::size_t k = 0; k < numbers.size(); ++k)
            if (std::abs(numbers[k] - other.numbers[k]) > 1e-4f) return false;
        return numbers.size() == other.numbers.size();
    }
};

void PrintTo(const DrawnObject& object, std::ostream* out) {
    *out << object.name << ":";
    for (const float number : object.numbers) *out << " " << number;
    for (const std::string& word : object.words) *out << " " << word;
    for (const bool flag : object.flags) *out << " " << flag;
}

// Everything seen at one roll: who rolled what, and every piece and die as drawn.
struct RollSeen {
    int player = 0;
    int value = 0;
    std::vector<DrawnObject> objects;
};

std::string LayerWord(const platform::SceneObject& picture) {
    return LAYER_WORDS.WordOf(picture.sprite->sortingLayer.As<DrawLayer>());
}

DrawnObject Draw(const GamePiece& piece) {
    DrawnObject drawn;
    drawn.name = "piece " + std::to_string(piece.playerID) + std::to_string(piece.pieceID);
    const platform::SceneObject& place = *piece.transformToMove;
    const platform::SceneObject& visual = *piece.transformToScale;
    const platform::SceneObject& plus = *piece.piecePlusSign;
    drawn.numbers = {place.localPosition.x,   place.localPosition.y,  visual.localPosition.x,
                     visual.localPosition.y,  visual.localScale.x,    visual.localScale.y,
                     plus.localRotation, static_cast<float>(piece.currentIndex),
                     static_cast<float>(piece.currentGlobalIndex)};
    drawn.words = {PictureOf(piece.pieceColorRenderer), LayerWord(*piece.pieceColorRenderer),
                   LayerWord(*piece.pieceShadowRenderer), LayerWord(*piece.piecePlusSignRenderer)};
    drawn.flags = {plus.ActiveSelf(), piece.pieceCollider->clickArea->enabled, piece.isScaleDown};
    return drawn;
}

DrawnObject Draw(const GameDice& die) {
    DrawnObject drawn;
    drawn.name = "die " + std::to_string(die.diceID);
    const platform::SceneObject& image = *die.diceImage;
    const platform::SceneObject& icon = *die.superKingIcon;
    const platform::Color tint = image.sprite->tint;
    const platform::Color iconTint = icon.sprite->tint;
    drawn.numbers = {image.localScale.x, image.localScale.y, Drawn(image.localRotation),
                     tint.r,            tint.g,             tint.b,
                     tint.a,            icon.localScale.x,  icon.localScale.y,
                     iconTint.a};
    drawn.words = {PictureOf(die.diceImage)};
    drawn.flags = {icon.ActiveSelf(), die.diceCollider->clickArea->enabled};
    return drawn;
}

// One match of the game on its own pieces and dice, played by taps on the scene where a
// person plays, either frame by frame or with instant tweens and the clock jumped from one
// due time to the next. It notes what is drawn at every roll.
class PlayedByTaps final : public SoundEffects, public GameScreens {
public:
    PlayedByTaps(platform::TweenMode mode, int players, GameType type, std::uint64_t seed)
        : mode_(mode), tweens_(mode), random_(seed), chooser_(seed + 1) {
        const BoardData& layout = testsupport::ShippedBoard(4);  // every seat's records
        const platform::ObjectRef board = scene_.Create("Board");
        const platform::ObjectRef holder = scene_.Create("Templates");
        holder->SetActive(false);
        const platform::ObjectRef pieceTemplate = BuildPieceTemplate(scene_, tweens_, holder);
        std::vector<std::vector<platform::Vec2>> yards;
        std::vector<PlayerPath> routes;
        std::vector<const platform::Sprite*> pictures;
        const char* colors[] = {"pieces/red", "pieces/green", "pieces/yellow", "pieces/blue"};
        for (int p = 0; p < players; ++p) {
            const int seat = SeatOfPlayer(p, players);
            const platform::ObjectRef die = BuildDie(scene_, tweens_, {}, "Dice" + std::to_string(seat),
                                                     {-2.0f, 3.0f * static_cast<float>(seat), 0.0f});
            dice_.push_back(die->GetComponent<GameDice>());
            dice_.back()->InitializeScaleAndRotation();
            yards.push_back(layout.yards[seat - 1]);
            routes.push_back(layout.routes[seat - 1]);
            pictures.push_back(scene_.LoadSprite(colors[p]));
        }
        logic_.GameUIRef = this;
        logic_.AudioFXRef = this;
        pieces_.Make(scene_, pieceTemplate, board, players);
        pieces_.SetOut(dice_, pictures, yards, &logic_, this);
        logic_.SetupGameData(pieces_.Pieces(), PlayerColor::Red, type,
                             static_cast<PlayerCount>(players), layout.cells, routes,
                             pieces_.Dice(), GameTheme::Bright);
    }

    // Plays to the game-over screen; false when the match stopped with nothing to tap.
    bool Play() {
        int idleFrames = 0;
        while (!over_) {
            if (scheduler_.PendingCount(logic_.MatchScope()) > 0) {
                Advance();
                idleFrames = 0;
                continue;
            }
            // Waiting for a person: a frame-by-frame person takes a moment.
            if (mode_ == platform::TweenMode::Animated && idleFrames++ < FRAMES_BEFORE_A_TAP) {
                Advance();
                continue;
            }
            if (!Tap()) return false;
        }
        rolls_.push_back(Seen(-1, -1));  // the board as the match ends
        return true;
    }

    const std::vector<RollSeen>& Rolls() const { return rolls_; }

    void DiceUnRoll() override {
        rolls_.push_back(Seen(logic_.TURN_INDEX, logic_.CURRENT_DICE_COUNT));
    }
    void PieceMove() override {}
    void DiceRoll() override {}
    void PieceAtFinalHome() override {}
    void PieceCaptured() override {}
    void EnableWinElementOf(int, int) override {}
    void ShowGameOverScreen(std::vector<int>&) override { over_ = true; }

private:
    void Advance() {
        if (mode_ == platform::TweenMode::Instant) {
            scheduler_.RunUntilIdle();
            return;
        }
        scheduler_.Advance(FRAME);
        tweens_.Update(static_cast<float>(FRAME));

    }

    // Taps the die on offer, or one of the pieces on offer, where it stands.
    bool Tap() {
        for (GameDice* die : dice_)
            if (die->diceCollider->clickArea->enabled)
                return static_cast<bool>(scene_.Click(die->Owner()->WorldPosition()));
        std::vector<Piece*> offered;
        for (const std::array<Piece*, 4>& own : pieces_.Pieces())
            for (Piece* piece : own)
                if (static_cast<GamePiece*>(piece)->pieceCollider->clickArea->enabled)
                    offered.push_back(piece);
        if (offered.empty()) return false;
        const Piece& chosen = *offered[static_cast<std::size_t>(
            chooser_.Range(0, static_cast<int>(offered.size())))];
        return static_cast<bool>(scene_.Click(chosen.transformToMove->WorldPosition()));
    }

    RollSeen Seen(int player, int value) const {
        RollSeen seen{player, value, {}};
        for (const std::array<Piece*, 4>& own : pieces_.Pieces())
            for (const Piece* piece : own) seen.objects.push_back(Draw(static_cast<const GamePiece&>(*piece)));
        for (const GameDice* die : dice_) seen.objects.push_back(Draw(*die));
        return seen;
    }

    platform::TweenMode mode_;
    platform::Scene scene_;
    platform::Scheduler scheduler_;
    platform::TweenSystem tweens_;
    platform::SeededRandom random_;
    platform::SeededRandom chooser_;  // which offered piece a person taps
    platform::NullLog log_;
    GameLogic logic_{scheduler_, tweens_, random_, log_};
    std::vector<GameDice*> dice_;
    MatchPieces pieces_;
    std::vector<RollSeen> rolls_;
    bool over_ = false;
};

struct ParityRow {
    int players;
    GameType type;
    std::uint64_t seed;
};

void PrintTo(const ParityRow& row, std::ostream* out) {
    *out << row.players << " players, " << (row.type == GameType::Local ? "local" : "bots")
         << ", seed " << row.seed;
}

class FrameParityTest : public ::testing::TestWithParam<ParityRow> {};

// The same match, taps included, played frame by frame at 1/60 s and with instant tweens:
// the same rolls and moves, and every piece and die drawn the same at every roll.
TEST_P(FrameParityTest, InstantTweensDrawWhatTheFrameLoopDraws) {
    const ParityRow row = GetParam();
    PlayedByTaps frames(platform::TweenMode::Animated, row.players, row.type, row.seed);
    PlayedByTaps instant(platform::TweenMode::Instant, row.players, row.type, row.seed);
    ASSERT_TRUE(frames.Play()) << "frame by frame: nothing to tap";
    ASSERT_TRUE(instant.Play()) << "instant: nothing to tap";

    const std::vector<RollSeen>& a = frames.Rolls();
    const std::vector<RollSeen>& b = instant.Rolls();
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t roll = 0; roll < a.size(); ++roll) {
        SCOPED_TRACE(::testing::Message() << "roll " << roll << " of " << a.size());
        ASSERT_EQ(a[roll].player, b[roll].player);
        ASSERT_EQ(a[roll].value, b[roll].value);
        for (std::size_t k = 0; k < a[roll].objects.size(); ++k)
            ASSERT_TRUE(a[roll].objects[k].SameAs(b[roll].objects[k]))
                << "frame by frame " << ::testing::PrintToString(a[roll].objects[k])
                << "\ninstant        " << ::testing::PrintToString(b[roll].objects[k]);
    }
}

std::vector<ParityRow> ParityRows() {
    std::vector<ParityRow> rows;
    std::uint64_t seed = 1;
    for (const GameType type : {GameType::WithBot, GameType::Local})
        for (int players : {2, 3, 4})
            for (int k = 0; k < 3; ++k) rows.push_back({players, type, seed++});
    return rows;
}

INSTANTIATE_TEST_SUITE_P(BotsAndLocal, FrameParityTest, ::testing::ValuesIn(ParityRows()),
                         [](const auto& info) {
                             return std::to_string(info.param.players) +
                                    (info.param.type == GameType::Local ? "Local" : "Bots") +
                                    "_Seed" + std::to_string(info.param.seed);
                         });

}  // namespace
}  // namespace ludo::boardtest
