#include "core/SavedMatch.h"

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>
#include <optional>

#include "core/rules/JsonMembers.h"
#include "core/rules/RecordJson.h"
#include "core/rules/TurnStart.h"

namespace ludo {

namespace {

using Json = nlohmann::json;

constexpr std::array<std::string_view, 6> MEMBERS = {"version", "mode",  "color",
                                                     "count",   "theme", "match"};
// By the value of each enumeration, as the selection screen names them.
constexpr std::array<std::string_view, 2> MODE_WORDS = {"local", "bot"};
constexpr std::array<std::string_view, 4> COLOR_WORDS = {"red", "green", "yellow", "blue"};
constexpr std::array<std::string_view, 2> THEME_WORDS = {"bright", "dark"};

// The enumeration `words` names, or why the member is none of them.
template <class Enum, std::size_t N>
std::optional<std::string> ReadWord(const Json& json, std::string_view name,
                                    const std::array<std::string_view, N>& words, Enum& target) {
    const Json& value = json.at(name);
    if (value.is_string()) {
        const auto found = std::find(words.begin(), words.end(), value.get<std::string>());
        if (found != words.end()) {
            target = static_cast<Enum>(found - words.begin());
            return std::nullopt;
        }
    }
    std::string listed;
    for (const std::string_view word : words)
        listed.append(listed.empty() ? "" : ", ").append(word);
    return rules::Quoted(name) + " is not one of " + listed;
}

std::optional<std::string> ReadMembers(const Json& json, SavedMatch& saved) {
    if (auto fault = rules::ExactMembers(json, MEMBERS, "a saved match")) return fault;

    const Json& version = json.at("version");
    if (!version.is_number_integer()) return "'version' is not a whole number";
    if (version != SAVED_MATCH_VERSION)
        return "version " + version.dump() + " is not one this game reads (it reads " +
               std::to_string(SAVED_MATCH_VERSION) + ")";
    if (auto fault = ReadWord(json, "mode", MODE_WORDS, saved.mode)) return fault;
    if (auto fault = ReadWord(json, "color", COLOR_WORDS, saved.color)) return fault;
    if (auto fault = ReadWord(json, "theme", THEME_WORDS, saved.theme)) return fault;
    const Json& count = json.at("count");
    if (!count.is_number_integer() || count.get<std::int64_t>() < rules::MIN_PLAYERS ||
        count.get<std::int64_t>() > rules::MAX_PLAYERS)
        return "'count' is not " + std::to_string(rules::MIN_PLAYERS) + " to " +
               std::to_string(rules::MAX_PLAYERS) + " players";
    saved.count = static_cast<PlayerCount>(count.get<int>());

    auto record = rules::ReadMatchRecord(json.at("match"));
    if (const auto* refusal = std::get_if<rules::RecordRefusal>(&record))
        return "the match record: " + refusal->reason;
    saved.match = std::get<rules::MatchRecord>(record);
    if (saved.match.players != static_cast<int>(saved.count))
        return "'count' is " + std::to_string(static_cast<int>(saved.count)) +
               " but the match record has " + std::to_string(saved.match.players) + " players";
    // A save is written as a turn starts.
    return rules::FindTurnStartBreach(saved.match);
}

}  // namespace

std::string ToJson(const SavedMatch& saved) {
    const nlohmann::ordered_json json = {
        {"version", SAVED_MATCH_VERSION},
        {"mode", MODE_WORDS[static_cast<std::size_t>(saved.mode)]},
        {"color", COLOR_WORDS[static_cast<std::size_t>(saved.color)]},
        {"count", static_cast<int>(saved.count)},
        {"theme", THEME_WORDS[static_cast<std::size_t>(saved.theme)]},
        {"match", nlohmann::ordered_json::parse(rules::ToJson(saved.match))},
    };
    return json.dump();
}

std::variant<SavedMatch, SaveRefusal> ReadSavedMatch(std::string_view text) {
    Json json;
    try {
        json = Json::parse(text);
    } catch (const Json::parse_error& error) {
        // The parser stands one past the end when the text stopped before the JSON did.
        if (text.empty()) return SaveRefusal{"empty"};
        if (error.byte > text.size())
            return SaveRefusal{"cut short (the text ends at byte " + std::to_string(text.size()) +
                               ", inside its JSON)"};
        return SaveRefusal{"not JSON (at byte " + std::to_string(error.byte) + ")"};
    } catch (const Json::out_of_range&) {
        // Well formed, but a number beyond a double.
        return SaveRefusal{"it holds a number too large to read"};
    }
    SavedMatch saved;
    if (auto fault = ReadMembers(json, saved)) return SaveRefusal{*fault};
    return saved;
}

}  // namespace ludo
