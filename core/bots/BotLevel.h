#pragma once

#include <array>
#include <cstdint>

namespace ludo::bots {

// How well a computer player plays. Normal is the game's one bot rule. Its words are
// LEVEL_WORDS (core/GameWords.h).
enum class BotLevel : std::uint8_t { Easy, Normal, Hard, Expert };

inline constexpr int BOT_LEVEL_COUNT = 4;

inline constexpr std::array<BotLevel, BOT_LEVEL_COUNT> BOT_LEVELS = {
    BotLevel::Easy, BotLevel::Normal, BotLevel::Hard, BotLevel::Expert};

}  // namespace ludo::bots
