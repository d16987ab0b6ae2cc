/*
 * Turns a client's text into one checked ClientMessage or a ProtocolError, and writes a message
 * back as JSON. ReadClientMessage parses the text, finds its "type" and hands the whole object to
 * the reader of that type. Each reader first refuses unknown members through OnlyMembers, then
 * checks kind and range member by member, so the first fault found is the one reported. Optional
 * members that are left out keep a default. Whether a message fits the state of the room is not
 * judged here.
 */
#include "server/protocol/ClientMessage.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <nlohmann/json.hpp>

#include "core/GameWords.h"
#include "platform/services/Excerpt.h"
#include "server/protocol/Protocol.h"
#include "server/protocol/Token.h"

namespace ludo::protocol {

namespace {

using nlohmann::json;
using Result = std::variant<ClientMessage, ProtocolError>;

// In the order of RoomMode: ReadCreate casts the position found here to the enum, and ModeName
// indexes with the enum, so the two must stay in step.
constexpr std::array<std::string_view, 2> MODE_NAMES = {"local", "bot"};

ProtocolError Bad(std::string message) { return {ErrorCode::BadMember, std::move(message)}; }

// Refuses members other than "type" and `allowed`.
std::optional<ProtocolError> OnlyMembers(const json& message,
                                         std::initializer_list<std::string_view> allowed) {
    for (const auto& [name, value] : message.items()) {
        if (name == "type") continue;
        if (std::find(allowed.begin(), allowed.end(), name) == allowed.end())
            return Bad("unknown member '" + platform::Excerpt(name) + "'");
    }
    return std::nullopt;
}

// A number written with a fraction or an exponent, such as 2.0, is a float to the parser and is
// refused even though its value is whole.
std::optional<int> WholeNumber(const json& value, int low, int high) {
    if (!value.is_number_integer()) return std::nullopt;
    // Read in 64 bits before the range check, so 4294967298 is refused as a number of players
    // instead of being narrowed to 2.
    const auto number = value.get<std::int64_t>();
    if (number < low || number > high) return std::nullopt;
    return static_cast<int>(number);
}

// The position of a string member among `names`.
template <std::size_t N>
std::optional<int> OneOf(const json& value, const std::array<std::string_view, N>& names) {
    if (!value.is_string()) return std::nullopt;
    const auto& text = value.get_ref<const std::string&>();
    const auto found = std::find(names.begin(), names.end(), text);
    if (found == names.end()) return std::nullopt;
    return static_cast<int>(found - names.begin());
}

// Counts and tests bytes, not characters: a UTF-8 letter of two bytes uses up two of the 24, and
// its bytes above 0x7F are allowed.
bool IsName(const std::string& name) {
    return !name.empty() && name.size() <= MAX_NAME_BYTES &&
           std::none_of(name.begin(), name.end(), [](char c) {
               // char may be signed; without the cast a UTF-8 byte such as 0xC3 would be negative
               // and count as below 0x20.
               const auto byte = static_cast<unsigned char>(c);
               return byte < 0x20 || byte == 0x7F;
           });
}

Result ReadHello(const json& message) {
    if (auto fault = OnlyMembers(message, {"version", "name", "token"})) return *fault;
    Hello hello;
    if (!message.contains("version")) return Bad("hello has no 'version'");
    // Only the form is checked: a number above PROTOCOL_VERSION is read without a fault, and
    // whether that version is spoken is left to the caller.
    const auto version = WholeNumber(message["version"], 0, 1'000'000);
    if (!version) return Bad("'version' is a whole number");
    hello.version = *version;
    // Without this member the name stays empty, while an empty string sent outright is refused by
    // IsName.
    if (message.contains("name")) {
        const json& name = message["name"];
        if (!name.is_string() || !IsName(name.get_ref<const std::string&>()))
            return Bad("'name' is 1 to " + std::to_string(MAX_NAME_BYTES) +
                       " bytes without control characters");
        hello.name = name.get<std::string>();
    }
    if (message.contains("token")) {
        const json& token = message["token"];
        if (!token.is_string() || !IsTokenText(token.get_ref<const std::string&>()))
            return Bad("'token' is " + std::to_string(TOKEN_HEX_DIGITS) + " hex digits");
        hello.token = token.get<std::string>();
    }
    return hello;
}

Result ReadCreate(const json& message) {
    if (auto fault = OnlyMembers(message, {"players", "mode", "color", "turnSeconds", "level"}))
        return *fault;
    Create create;
    if (!message.contains("players")) return Bad("create has no 'players'");
    const auto players = WholeNumber(message["players"], 2, 4);
    if (!players) return Bad("'players' is 2, 3 or 4");
    create.players = *players;
    if (message.contains("mode")) {
        const auto mode = OneOf(message["mode"], MODE_NAMES);
        if (!mode) return Bad("'mode' is \"local\" or \"bot\"");
        create.mode = static_cast<RoomMode>(*mode);
    }
    if (message.contains("color")) {
        const json& word = message["color"];
        const std::optional<PlayerColor> color =
            word.is_string() ? COLOR_WORDS.ValueOf(word.get<std::string>()) : std::nullopt;
        if (!color) return Bad("'color' is \"red\", \"green\", \"yellow\" or \"blue\"");
        create.color = static_cast<int>(*color);
    }
    // Create starts with 0 seconds, which is below MIN_TURN_SECONDS, so the default has to be set
    // here for a message without the member.
    create.turnSeconds = DEFAULT_TURN_SECONDS;
    if (message.contains("turnSeconds")) {
        const json& seconds = message["turnSeconds"];
        // The comparisons are negated so that a NaN, for which both are false, would be refused as
        // well.
        if (!seconds.is_number() || !(seconds.get<double>() >= MIN_TURN_SECONDS) ||
            !(seconds.get<double>() <= MAX_TURN_SECONDS))
            return Bad("'turnSeconds' is a number from 0.1 to 300");
        create.turnSeconds = seconds.get<double>();
    }
    if (message.contains("level")) {
        const json& word = message["level"];
        const std::optional<bots::BotLevel> level =
            word.is_string() ? LEVEL_WORDS.ValueOf(word.get<std::string>()) : std::nullopt;
        if (!level) return Bad("'level' is \"easy\", \"normal\", \"hard\" or \"expert\"");
        create.level = *level;
    }
    return create;
}

Result ReadJoin(const json& message) {
    if (auto fault = OnlyMembers(message, {"code"})) return *fault;
    if (!message.contains("code") || !message["code"].is_string())
        return Bad("join has no 'code' string");
    std::string code = message["code"].get<std::string>();
    // toupper is defined only for EOF and the values of unsigned char, so a byte above 0x7F has to
    // be cast before the call.
    std::transform(code.begin(), code.end(), code.begin(), [](char c) {
        return static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    });
    // Only the kind is checked: "k7m2pq" gives "K7M2PQ", and a string that can be no room code is
    // passed on in the same way.
    return Join{std::move(code)};
}

Result ReadMove(const json& message) {
    if (auto fault = OnlyMembers(message, {"piece"})) return *fault;
    if (!message.contains("piece")) return Bad("move has no 'piece'");
    const auto piece = WholeNumber(message["piece"], 0, 3);
    if (!piece) return Bad("'piece' is 0 to 3");
    return Move{*piece};
}

// A rematch without 'accept' means yes, since the struct starts with true; declining takes an
// explicit false.
Result ReadRematch(const json& message) {
    if (auto fault = OnlyMembers(message, {"accept"})) return *fault;
    Rematch rematch;
    if (message.contains("accept")) {
        if (!message["accept"].is_boolean()) return Bad("'accept' is true or false");
        rematch.accept = message["accept"].get<bool>();
    }
    return rematch;
}

// Serves the messages that consist of their type alone; the empty list makes OnlyMembers refuse
// anything beside "type".
template <class Message>
Result ReadBare(const json& message) {
    if (auto fault = OnlyMembers(message, {})) return *fault;
    return Message{};
}

}  // namespace

std::string_view ModeName(RoomMode mode) { return MODE_NAMES[static_cast<std::size_t>(mode)]; }

std::variant<ClientMessage, ProtocolError> ReadClientMessage(std::string_view text) {
    // The false turns exceptions off: bad text gives a discarded value, which the next line tests,
    // instead of a throw.
    const json message = json::parse(text, nullptr, false);
    if (message.is_discarded()) return ProtocolError{ErrorCode::Malformed, "not valid JSON"};
    if (!message.is_object()) return ProtocolError{ErrorCode::Malformed, "not a JSON object"};
    const auto type = message.find("type");
    if (type == message.end() || !type->is_string())
        return ProtocolError{ErrorCode::Malformed, "no 'type' string"};
    const auto& name = type->get_ref<const std::string&>();
    if (name == "hello") return ReadHello(message);
    if (name == "create") return ReadCreate(message);
    if (name == "join") return ReadJoin(message);
    if (name == "start") return ReadBare<Start>(message);
    if (name == "roll") return ReadBare<Roll>(message);
    if (name == "move") return ReadMove(message);
    if (name == "rematch") return ReadRematch(message);
    return ProtocolError{ErrorCode::UnknownType, "unknown type '" + platform::Excerpt(name) + "'"};
}

std::string ToJson(const ClientMessage& message) {
    json out;
    std::visit(
        [&out](const auto& m) {
            using M = std::decay_t<decltype(m)>;
            if constexpr (std::is_same_v<M, Hello>) {
                out = {{"type", "hello"}, {"version", m.version}};
                // An empty name has to be left out, since ReadHello would refuse it.
                if (!m.name.empty()) out["name"] = m.name;
                if (m.token) out["token"] = *m.token;
            } else if constexpr (std::is_same_v<M, Create>) {
                // The defaults are written too, so turnSeconds must have been set: the struct's
                // initial 0 would be refused by ReadCreate. color indexes the word table unchecked
                // and must be a valid PlayerColor.
                out = {{"type", "create"},
                       {"players", m.players},
                       {"mode", ModeName(m.mode)},
                       {"color", COLOR_WORDS.entries[static_cast<std::size_t>(m.color)].word},
                       {"turnSeconds", m.turnSeconds},
                       {"level", LEVEL_WORDS.WordOf(m.level)}};
            } else if constexpr (std::is_same_v<M, Join>) {
                out = {{"type", "join"}, {"code", m.code}};
            } else if constexpr (std::is_same_v<M, Start>) {
                out = {{"type", "start"}};
            } else if constexpr (std::is_same_v<M, Roll>) {
                out = {{"type", "roll"}};
            } else if constexpr (std::is_same_v<M, Rematch>) {
                out = {{"type", "rematch"}, {"accept", m.accept}};
            } else {
                // Move is what remains here. A new alternative without its own branch would land
                // here too, and fail to compile unless it has a piece.
                out = {{"type", "move"}, {"piece", m.piece}};
            }
        },
        message);
    return out.dump();
}

}  // namespace ludo::protocol
