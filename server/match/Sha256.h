#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace ludo::server {

// The SHA-256 digest of `bytes` (OpenSSL's libcrypto), as 64 lowercase hex digits.
std::string Sha256Hex(std::span<const std::uint8_t> bytes);

}  // namespace ludo::server
