#include "tests/soak/Monkey.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "app/game/Deployment.h"
#include "app/headless/ScriptReader.h"
#include "platform/services/SplitMix64.h"

namespace ludo::soak {

namespace {

using nlohmann::json;

constexpr const char* AD_SLOTS[] = {"admob-banner", "admob-interstitial", "an-banner",
                                    "an-interstitial"};
constexpr const char* KEYS[] = {"p", "s", "t"};
// Lines kept for the report of a failure.
constexpr std::size_t RECENT_LINES = 24;

// "wait 0.35": seconds in the script's own form.
std::string WaitOf(double seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "wait %.2f", seconds);
    return text;
}

bool Any(const json& list, const char* flag) {
    return std::any_of(list.begin(), list.end(),
                       [flag](const json& entry) { return entry.value(flag, false); });
}

bool Holds(const json& list, const char* name) {
    return std::find(list.begin(), list.end(), name) != list.end();
}

// The script line that taps a control the state lists by its name.
std::string TapOf(const std::string& name) {
    for (const ToggleGroupWords& words : GameToggleGroups())
        if (name.starts_with(std::string(words.group) + " ")) return "toggle " + name;
    return "tap " + name;
}

}  // namespace

Monkey::Monkey(std::uint64_t seed, std::filesystem::path data, const std::filesystem::path& trace)
    : seed_(seed), random_(seed) {
    setup_.data = std::move(data);
    // As `ludo --headless` reads it, so a traced life replays there as it ran here.
    setup_.deployment = ReadDeployment(setup_.data / "config.json").deployment;
    if (!trace.empty()) trace_.open(trace);
}

void Monkey::StartLife() {
    ++lives_;
    setup_.seed = platform::SplitMix64(seed_ + static_cast<std::uint64_t>(lives_));
    session_.reset();
    session_ = std::make_unique<ScriptedSession>(setup_);
    if (trace_.is_open())
        trace_ << "# life " << lives_ << ": the lines from here to the next life replay with"
               << " ludo --headless --seed " << *setup_.seed << "\n";
    inMatch_ = false;
    phase_ = Phase::Roam;
}

std::optional<MonkeyFailure> Monkey::Run(long events) {
    StartLife();
    for (step_ = 1; step_ <= events; ++step_) {
        const json state = session_->State();
        if (std::optional<std::string> fault = Check(state)) return MonkeyFailure{step_, *fault};
        Follow(state);
        const std::string line = Choose(state);
        recent_.push_back(line);
        if (recent_.size() > RECENT_LINES) recent_.pop_front();
        if (trace_.is_open()) trace_ << line << '\n';
        if (const std::optional<int> status = session_->Run(line)) {
            if (*status != SCRIPT_DONE)
                return MonkeyFailure{step_, "the run ended with exit status " +
                                                std::to_string(*status) + " at `" + line +
                                                "`: " + session_->Noted()};
            ++seen_["quit"];
            StartLife();
        }
    }
    --step_;
    if (std::optional<std::string> fault = Check(session_->State()))
        return MonkeyFailure{step_, *fault};
    return std::nullopt;
}

std::vector<std::string> Monkey::Missing() const {
    static const char* const REQUIRED[] = {
        "screen selection", "screen game",  "screen gameover", "panel mode",
        "panel settings",   "panel exit",   "panel leave",     "local match",
        "bot match",        "local match played out", "bot match played out"};
    std::vector<std::string> missing;
    for (const char* name : REQUIRED)
        if (!seen_.contains(name)) missing.emplace_back(name);
    return missing;
}

std::optional<std::string> Monkey::Check(const json& state) {
    GameApp& app = session_->App();
    const GameLogic& logic = app.Game().Logic();
    if (state["screen"] != "game") return std::nullopt;
    if (logic.globalPieces.empty()) return "the game screen shows no match";
    const bool die = Any(state["diceObjects"], "clickable");
    const bool piece = Any(state["pieces"], "clickable");
    const std::size_t pending = app.Scheduler().PendingCount(logic.MatchScope());
    if (!die && !piece && pending == 0)
        return "stuck: no die or piece can be tapped and no step of the match is pending";
    if (die && pending == 0)
        if (std::optional<std::string> breach = logic.RuleBreach())
            return "the match broke a rule: " + *breach;
    if (inMatch_ && phase_ == Phase::Drive && app.Scheduler().Now() - matchStart_ > MATCH_SECONDS)
        return "a " + matchMode_ + " match played for " + std::to_string(MATCH_SECONDS) +
               " s of game time never reached its game-over screen";
    return std::nullopt;
}

void Monkey::Follow(const json& state) {
    const std::string screen = state["screen"];
    ++seen_["screen " + screen];
    for (const json& panel : state["panels"]) ++seen_["panel " + panel.get<std::string>()];
    if (!state["ads"]["interstitial"].is_null()) ++seen_["interstitial"];

    GameApp& app = session_->App();
    const GameLogic& logic = app.Game().Logic();
    const bool running = !logic.globalPieces.empty();
    if (running && logic.MatchScope() != matchScope_) {
        matchScope_ = logic.MatchScope();
        matchMode_ = state["mode"];
        matchStart_ = app.Scheduler().Now();
        inMatch_ = true;
        ++seen_[matchMode_ + " match"];
        driveFrom_ = Chance(75) ? step_ + random_.Range(0, 60) : -1;
        phase_ = Phase::Roam;
    }
    if (!inMatch_) return;
    if (screen == "gameover") {
        ++seen_[matchMode_ +
                (phase_ == Phase::Drive ? " match played out" : " match ended while roaming")];
        inMatch_ = false;
        phase_ = Phase::Roam;
    } else if (!running) {
        ++seen_[matchMode_ + " match left"];
        inMatch_ = false;
        phase_ = Phase::Roam;
    } else if (phase_ == Phase::Roam && driveFrom_ >= 0 && step_ >= driveFrom_) {
        phase_ = Phase::Drive;
        tapped_ = false;
    }
}

std::string Monkey::Choose(const json& state) {
    return inMatch_ && phase_ == Phase::Drive ? Drive(state) : Roam(state);
}

std::string Monkey::Drive(const json& state) {
    // While the computer plays there is nothing to do but watch.
    const int twentieths = matchMode_ == "bot" ? random_.Range(10, 40) : random_.Range(2, 20);
    // A tap lands in the next frame: it is seen before anything else is tapped.
    if (tapped_) {
        tapped_ = false;
        return WaitOf(twentieths * 0.05);
    }
    if (!state["ads"]["interstitial"].is_null()) return "ad close";
    tapped_ = true;
    const json& panels = state["panels"];
    if (!panels.empty()) return Holds(panels, "leave") ? "tap stay" : "key back";
    if (Any(state["diceObjects"], "clickable")) return "tap die";
    std::vector<std::string> pieces;
    for (const json& piece : state["pieces"])
        if (piece.value("clickable", false))
            pieces.push_back("tap piece " + std::to_string(piece["player"].get<int>()) + " " +
                             std::to_string(piece["piece"].get<int>()));
    if (!pieces.empty()) return Pick(pieces);
    tapped_ = false;
    return WaitOf(twentieths * 0.05);
}

std::string Monkey::AnyWait() {
    if (Chance(70)) return WaitOf(random_.Range(1, 61) * 0.05);
    return "frames " + std::to_string(random_.Range(1, 41));
}

std::string Monkey::Roam(const json& state) {
    const json& buttons = state["buttons"];
    const int width = session_->App().Width();
    const int height = session_->App().Height();
    const int roll = random_.Range(0, 100);
    if (roll < 38 && !buttons.empty()) {
        const json& button = Pick(buttons);
        const std::string name = button["name"];
        // Quitting ends the life of the game: now and then, not at every exit panel.
        if (name == "quit" && !Chance(25)) return AnyWait();
        if (roll < 30) return TapOf(name);
        const int x = std::clamp(button["x"].get<int>(), 0, width - 1);
        const int y = std::clamp(button["y"].get<int>(), 0, height - 1);
        return "tap " + std::to_string(x) + " " + std::to_string(y);
    }
    if (roll < 50)
        return "tap " + std::to_string(random_.Range(0, width)) + " " +
               std::to_string(random_.Range(0, height));
    if (roll < 55) return "key back";
    if (roll < 57) return std::string("key ") + Pick(KEYS);
    if (roll < 80) return AnyWait();
    if (roll < 85) return std::string("ad ") + Pick(AD_SLOTS) + (Chance(60) ? " load" : " fail");
    if (roll < 87) return "ad close";
    if (roll < 89) return "roll " + std::to_string(random_.Range(1, 7));
    if (roll < 91) return "state";
    if (roll < 94) {
        const ToggleGroupWords& words = Pick(GameToggleGroups());
        return "toggle " + std::string(words.group) + " " + std::string(Pick(words.choices));
    }
    if (roll < 97 || session_->App().Game().Logic().globalPieces.empty()) return "tap die";
    const int players = state["players"];
    return "tap piece " + std::to_string(random_.Range(0, players)) + " " +
           std::to_string(random_.Range(0, 4));
}

}  // namespace ludo::soak
