/*
 * Hashes bytes in one OpenSSL call and returns the digest as hex.
 */
#include "server/match/Sha256.h"

#include <openssl/evp.h>

#include <array>
#include <stdexcept>

#include "server/protocol/Hex.h"

namespace ludo::server {

std::string Sha256Hex(std::span<const std::uint8_t> bytes) {
    std::array<std::uint8_t, 32> digest{};
    unsigned int length = 0;
    // EVP_Digest returns 1 on success; the length must also confirm that all 32 bytes were
    // written.
    if (EVP_Digest(bytes.data(), bytes.size(), digest.data(), &length, EVP_sha256(), nullptr) !=
            1 ||
        length != digest.size())
        throw std::runtime_error("SHA-256 failed");
    return protocol::ToHex(digest);
}

}  // namespace ludo::server
