#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/game/GameSetup.h"
#include "platform/services/Random.h"
#include "tests/soak/ScriptedSession.h"

namespace ludo::soak {

// What the monkey saw on its way, by name ("screen gameover", "panel leave", "interstitial",
// "bot match played out"): a run that never saw a screen did not test it.
using Coverage = std::map<std::string, long>;

// The first step that failed, and why.
struct MonkeyFailure {
    long step = 0;
    std::string reason;
};

// Random events, chosen from a seed, fed as script lines to the game `ludo --headless` runs:
// taps anywhere on the screen and on the controls the state line lists, the back key, waits
// and frames, the ads' answers, the dice's hook. Some matches it plays to their end, tapping
// only the dice and pieces the rules offer; the others it wanders off from, or leaves.
//
// After every event it checks that the game is not stuck: on the game screen some die or piece
// can be tapped or a step of the match is pending, and the rules hold whenever a die waits for
// its tap; a match it plays to the end reaches its game-over screen within MATCH_SECONDS of
// game time. The exit panel's Quit ends a life of the game, and the next starts at once; now
// and then it closes the game in the middle of a match instead, and the next life finds the
// match kept in its save file, to be continued or replaced.
class Monkey {
public:
    static constexpr double MATCH_SECONDS = 20'000.0;

    // `trace`, when not empty, receives every line sent, each life headed by the arguments
    // that replay it with `ludo --headless --script`.
    Monkey(std::uint64_t seed, std::filesystem::path data, const std::filesystem::path& trace);
    ~Monkey();
    Monkey(const Monkey&) = delete;
    Monkey& operator=(const Monkey&) = delete;

    // Events 1 to `events`; nothing when every one held.
    std::optional<MonkeyFailure> Run(long events);
    // The event being run, for a report of a crash.
    const long& StepRef() const { return step_; }
    const Coverage& Seen() const { return seen_; }
    // What a long run must have seen and this one did not: every screen and panel, matches of
    // both modes, and matches of both modes played out to their game-over screens.
    std::vector<std::string> Missing() const;
    // The last lines sent, oldest first.
    const std::deque<std::string>& Recent() const { return recent_; }

private:
    enum class Phase { Roam, Drive };

    void StartLife();
    std::optional<std::string> Check(const nlohmann::json& state);
    void Follow(const nlohmann::json& state);
    std::string Choose(const nlohmann::json& state);
    // The game is closed in the middle of the match, where a match was picked to be.
    bool ClosesMidMatch() const;
    std::string Roam(const nlohmann::json& state);
    std::string Drive(const nlohmann::json& state);
    std::string AnyWait();
    bool Chance(int percent) { return random_.Range(0, 100) < percent; }
    template <class List>
    const auto& Pick(const List& list) {
        return list[static_cast<std::size_t>(random_.Range(0, static_cast<int>(std::size(list))))];
    }

    std::uint64_t seed_;
    platform::SeededRandom random_;
    GameSetup setup_;
    std::filesystem::path saveFolder_;  // the lives' save file, removed with the monkey
    std::ofstream trace_;
    std::unique_ptr<ScriptedSession> session_;
    long lives_ = 0;
    long step_ = 0;
    Coverage seen_;
    std::deque<std::string> recent_;

    // The match the monkey is in, if any.
    bool inMatch_ = false;
    std::uint32_t matchScope_ = 0;
    std::string matchMode_;
    double matchStart_ = 0.0;
    Phase phase_ = Phase::Roam;
    long driveFrom_ = -1;  // the step the monkey starts playing the match to its end; -1 never
    long closeAt_ = -1;    // the step the game is closed at while the match runs; -1 never
    bool tapped_ = false;  // the last event was a tap whose answer the next frame shows
    bool playFirst_ = false;  // the next life presses Play as soon as its selection screen shows
};

}  // namespace ludo::soak
