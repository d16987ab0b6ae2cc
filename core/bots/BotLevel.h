#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace ludo::bots {

// How well a computer player plays. Normal is the game's one bot rule.
enum class BotLevel : std::uint8_t { Easy, Normal, Hard, Expert };

inline constexpr int BOT_LEVEL_COUNT = 4;

// Every level's word, by level: the one table both directions read.
inline constexpr std::array<std::string_view, BOT_LEVEL_COUNT> BOT_LEVEL_WORDS = {
    "easy", "normal", "hard", "expert"};

inline constexpr std::array<BotLevel, BOT_LEVEL_COUNT> BOT_LEVELS = {
    BotLevel::Easy, BotLevel::Normal, BotLevel::Hard, BotLevel::Expert};

constexpr std::string_view BotLevelWord(BotLevel level) {
    return BOT_LEVEL_WORDS[static_cast<std::size_t>(level)];
}

// The level of `word`, written as BotLevelWord writes it; nothing for any other word.
constexpr std::optional<BotLevel> BotLevelOfWord(std::string_view word) {
    for (const BotLevel level : BOT_LEVELS)
        if (BotLevelWord(level) == word) return level;
    return std::nullopt;
}

}  // namespace ludo::bots
