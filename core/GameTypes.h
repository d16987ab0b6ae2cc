#pragma once

#include <cstdint>

namespace ludo {

enum class GameType : std::int32_t { Local = 0, WithBot = 1 };
// The value is the number of players.
enum class PlayerCount : std::int32_t { Two = 2, Three = 3, Four = 4 };
enum class PlayerColor : std::int32_t { Red = 0, Green = 1, Yellow = 2, Blue = 3 };
enum class GameTheme : std::int32_t { Bright = 0, Dark = 1 };
// How fast a match plays: Fast halves every wait and animation of the rules.
enum class GameSpeed : std::int32_t { Normal = 0, Fast = 1 };

}  // namespace ludo
