/*
 * Writes a match saved between turns as one JSON object and reads it back. Writing appends the
 * members in a fixed order to a caller's buffer. Reading parses the text, checks the exact set of
 * members, then each value, and last whether the values fit together, stopping at the first fault.
 * Inside, a fault is an optional string, empty when all is well; ReadSavedMatch turns it into a
 * SaveRefusal, so a half-filled match never reaches the caller.
 */
#include "core/SavedMatch.h"

#include <array>
#include <nlohmann/json.hpp>
#include <optional>
#include <span>

#include "core/GameWords.h"
#include "core/rules/JsonText.h"
#include "core/rules/RecordJson.h"
#include "core/rules/TurnStart.h"
#include "platform/json/JsonReading.h"

namespace ludo {

namespace {

using Json = nlohmann::json;

// "level", last, may be left out.
constexpr std::array<std::string_view, 7> MEMBERS = {"version", "mode",  "color", "count",
                                                     "theme",   "match", "level"};

// The value member `name` names by its word, or why it names none.
template <class Value, std::size_t N>
std::optional<std::string> ReadWord(const Json& json, std::string_view name,
                                    const WordTable<Value, N>& words, Value& target) {
    // at() throws when the member is absent, so the check for exact members has to come first.
    const Json& value = json.at(name);
    if (value.is_string())
        if (const std::optional<Value> found = words.ValueOf(value.get_ref<const std::string&>())) {
            target = *found;
            return std::nullopt;
        }
    std::string listed;
    for (const std::string_view word : words.Words())
        listed.append(listed.empty() ? "" : ", ").append(word);
    return platform::MemberName(name) + " is not one of " + listed;
}

std::optional<std::string> ReadMembers(const Json& json, SavedMatch& saved) {
    const bool withLevel = json.is_object() && json.contains("level");
    // The span drops the last name when the text has no "level": six names are then required
    // instead of seven. This works only while "level" stays last in MEMBERS. The field then keeps
    // its default, Normal.
    const std::span<const std::string_view> members(MEMBERS.data(),
                                                    MEMBERS.size() - (withLevel ? 0 : 1));
    if (auto fault = platform::ExactMembers(json, members, "a saved match")) return fault;

    const Json& version = json.at("version");
    if (!version.is_number_integer()) return "'version' is not a whole number";
    if (version != SAVED_MATCH_VERSION)
        return "version " + version.dump() + " is not one this game reads (it reads " +
               std::to_string(SAVED_MATCH_VERSION) + ")";
    if (auto fault = ReadWord(json, "mode", MODE_WORDS, saved.mode)) return fault;
    if (auto fault = ReadWord(json, "color", COLOR_WORDS, saved.color)) return fault;
    if (auto fault = ReadWord(json, "theme", THEME_WORDS, saved.theme)) return fault;
    if (withLevel)
        if (auto fault = ReadWord(json, "level", LEVEL_WORDS, saved.level)) return fault;
    const Json& count = json.at("count");
    // The range is checked in 64 bits before narrowing to int: 4294967299 is refused here, while
    // cut to 32 bits it would pass as 3.
    if (!count.is_number_integer() || count.get<std::int64_t>() < rules::MIN_PLAYERS ||
        count.get<std::int64_t>() > rules::MAX_PLAYERS)
        return "'count' is not " + std::to_string(rules::MIN_PLAYERS) + " to " +
               std::to_string(rules::MAX_PLAYERS) + " players";
    saved.count = static_cast<PlayerCount>(count.get<int>());

    auto record = rules::ReadMatchRecord(json.at("match"));
    if (const auto* refusal = std::get_if<rules::RecordRefusal>(&record))
        return "the match record: " + refusal->reason;
    saved.match = std::get<rules::MatchRecord>(record);
    // The player count is stored twice, as a selection and in the record, so a count of 3 beside a
    // record of 2 players is refused.
    if (saved.match.players != static_cast<int>(saved.count))
        return "'count' is " + std::to_string(static_cast<int>(saved.count)) +
               " but the match record has " + std::to_string(saved.match.players) + " players";
    // A save is written as a turn starts.
    return rules::FindTurnStartBreach(saved.match);
}

}  // namespace

// The member names must stay those of MEMBERS, or reading refuses the save. assign() drops the old
// text first, and "level" is written even when it is Normal.
void WriteJson(const SavedMatch& saved, std::string& text) {
    text.assign("{\"version\":");
    rules::AppendNumber(text, SAVED_MATCH_VERSION);
    text.append(",\"mode\":");
    rules::AppendWord(text, MODE_WORDS.WordOf(saved.mode));
    text.append(",\"color\":");
    rules::AppendWord(text, COLOR_WORDS.WordOf(saved.color));
    text.append(",\"count\":");
    rules::AppendNumber(text, static_cast<int>(saved.count));
    text.append(",\"theme\":");
    rules::AppendWord(text, THEME_WORDS.WordOf(saved.theme));
    text.append(",\"level\":");
    rules::AppendWord(text, LEVEL_WORDS.WordOf(saved.level));
    text.append(",\"match\":");
    // The record is appended as a JSON object of its own, so it takes no quotes.
    rules::AppendJson(saved.match, text);
    text.push_back('}');
}

std::string ToJson(const SavedMatch& saved) {
    std::string text;
    WriteJson(saved, text);
    return text;
}

std::variant<SavedMatch, SaveRefusal> ReadSavedMatch(std::string_view text) {
    const std::variant<Json, std::string> json = platform::ParseJson(text);
    if (const auto* fault = std::get_if<std::string>(&json)) return SaveRefusal{*fault};
    SavedMatch saved;
    // A fault may leave some fields of the local match already set; it is dropped and only the
    // reason is returned.
    if (auto fault = ReadMembers(std::get<Json>(json), saved)) return SaveRefusal{*fault};
    return saved;
}

}  // namespace ludo
