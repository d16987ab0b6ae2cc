#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/GameTypes.h"
#include "core/bots/BotLevel.h"

namespace ludo {

// The words one kind of selection goes by wherever it is written or read: the save, the
// headless state line and script, the programs' options, the pictures' file names and the
// names of the controls that choose it.
template <class Value, std::size_t N>
struct WordTable {
    struct Entry {
        Value value;
        const char* word;
    };

    std::string_view group;  // what the selection is called: "mode", "color"
    std::array<Entry, N> entries;

    constexpr const char* WordOf(Value value) const {
        for (const Entry& entry : entries)
            if (entry.value == value) return entry.word;
        return "";
    }
    constexpr std::optional<Value> ValueOf(std::string_view word) const {
        for (const Entry& entry : entries)
            if (std::string_view(entry.word) == word) return entry.value;
        return std::nullopt;
    }
    std::vector<std::string_view> Words() const {
        std::vector<std::string_view> words;
        for (const Entry& entry : entries) words.push_back(entry.word);
        return words;
    }
    // The control that chooses `value`, by the name a script taps it with: "mode bot".
    std::string ControlName(Value value) const {
        std::string name(group);
        name.append(" ").append(WordOf(value));
        return name;
    }
};

// Each table lists its values in the order of their numbers, so a value's position among the
// words is its number, less the first's.
inline constexpr WordTable<GameType, 2> MODE_WORDS{
    "mode", {{{GameType::Local, "local"}, {GameType::WithBot, "bot"}}}};
inline constexpr WordTable<PlayerColor, 4> COLOR_WORDS{"color",
                                                       {{{PlayerColor::Red, "red"},
                                                         {PlayerColor::Green, "green"},
                                                         {PlayerColor::Yellow, "yellow"},
                                                         {PlayerColor::Blue, "blue"}}}};
inline constexpr WordTable<PlayerCount, 3> COUNT_WORDS{
    "count", {{{PlayerCount::Two, "2"}, {PlayerCount::Three, "3"}, {PlayerCount::Four, "4"}}}};
inline constexpr WordTable<GameTheme, 2> THEME_WORDS{
    "theme", {{{GameTheme::Bright, "bright"}, {GameTheme::Dark, "dark"}}}};
inline constexpr WordTable<GameSpeed, 2> SPEED_WORDS{
    "speed", {{{GameSpeed::Normal, "normal"}, {GameSpeed::Fast, "fast"}}}};
inline constexpr WordTable<bots::BotLevel, bots::BOT_LEVEL_COUNT> LEVEL_WORDS{
    "level",
    {{{bots::BotLevel::Easy, "easy"},
      {bots::BotLevel::Normal, "normal"},
      {bots::BotLevel::Hard, "hard"},
      {bots::BotLevel::Expert, "expert"}}}};

template <class Value, std::size_t N>
constexpr bool InNumberOrder(const WordTable<Value, N>& table) {
    for (std::size_t i = 0; i < N; ++i)
        if (static_cast<std::size_t>(table.entries[i].value) !=
            static_cast<std::size_t>(table.entries[0].value) + i)
            return false;
    return true;
}
static_assert(InNumberOrder(MODE_WORDS) && InNumberOrder(COLOR_WORDS) &&
              InNumberOrder(COUNT_WORDS) && InNumberOrder(THEME_WORDS) &&
              InNumberOrder(SPEED_WORDS) && InNumberOrder(LEVEL_WORDS));

}  // namespace ludo
