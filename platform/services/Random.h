#pragma once

#include <array>
#include <cstdint>

namespace platform {

// Uniform integers in [a, b).
class Random {
public:
    virtual ~Random() = default;
    virtual int Range(int a, int b) = 0;
};

// A seedable source whose mapping to [a, b) is our own and unbiased, so a seed replays the
// same numbers on every platform and standard library.
class SeededRandom final : public Random {
public:
    explicit SeededRandom(std::uint64_t seed);
    // Starts from a whole state as it is, four words not all zero: a seed of 256 bits drawn
    // from a secure source.
    explicit SeededRandom(const std::array<std::uint64_t, 4>& state);
    void Seed(std::uint64_t seed);
    int Range(int a, int b) override;  // a < b; returns a when b <= a
    std::uint64_t Next();              // raw 64-bit output

private:
    std::uint64_t state_[4];
};

}  // namespace platform
