#include <gtest/gtest.h>

#include <cstdint>

#include "core/rules/BotTurn.h"
#include "core/rules/ChiSquare.h"
#include "core/rules/TurnRules.h"
#include "platform/services/Random.h"
#include "tests/core/KernelMatches.h"

namespace ludo::coretest {
namespace {

using rules::ChiSquare;
using rules::FaceCounts;

// Q(s, x) against values computed to 17 digits elsewhere, on both sides of x = s + 1 where
// the series gives way to the continued fraction, and far into the tail.
TEST(ChiSquareTest, TheUpperRegularisedGammaFunctionMatchesKnownValues) {
    const struct {
        double s;
        double x;
        double q;
    } cases[] = {
        {0.5, 0.5, 0.31731050786291410},  // erfc(sqrt 0.5)
        {0.5, 0.01, 0.88753708398171511},
        {1.0, 3.0, 0.049787068367863943},  // e^-3
        {2.5, 2.5, 0.41588018699550792},
        {3.0, 0.001, 0.99999999983345828},
        {5.0, 2.0, 0.94734698265628884},
        {10.0, 25.0, 0.00022147663824878358},
        {100.0, 90.0, 0.84177901081356983},
        {2.5, 25.0, 1.3857973367009593e-9},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "Q(" << c.s << ", " << c.x << ")");
        EXPECT_NEAR(rules::UpperRegularisedGamma(c.s, c.x), c.q, 1e-12 * c.q + 1e-15);
    }
    EXPECT_EQ(rules::UpperRegularisedGamma(2.5, 0.0), 1.0);
}

// The printed table of the chi-square distribution with 5 degrees of freedom, to its six
// figures.
TEST(ChiSquareTest, FiveDegreesOfFreedomGiveTheTablesCriticalValues) {
    const struct {
        double statistic;
        double pValue;
    } table[] = {{4.35146, 0.5}, {11.0705, 0.05}, {15.0863, 0.01}, {20.515, 0.001}};
    for (const auto& row : table)
        EXPECT_NEAR(rules::ChiSquareUpperTail(row.statistic, 5), row.pValue, 5e-5 * row.pValue)
            << row.statistic;
}

TEST(ChiSquareTest, CountsAreTestedAgainstOneSixthEach) {
    const struct {
        const char* name;
        FaceCounts counts;
        double statistic;
        double pValue;
    } cases[] = {
        {"even", {20, 20, 20, 20, 20, 20}, 0.0, 1.0},
        {"a little uneven", {16, 18, 16, 14, 12, 12}, 2.0, 0.84914503608460964},
        {"far from even", {10, 20, 30, 40, 50, 60}, 50.0, 1.3857973367009593e-9},
        {"no draws", {0, 0, 0, 0, 0, 0}, 0.0, 1.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ChiSquare test = rules::FairDieChiSquare(c.counts);
        EXPECT_NEAR(test.statistic, c.statistic, 1e-12);
        EXPECT_EQ(test.degreesOfFreedom, 5);
        EXPECT_NEAR(test.pValue, c.pValue, 1e-12 * c.pValue);
    }
}

// Favours the six: one draw of the die in twenty is a six whatever the source says.
class LoadedDie final : public platform::Random {
public:
    explicit LoadedDie(std::uint64_t seed) : fair_(seed) {}
    int Range(int a, int b) override {
        if (b - a == rules::DIE_FACES && fair_.Range(0, 20) == 0) return b - 1;
        return fair_.Range(a, b);
    }

private:
    platform::SeededRandom fair_;
};

// Whole bot matches on the kernel, every roll counted: the free draws of the game's own
// source pass the test, those of a loaded die fail it.
rules::DiceTally PlayMatches(platform::Random& random, int matches) {
    const rules::MatchRoutes routes = KernelRoutes(4);
    rules::DiceTally total;
    for (int m = 0; m < matches; ++m) {
        rules::MatchRecord match = rules::MatchRecord::Start(4);
        rules::MatchDice dice{};
        while (!rules::IsGameOver(match)) rules::PlayBotTurn(match, routes, random, &dice);
        for (const rules::DiceTally& player : dice) total += player;
    }
    return total;
}

TEST(ChiSquareTest, CatchesALoadedDieThroughTheKernelsOwnCounting) {
    constexpr int MATCHES = 200;
    platform::SeededRandom fair(11);
    const ChiSquare honest = rules::FairDieChiSquare(PlayMatches(fair, MATCHES).freeFaces);
    EXPECT_GE(honest.pValue, 0.001) << "statistic " << honest.statistic;

    LoadedDie loaded(11);
    const rules::DiceTally tally = PlayMatches(loaded, MATCHES);
    const ChiSquare caught = rules::FairDieChiSquare(tally.freeFaces);
    EXPECT_LT(caught.pValue, 0.001) << "statistic " << caught.statistic;
    EXPECT_GT(tally.Rolls(), 50'000u);
}

}  // namespace
}  // namespace ludo::coretest
