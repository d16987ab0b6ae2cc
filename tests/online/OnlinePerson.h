#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "tests/headless/MatchMoves.h"
#include "tests/headless/PipedGame.h"
#include "tests/support/ShippedData.h"

namespace ludo::testsupport {

// A person at a room: a headless game on the server at `port`, with its last state line.
class Person {
public:
    explicit Person(int port)
        : game_({"--data", SHIPPED_DATA.string(), "--server",
                 "ws://127.0.0.1:" + std::to_string(port)}) {}

    const nlohmann::json& Do(const std::string& command) {
        state_ = game_.Send(command);
        return state_;
    }
    const nlohmann::json& State() const { return state_; }
    const nlohmann::json& Online() const { return state_["online"]; }
    int Seat() const { return Online()["seat"]; }
    bool Over() const { return state_.is_null() || state_["screen"] == "gameover"; }
    // The person goes for good: the game is killed, as a phone switched off.
    void Leave() {
        game_.Kill();
        state_ = nullptr;
    }
    bool Left() const { return state_.is_null(); }
    // What a person here taps now: the die offered, or the furthest piece offered.
    std::optional<std::string> Tap() const {
        if (state_["screen"] != "game") return std::nullopt;
        if (state_["turn"] == Seat() && DieOfTurnClickable(state_)) return "tap die";
        return PieceToTap(state_, Seat());
    }
    std::string Transcript() const { return game_.Transcript(); }

private:
    PipedGame game_;
    nlohmann::json state_;
};

}  // namespace ludo::testsupport
