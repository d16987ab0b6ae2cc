#include "platform/services/Random.h"

#include <algorithm>
#include <cassert>

#include "platform/services/SplitMix64.h"

namespace platform {

namespace {

std::uint64_t RotateLeft(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

}  // namespace

SeededRandom::SeededRandom(std::uint64_t seed) { Seed(seed); }

SeededRandom::SeededRandom(const std::array<std::uint64_t, 4>& state) {
    assert(state != (std::array<std::uint64_t, 4>{}));
    std::copy(state.begin(), state.end(), state_);
}

// splitmix64 spreads any seed, zero included, over the whole state. xoshiro needs a state that
// is not all zero; splitmix64 gives zero for one counter value only, so four words never are.
void SeededRandom::Seed(std::uint64_t seed) {
    for (std::uint64_t& word : state_) {
        word = SplitMix64(seed);
        seed += SPLITMIX64_GAMMA;
    }
}

// xoshiro256**
std::uint64_t SeededRandom::Next() {
    const std::uint64_t result = RotateLeft(state_[1] * 5, 7) * 9;
    const std::uint64_t t = state_[1] << 17;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = RotateLeft(state_[3], 45);
    return result;
}

// Lemire's multiply-and-reject on the high 32 bits: unbiased, and usually one draw.
int SeededRandom::Range(int a, int b) {
    if (b <= a) return a;
    const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(b) - a);
    std::uint64_t product = (Next() >> 32) * span;
    auto low = static_cast<std::uint32_t>(product);
    if (low < span) {
        const std::uint32_t threshold = static_cast<std::uint32_t>(-span) % span;
        while (low < threshold) {
            product = (Next() >> 32) * span;
            low = static_cast<std::uint32_t>(product);
        }
    }
    return static_cast<int>(a + static_cast<std::int64_t>(product >> 32));
}

}  // namespace platform
