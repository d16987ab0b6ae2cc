#pragma once

#include <string_view>

namespace ludo {

// Why every load of a network whose ids are unusable fails.
inline constexpr std::string_view UNUSABLE_ID = "the network's ad id is unusable";

}  // namespace ludo
