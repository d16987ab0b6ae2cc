/*
 * Checks that the game's word tables translate both ways without loss, with one template run over
 * six tables.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/DrawLayer.h"
#include "core/GameWords.h"

namespace ludo {
namespace {

// Every value reads back from its word, and no two values share one.
template <class Value, std::size_t N>
void ExpectRoundTrips(const WordTable<Value, N>& table) {
    SCOPED_TRACE(std::string(table.group));
    std::set<std::string> words;
    for (const auto& [value, word] : table.entries) {
        EXPECT_EQ(table.WordOf(value), std::string(word));
        EXPECT_EQ(table.ValueOf(word), value) << word;
        words.insert(word);
    }
    // The set drops repeated words, so a size below N means two values share one.
    EXPECT_EQ(words.size(), N);
    EXPECT_EQ(table.ValueOf(""), std::nullopt);
    // Matching is exact: a trailing space is not trimmed but makes the word unknown.
    EXPECT_EQ(table.ValueOf(std::string(table.entries[0].word) + " "), std::nullopt);
}

TEST(GameWords, EveryValueHasOneWordThatReadsBackToIt) {
    ExpectRoundTrips(MODE_WORDS);
    ExpectRoundTrips(COLOR_WORDS);
    ExpectRoundTrips(COUNT_WORDS);
    ExpectRoundTrips(THEME_WORDS);
    ExpectRoundTrips(SPEED_WORDS);
    ExpectRoundTrips(LAYER_WORDS);
}

}  // namespace
}  // namespace ludo
