#pragma once

#include <bit>
#include <cstdint>

#include "core/rules/MatchRecord.h"

namespace ludo::rules {

// Pieces of a match by their place in the order every search runs: piece i of player p is
// member 4p + i, so members come player by player, each player's by piece.
class PieceSet {
public:
    static constexpr int Member(int player, int piece) { return PIECES_PER_PLAYER * player + piece; }
    static constexpr int PlayerOf(int member) { return member / PIECES_PER_PLAYER; }
    static constexpr int PieceOf(int member) { return member % PIECES_PER_PLAYER; }
    // Every piece of every player but `player`.
    static constexpr PieceSet OthersThan(int player) {
        return PieceSet(static_cast<std::uint16_t>(
            ~(PLAYER_BITS << static_cast<unsigned>(PIECES_PER_PLAYER * player))));
    }

    constexpr PieceSet() = default;

    void Add(int player, int piece) { bits_ |= Bit(Member(player, piece)); }
    void Remove(int member) { bits_ &= static_cast<std::uint16_t>(~Bit(member)); }
    bool Empty() const { return bits_ == 0; }
    int Count() const {
        int count = 0;
        for (std::uint16_t rest = bits_; rest != 0; rest &= static_cast<std::uint16_t>(rest - 1))
            ++count;
        return count;
    }
    bool IsSingle() const { return bits_ != 0 && (bits_ & (bits_ - 1)) == 0; }
    // The first member; the set must not be empty.
    int First() const { return std::countr_zero(bits_); }

    // Members in order.
    class Iterator {
    public:
        explicit Iterator(std::uint16_t rest) : rest_(rest) {}
        int operator*() const { return std::countr_zero(rest_); }
        Iterator& operator++() {
            rest_ &= static_cast<std::uint16_t>(rest_ - 1);
            return *this;
        }
        bool operator==(const Iterator&) const = default;

    private:
        std::uint16_t rest_;
    };
    Iterator begin() const { return Iterator(bits_); }
    Iterator end() const { return Iterator(0); }

    friend constexpr PieceSet operator&(PieceSet a, PieceSet b) {
        return PieceSet(static_cast<std::uint16_t>(a.bits_ & b.bits_));
    }
    friend bool operator==(PieceSet, PieceSet) = default;

private:
    static constexpr std::uint16_t PLAYER_BITS = (1u << PIECES_PER_PLAYER) - 1;
    static_assert(MAX_PLAYERS * PIECES_PER_PLAYER <= 16, "a member fits the bits");

    explicit constexpr PieceSet(std::uint16_t bits) : bits_(bits) {}
    static constexpr std::uint16_t Bit(int member) {
        return static_cast<std::uint16_t>(1u << static_cast<unsigned>(member));
    }

    std::uint16_t bits_ = 0;
};

}  // namespace ludo::rules
