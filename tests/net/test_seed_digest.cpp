// The digest the game checks a revealed seed with, against the standard's own examples (one
// block, and two where the length spills over) and hex it cannot read.

#include <gtest/gtest.h>

#include <string>

#include "net/SeedDigest.h"

namespace ludo::net {
namespace {

std::string Hex(const std::string& text) {
    static constexpr char DIGITS[] = "0123456789abcdef";
    std::string hex;
    for (const unsigned char c : text) {
        hex.push_back(DIGITS[c >> 4]);
        hex.push_back(DIGITS[c & 0xF]);
    }
    return hex;
}

TEST(SeedDigest, IsTheSha256OfTheSeedsBytes) {
    EXPECT_EQ(SeedDigest(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(SeedDigest(Hex("abc")),
              "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(SeedDigest(Hex("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq")),
              "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
    EXPECT_EQ(SeedDigest("6A6b"), SeedDigest("6a6B")) << "capitals or not, the same bytes";
    EXPECT_EQ(SeedDigest("ABC"), std::nullopt) << "half a byte";
    EXPECT_EQ(SeedDigest("zz"), std::nullopt);
}

}  // namespace
}  // namespace ludo::net
