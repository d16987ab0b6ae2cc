/*
 * Fills both tables in one pass over the pieces, marking each exposed cell one roll away. Only the
 * board's own slots are cleared, so no slot beyond board.Slots() may be read.
 */
#include "core/bots/Reach.h"

#include <algorithm>

#include "core/rules/DiceTally.h"

namespace ludo::bots {

Reach::Reach(const rules::MatchRecord& match, const SearchBoard& board) {
    const auto slots = static_cast<std::size_t>(board.Slots());
    std::fill_n(landers_.begin(), slots, 0);
    for (int player = 0; player < match.players; ++player) {
        std::fill_n(faces_[player].begin(), slots, 0);
        for (const int at : match.pieces[player]) {
            if (at == rules::YARD) continue;
            // A piece 2 steps from FINISH can land by 1 or 2 only, and one already there by no
            // face.
            const int last = std::min(rules::DIE_FACES, rules::FINISH - at);
            for (int face = 1; face <= last; ++face) {
                if (!board.Exposed(player, at + face)) continue;
                const int slot = board.Routes().Slot(player, at + face);
                // Pieces 3 and 5 steps before a slot set bits 3 and 5, which gives 8 + 32 = 40.
                faces_[player][slot] |= static_cast<std::uint8_t>(1u << face);
                landers_[slot] |= static_cast<std::uint8_t>(1u << player);
            }
        }
    }
}

}  // namespace ludo::bots
