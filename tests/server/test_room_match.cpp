/*
 * Plays whole matches with every choice the computer's and holds them against two other readings
 * of the same seed: the rules' own bot turns and the log verifier. PlayOut drives a match to its
 * end and LogOf turns it into the log that VerifyLog reads. The tests then compare roll for roll,
 * or damage one thing in a copy of the log and expect the fault that names it. Matches grow from
 * small fixed seeds, so a failing case can be played again.
 */
#include <gtest/gtest.h>

#include "core/rules/BotTurn.h"
#include "core/rules/TurnRules.h"
#include "server/match/RoomMatch.h"
#include "server/match/RoomSeed.h"
#include "server/match/VerifyLog.h"
#include "tests/server/ServerFixtures.h"

namespace ludo::server {
namespace {

using testsupport::ShippedRoutes;

// A seed of a test: 32 bytes from a small number.
RoomSeed TestSeed(int n) {
    // The number's decimal digits end a string of zeros and are then read as hex: n = 7 ends in
    // 08, n = 1000 in 1001, the bytes 0x10 0x01. Decimal digits are valid hex, so the result is
    // dereferenced without a check.
    std::string hex(64, '0');
    const std::string digits = std::to_string(n + 1);
    hex.replace(64 - digits.size(), digits.size(), digits);
    return *RoomSeed::FromHex(hex);
}

// A whole match with every choice the computer's, as a room plays it.
RoomMatch PlayOut(int players, const RoomSeed& seed) {
    RoomMatch match(ShippedRoutes()[players], seed, players);
    while (!match.IsOver()) {
        const auto rolled = match.Roll();
        // A roll that no piece can use needs no answer, so BotPiece and Move are called only when
        // the roll offers a piece.
        if (!rolled.movable.Empty()) match.Move(match.BotPiece());
    }
    return match;
}

// Seed and hash are written from the same object, so a test that changes only the seed leaves a
// hash that no longer fits it.
protocol::RoomLog LogOf(const RoomMatch& match, const RoomSeed& seed) {
    protocol::RoomLog log;
    log.code = "TEST22";
    log.players = match.Record().players;
    log.seed = seed.Hex();
    log.seedHash = seed.HashHex();
    log.turns.assign(match.Turns().begin(), match.Turns().end());
    log.order = match.Order();
    return log;
}

TEST(RoomMatch, PlaysTheKernelsBotTurnsRollForRollOverManySeeds) {
    for (int players = 2; players <= 4; ++players)
        for (int n = 0; n < 300; ++n) {
            const RoomSeed seed = TestSeed(n);
            const RoomMatch room = PlayOut(players, seed);
            rules::MatchRecord kernel = rules::MatchRecord::Start(players);
            platform::SeededRandom dice = seed.Dice();
            std::size_t turn = 0;
            while (!rules::IsGameOver(kernel)) {
                const rules::TurnRecord played =
                    rules::PlayBotTurn(kernel, ShippedRoutes()[players], dice);
                // Asserted before the index is used: if the kernel's match runs longer than the
                // room's, the test stops here instead of reading past the log.
                ASSERT_LT(turn, room.Turns().size());
                const protocol::LoggedTurn& logged = room.Turns()[turn++];
                ASSERT_EQ(logged, (protocol::LoggedTurn{played.player, played.value, played.piece}))
                    << players << " players, seed " << n << ", turn " << turn;
            }
            // Catches the opposite case, a room that logged more turns than the kernel played.
            EXPECT_EQ(turn, room.Turns().size());
            EXPECT_EQ(kernel, room.Record());
        }
}

TEST(RoomSeed, HashesItsBytesAndRefusesWhatIsNoSeed) {
    // SHA-256 of 32 zero bytes but the last, 0x01.
    EXPECT_EQ(TestSeed(0).HashHex(),
              "ec4916dd28fc4c10d78e287ca5d9cc51ee1ae73cbfde08c6b37324cbfaac8bc5");
    EXPECT_FALSE(RoomSeed::FromHex(std::string(64, '0')));
    EXPECT_FALSE(RoomSeed::FromHex(std::string(63, '1')));
    EXPECT_FALSE(RoomSeed::FromHex(std::string(64, 'g')));
    EXPECT_NE(RoomSeed::Draw().Hex(), RoomSeed::Draw().Hex());
}

TEST(VerifyLog, AcceptsEveryFinishedMatchAndNamesTheRollOfALogChangedByOne) {
    for (int players = 2; players <= 4; ++players)
        for (int n = 0; n < 20; ++n) {
            const RoomSeed seed = TestSeed(1000 + n);
            const protocol::RoomLog log = LogOf(PlayOut(players, seed), seed);
            const rules::MatchRoutes& routes = ShippedRoutes()[players];
            ASSERT_EQ(VerifyLog(log, routes), std::nullopt);

            protocol::RoomLog changed = log;
            // Spreads the damage over the match: n = 0, 1, 2 change rolls 0, 37, 74, wrapped to
            // the log's length.
            const std::size_t roll = (n * 37) % log.turns.size();
            protocol::LoggedTurn& turn = changed.turns[roll];
            // Gives another value that is still on a die, 5 to 6 and 6 to 1, so a range check
            // cannot find it: only the seed's dice can.
            turn.value = turn.value % 6 + 1;
            const auto fault = VerifyLog(changed, routes);
            ASSERT_TRUE(fault);
            // Searching backwards from position 0 makes this a test of the prefix; what follows it
            // is free. Rolls are named from 1, so index 0 is "roll 1".
            EXPECT_EQ(fault->rfind("roll " + std::to_string(roll + 1) + " (player " +
                                       std::to_string(turn.player) + "'s): the log says " +
                                       std::to_string(turn.value) + ", the seed gives " +
                                       std::to_string(log.turns[roll].value),
                                   0),
                      0u)
                << *fault;
        }
}

TEST(VerifyLog, RefusesAWrongSeedAMoveNotOfferedAShortLogAndAnotherOrder) {
    const RoomSeed seed = TestSeed(7);
    const protocol::RoomLog log = LogOf(PlayOut(4, seed), seed);
    const rules::MatchRoutes& routes = ShippedRoutes()[4];
    struct Case {
        const char* what;
        void (*change)(protocol::RoomLog&);
        const char* fault;
    };
    // The yard case's text names this seed's first roll, player 0's 6: another seed above may need
    // another text here.
    const Case cases[] = {
        {"another seed", [](protocol::RoomLog& l) { l.seed = TestSeed(8).Hex(); },
         "the seed's SHA-256 is"},
        {"no seed", [](protocol::RoomLog& l) { l.seed = ""; }, "the seed is not 64 hex digits"},
        {"a piece that cannot leave the yard", [](protocol::RoomLog& l) { l.turns[0].piece = 9; },
         "roll 1 (player 0's 6): the log moves piece 9, which the rules do not offer"},
        {"the last roll gone", [](protocol::RoomLog& l) { l.turns.pop_back(); },
         "the match is not over after"},
        {"another order", [](protocol::RoomLog& l) { std::swap(l.order[0], l.order[1]); },
         "the finishing order is"},
        {"a roll after the end", [](protocol::RoomLog& l) { l.turns.push_back(l.turns.back()); },
         "the match was already over"},
    };
    for (const Case& c : cases) {
        protocol::RoomLog changed = log;
        c.change(changed);
        const auto fault = VerifyLog(changed, routes);
        ASSERT_TRUE(fault) << c.what;
        EXPECT_NE(fault->find(c.fault), std::string::npos) << c.what << ": " << *fault;
    }
}

}  // namespace
}  // namespace ludo::server
