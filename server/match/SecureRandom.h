#pragma once

#include <cstdint>
#include <span>

namespace ludo::server {

// Fills `bytes` from the system's secure random source (getrandom). Throws
// std::system_error when the system cannot give them.
void FillSecureRandom(std::span<std::uint8_t> bytes);

}  // namespace ludo::server
