/*
 * Writes a match record as JSON text and reads it back. Writing appends straight to a string,
 * while reading parses a document, copies its members into a fresh record and then puts that
 * record through FindRuleBreach. The first fault found ends the reading and travels up as a
 * sentence, which becomes the RecordRefusal. The member checks come in an order where the player
 * count is known good before anything is sized by it.
 */
#include "core/rules/RecordJson.h"

#include <array>
#include <nlohmann/json.hpp>
#include <optional>
#include <span>

#include "core/rules/Consistency.h"
#include "core/rules/JsonText.h"
#include "platform/json/JsonReading.h"

namespace ludo::rules {

namespace {

using Json = nlohmann::json;

// AppendJson writes these same seven names. A member added to one place only would make the reader
// refuse the game's own records, as unknown or as absent.
constexpr std::array<std::string_view, 7> MEMBERS = {
    "version", "players", "pieces", "turn", "sixRun", "extraTurn", "winners"};

// Reads the record's members into `match`; the reason it cannot, or nothing.
std::optional<std::string> ReadMembers(const Json& json, MatchRecord& match) {
    // Once this passes, every name in MEMBERS is present, so the json.at calls below cannot fail
    // on an absent one.
    if (auto fault = platform::ExactMembers(json, MEMBERS, "a match record")) return fault;

    // Copies one whole-number member into its target, which stays untouched when the member is of
    // another kind.
    const auto whole = [&](std::string_view name, int& target) -> std::optional<std::string> {
        const std::optional<int> number = platform::IntOf(json.at(name));
        if (!number) return platform::MemberName(name) + " is not a whole number";
        target = *number;
        return std::nullopt;
    };
    int version = 0;
    if (auto fault = whole("version", version)) return fault;
    if (version != RECORD_VERSION)
        return "version " + std::to_string(version) + " is not one this game reads (it reads " +
               std::to_string(RECORD_VERSION) + ")";
    if (auto fault = whole("players", match.players)) return fault;
    // This must come before the pieces and winners: the count bounds the loop that indexes
    // match.pieces, which has room for MAX_PLAYERS.
    if (match.players < MIN_PLAYERS || match.players > MAX_PLAYERS)
        return "'players' is " + std::to_string(match.players) + ", not " +
               std::to_string(MIN_PLAYERS) + " to " + std::to_string(MAX_PLAYERS);

    const Json& pieces = json.at("pieces");
    if (!pieces.is_array() || pieces.size() != static_cast<std::size_t>(match.players))
        return "'pieces' is not one array per player";
    for (int player = 0; player < match.players; ++player) {
        const Json& own = pieces[static_cast<std::size_t>(player)];
        if (!own.is_array() || own.size() != PIECES_PER_PLAYER)
            return "'pieces' of player " + std::to_string(player) + " is not an array of " +
                   std::to_string(PIECES_PER_PLAYER);
        for (int piece = 0; piece < PIECES_PER_PLAYER; ++piece) {
            const std::optional<int> local = platform::IntOf(own[static_cast<std::size_t>(piece)]);
            if (!local)
                return "piece " + std::to_string(piece) + " of player " + std::to_string(player) +
                       " has no whole-number local index";
            // The index is checked before it is stored, so a record that gets through holds only
            // local indices the board knows.
            if (!IsLocalIndex(*local)) return LocalIndexFault(player, piece, *local);
            match.pieces[player][piece] = *local;
        }
    }

    if (auto fault = whole("turn", match.turn)) return fault;
    if (auto fault = whole("sixRun", match.sixRun)) return fault;
    if (!json.at("extraTurn").is_boolean()) return "'extraTurn' is not true or false";
    match.extraTurn = json.at("extraTurn").get<bool>();

    const Json& winners = json.at("winners");
    if (!winners.is_array()) return "'winners' is not an array";
    // At most players - 1 winners pass: with 4 players, 3 are taken and 4 refused. This also keeps
    // the writes to match.winners below inside the array.
    if (winners.size() >= static_cast<std::size_t>(match.players))
        return std::to_string(winners.size()) + " winners in a match of " +
               std::to_string(match.players) + "; it ends with one player left";
    for (const Json& winner : winners) {
        const std::optional<int> player = platform::IntOf(winner);
        if (!player) return "a winner is not a whole number";
        // Only the kind of each entry is checked here; the number is stored as it stands, before
        // FindRuleBreach sees the record.
        match.winners[match.winnerCount++] = *player;
    }
    return std::nullopt;
}

}  // namespace

void AppendJson(const MatchRecord& match, std::string& text) {
    text.append("{\"version\":");
    AppendNumber(text, RECORD_VERSION);
    text.append(",\"players\":");
    AppendNumber(text, match.players);
    text.append(",\"pieces\":[");
    for (int player = 0; player < match.players; ++player) {
        // The comma goes before every array but the first, so two players give [[...],[...]] with
        // none trailing.
        text.append(player == 0 ? "[" : ",[");
        for (int piece = 0; piece < PIECES_PER_PLAYER; ++piece) {
            if (piece > 0) text.push_back(',');
            AppendNumber(text, match.pieces[player][piece]);
        }
        text.push_back(']');
    }
    text.append("],\"turn\":");
    AppendNumber(text, match.turn);
    text.append(",\"sixRun\":");
    AppendNumber(text, match.sixRun);
    text.append(match.extraTurn ? ",\"extraTurn\":true" : ",\"extraTurn\":false");
    text.append(",\"winners\":[");
    // Just the ranked part of the array is written; the unused places after winnerCount stay out
    // of the text.
    const std::span<const int> winners = match.Winners();
    for (std::size_t i = 0; i < winners.size(); ++i) {
        if (i > 0) text.push_back(',');
        AppendNumber(text, winners[i]);
    }
    text.append("]}");
}

std::string ToJson(const MatchRecord& match) {
    std::string text;
    AppendJson(match, text);
    return text;
}

std::variant<MatchRecord, RecordRefusal> ReadMatchRecord(std::string_view text) {
    const std::variant<Json, std::string> json = platform::ParseJson(text);
    if (const auto* fault = std::get_if<std::string>(&json)) return RecordRefusal{*fault};
    return ReadMatchRecord(std::get<Json>(json));
}

std::variant<MatchRecord, RecordRefusal> ReadMatchRecord(const Json& json) {
    MatchRecord match;
    // A failed read may leave the record half filled, but it is local and only the reason is
    // returned. The rule check waits until each member has been read, as it judges the record as a
    // whole.
    if (auto fault = ReadMembers(json, match)) return RecordRefusal{*fault};
    if (auto breach = FindRuleBreach(match)) return RecordRefusal{*breach};
    return match;
}

}  // namespace ludo::rules
