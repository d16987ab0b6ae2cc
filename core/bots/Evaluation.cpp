#include "core/bots/Evaluation.h"

#include <array>
#include <cmath>

#include "core/bots/Reach.h"
#include "core/rules/DiceTally.h"

namespace ludo::bots {

namespace {

using rules::FINISH;
using rules::MAX_PLAYERS;
using rules::YARD;

// A piece's worth in steps of its route: a piece out of the yard is worth as many steps more
// as the six and the turns it took, and one home a few more, its walk done for good.
constexpr double OUT_OF_YARD_WORTH = 15.0;
constexpr double HOME_WORTH = 4.0;
// The steps a roll is worth to the player about to make it.
constexpr double ROLL_WORTH = 4.0;
// How far ahead in steps a player must be for its chance of first place to be e times
// another's.
constexpr double RACE_SPREAD = 25.0;

double PieceWorth(int local) {
    if (local == YARD) return 0.0;
    return OUT_OF_YARD_WORTH + local + (local == FINISH ? HOME_WORTH : 0.0);
}

// How many faces bits 1 to 6 hold.
constexpr std::array<int, 1 << (rules::DIE_FACES + 1)> FACE_COUNTS = [] {
    std::array<int, 1 << (rules::DIE_FACES + 1)> counts{};
    for (std::size_t bits = 0; bits < counts.size(); ++bits)
        for (std::size_t rest = bits >> 1; rest != 0; rest >>= 1) counts[bits] += rest & 1;
    return counts;
}();

// The chance that one of the other players' next rolls lands on the piece at `local`.
double CaptureChance(const rules::MatchRecord& match, const SearchBoard& board,
                     const Reach& reach, int player, int local) {
    if (local == YARD || !board.Exposed(player, local)) return 0.0;
    const int slot = board.Routes().Slot(player, local);
    double escapes = 1.0;
    for (int other = 0; other < match.players; ++other) {
        if (other == player) continue;
        const int faces = FACE_COUNTS[reach.Faces(other, slot)];
        escapes *= 1.0 - static_cast<double>(faces) / rules::DIE_FACES;
    }
    return 1.0 - escapes;
}

}  // namespace

double FirstPlaceChance(const rules::MatchRecord& match, const SearchBoard& board, int player) {
    if (match.IsWinner(player)) return 1.0;
    const Reach reach(match, board);
    std::array<double, MAX_PLAYERS> worth{};
    double best = -1e9;
    for (int other = 0; other < match.players; ++other) {
        if (match.IsWinner(other)) continue;
        double sum = other == match.turn ? ROLL_WORTH : 0.0;
        for (const int local : match.pieces[other])
            sum += PieceWorth(local) * (1.0 - CaptureChance(match, board, reach, other, local));
        worth[other] = sum;
        if (sum > best) best = sum;
    }
    double total = 0.0;
    double mine = 0.0;
    for (int other = 0; other < match.players; ++other) {
        if (match.IsWinner(other)) continue;
        const double weight = std::exp((worth[other] - best) / RACE_SPREAD);
        total += weight;
        if (other == player) mine = weight;
    }
    return mine / total;
}

}  // namespace ludo::bots
