#pragma once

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
    void Seed(std::uint64_t seed);
    int Range(int a, int b) override;  // a < b; returns a when b <= a
    std::uint64_t Next();              // raw 64-bit output

private:
    std::uint64_t state_[4];
};

}  // namespace platform
