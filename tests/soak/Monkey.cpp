/*
 * Plays the game at random, one script line a step, and reports the first step where a match is
 * stuck, breaks a rule or runs too long, or where the script run ends badly. Each step reads the
 * state, checks it, brings the notes on the current match up to date, and then either closes the
 * game or picks a line and sends it. While roaming, nearly anything may be sent; while driving,
 * only waits and what carries the match on. One random stream serves these choices, so adding,
 * removing or reordering a draw changes what a seed plays from there on.
 */
#include "tests/soak/Monkey.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <utility>
#include <unistd.h>

#include "app/game/Deployment.h"
#include "app/headless/ScriptReader.h"
#include "ui/Panels.h"
#include "platform/services/SplitMix64.h"

namespace ludo::soak {

namespace {

using nlohmann::json;

constexpr const char* AD_SLOTS[] = {"admob-banner", "admob-interstitial", "an-banner",
                                    "an-interstitial"};
constexpr const char* KEYS[] = {"p", "s", "t"};
// Lines kept for the report of a failure.
constexpr std::size_t RECENT_LINES = 24;
// How often a match is closed in its middle, out of a hundred, and after how many events.
constexpr int CLOSED_MATCHES_PERCENT = 20;
// Range leaves out its upper end, so the close falls 50 to 799 steps after the match is first
// seen.
constexpr int CLOSED_AFTER_EVENTS[] = {50, 800};

// "wait 0.35": seconds in the script's own form.
std::string WaitOf(double seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "wait %.2f", seconds);
    return text;
}

// An entry that lacks the flag counts as false.
bool Any(const json& list, const char* flag) {
    return std::any_of(list.begin(), list.end(),
                       [flag](const json& entry) { return entry.value(flag, false); });
}

bool Holds(const json& list, const char* name) {
    return std::find(list.begin(), list.end(), name) != list.end();
}

// The script line that taps a control the state lists by its name.
std::string TapOf(const std::string& name) {
    // The space after the group's word keeps a control whose name merely begins with the same
    // letters from being taken for a toggle.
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
    // One save file for every life, so a match closed in its middle is there at the next start.
    saveFolder_ = std::filesystem::temp_directory_path() /
                  ("ludo-monkey-" + std::to_string(getpid()) + "-" + std::to_string(seed));
    // The process id and the seed in the name keep monkeys of other processes or other seeds out
    // of this save file.
    std::filesystem::create_directories(saveFolder_);
    setup_.save = Keeping::FileOr(saveFolder_ / "match.json", Keeping::Place::ForTheRun);
    if (!trace.empty()) trace_.open(trace);
}

Monkey::~Monkey() {
    // The session ends before its folder is removed. Left to the destruction of the members, it
    // would outlive the folder, since members go after this body has run.
    session_.reset();
    std::error_code ignored;
    // The overload with an error code does not throw when a file cannot be removed; an exception
    // leaving a destructor would end the program.
    std::filesystem::remove_all(saveFolder_, ignored);
}

void Monkey::StartLife() {
    ++lives_;
    // Each life gets dice of its own, mixed from the run's seed plus the life's number: with seed
    // 7 the first life mixes 8, the second 9. The trace prints the mixed value, which is what a
    // replay needs.
    setup_.seed = platform::SplitMix64(seed_ + static_cast<std::uint64_t>(lives_));
    // Destroyed before the next one is built: the assignment alone would keep both sessions alive
    // for a moment, on the same save file.
    session_.reset();
    session_ = std::make_unique<ScriptedSession>(setup_);
    if (trace_.is_open())
        trace_ << "# life " << lives_ << ": the lines from here to the next life replay with"
               << " ludo --headless --seed " << *setup_.seed << " --save "
               << setup_.save.file.string() << "\n";
    inMatch_ = false;
    phase_ = Phase::Roam;
}

std::optional<MonkeyFailure> Monkey::Run(long events) {
    StartLife();
    // Counts in the member, not in a local, because StepRef hands out a reference to it for crash
    // reports.
    for (step_ = 1; step_ <= events; ++step_) {
        const json state = session_->State();
        // Checked before Follow, so at the first sight of a match the time limit is not yet
        // compared with an older match's start.
        if (std::optional<std::string> fault = Check(state)) return MonkeyFailure{step_, *fault};
        Follow(state);
        if (ClosesMidMatch()) {
            ++seen_["closed mid-match"];
            playFirst_ = true;
            if (trace_.is_open()) trace_ << "# the game is closed in the middle of its match\n";
            StartLife();
            // Closing is this step's whole event: no line is sent, and the next step reads the new
            // life's state.
            continue;
        }
        const std::string line = Choose(state);
        recent_.push_back(line);
        if (recent_.size() > RECENT_LINES) recent_.pop_front();
        if (trace_.is_open()) trace_ << line << '\n';
        if (const std::optional<int> status = session_->Run(line)) {
            // A quit ends the run with SCRIPT_DONE and simply leads to the next life; any other
            // status is a failure.
            if (*status != SCRIPT_DONE)
                return MonkeyFailure{step_, "the run ended with exit status " +
                                                std::to_string(*status) + " at `" + line +
                                                "`: " + session_->Noted()};
            ++seen_["quit"];
            StartLife();
        }
    }
    // The loop leaves the counter one past the end. After 1000 events it holds 1001, and the last
    // check must name event 1000.
    --step_;
    if (std::optional<std::string> fault = Check(session_->State()))
        return MonkeyFailure{step_, *fault};
    return std::nullopt;
}

// The names must match letter for letter those that Run and Follow count, or a long run would
// report them missing although they were seen.
std::vector<std::string> Monkey::Missing() const {
    std::vector<std::string> required = {"local match", "bot match", "local match played out",
                                         "bot match played out", "closed mid-match"};
    // Online play's panels need a match server, which the monkey plays without.
    for (const PanelEntry& entry : PANELS)
        if (!entry.online)
            required.push_back((entry.isScreen ? "screen " : "panel ") + std::string(entry.word));
    std::vector<std::string> missing;
    for (const std::string& name : required)
        if (!seen_.contains(name)) missing.push_back(name);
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
    // While the computer plays or a piece moves there may be nothing to tap, but then a step of
    // the match must be pending to carry it on.
    if (!die && !piece && pending == 0)
        return "stuck: no die or piece can be tapped and no step of the match is pending";
    // Asked only when a die waits and no step is pending, so that no half-done step is judged.
    if (die && pending == 0)
        if (std::optional<std::string> breach = logic.RuleBreach())
            return "the match broke a rule: " + *breach;
    // Only a driven match has a time limit, but its clock runs from the first sight of the match,
    // so the roaming before counts too.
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
    if (state.value("canContinue", false)) ++seen_["continue offered"];

    GameApp& app = session_->App();
    const GameLogic& logic = app.Game().Logic();
    const bool running = !logic.globalPieces.empty();
    // A changed scope marks a new match even when it replaced the old one between two steps and no
    // empty board was ever seen.
    if (running && logic.MatchScope() != matchScope_) {
        matchScope_ = logic.MatchScope();
        matchMode_ = state["mode"];
        matchStart_ = app.Scheduler().Now();
        inMatch_ = true;
        ++seen_[matchMode_ + " match"];
        // About three matches in four are to be driven, starting 0 to 59 steps from now; the
        // others are roamed as long as they last.
        driveFrom_ = Chance(75) ? step_ + random_.Range(0, 60) : -1;
        closeAt_ = Chance(CLOSED_MATCHES_PERCENT)
                       ? step_ + random_.Range(CLOSED_AFTER_EVENTS[0], CLOSED_AFTER_EVENTS[1])
                       : -1;
        phase_ = Phase::Roam;
    }
    if (!inMatch_) return;
    // Tested before the empty board, so a finished match counts as ended and not as left, whether
    // or not its pieces are still there.
    if (screen == "gameover") {
        // Only a match that ended while driven counts as played out, which is what Missing asks
        // for.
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
        // A tap made while roaming must not cost the driver its first step.
        tapped_ = false;
    }
}

std::string Monkey::Choose(const json& state) {
    return inMatch_ && phase_ == Phase::Drive ? Drive(state) : Roam(state);
}

bool Monkey::ClosesMidMatch() const { return inMatch_ && closeAt_ >= 0 && step_ >= closeAt_; }

// Clears the way in a fixed order: an interstitial, then a panel, then the die, then a piece, and
// a wait if nothing is offered. A wait is 0.5 to 1.95 s against the computer and 0.1 to 0.95 s in
// a local match.
std::string Monkey::Drive(const json& state) {
    // While the computer plays there is nothing to do but watch.
    const int twentieths = matchMode_ == "bot" ? random_.Range(10, 40) : random_.Range(2, 20);
    // A tap lands in the next frame: it is seen before anything else is tapped.
    if (tapped_) {
        tapped_ = false;
        return WaitOf(twentieths * 0.05);
    }
    // Returns before the tap is noted, so the next step looks at the state again without a wait.
    if (!state["ads"]["interstitial"].is_null()) return "ad close";
    tapped_ = true;
    const json& panels = state["panels"];
    // The leave panel is answered with stay, because leaving would end the match that is to be
    // played out.
    if (!panels.empty()) return Holds(panels, "leave") ? "tap stay" : "key back";
    if (Any(state["diceObjects"], "clickable")) return "tap die";
    std::vector<std::string> pieces;
    for (const json& piece : state["pieces"])
        if (piece.value("clickable", false))
            pieces.push_back("tap piece " + std::to_string(piece["player"].get<int>()) + " " +
                             std::to_string(piece["piece"].get<int>()));
    if (!pieces.empty()) return Pick(pieces);
    // Nothing was tapped after all: the mark set above is taken back, or the next step would wait
    // without looking at the state.
    tapped_ = false;
    return WaitOf(twentieths * 0.05);
}

// Seven times in ten 0.05 to 3 s, else 1 to 40 frames.
std::string Monkey::AnyWait() {
    if (Chance(70)) return WaitOf(random_.Range(1, 61) * 0.05);
    return "frames " + std::to_string(random_.Range(1, 41));
}

std::string Monkey::Roam(const json& state) {
    const json& buttons = state["buttons"];
    const int width = session_->App().Width();
    const int height = session_->App().Height();
    // After a close in mid-match, Play is pressed first: it asks before it drops
    // the kept match, a path too rare to leave to chance.
    if (playFirst_ && state["screen"] == "selection" && state["panels"].empty()) {
        // Spent on the first selection screen without a panel, whether or not a match can be
        // continued, so one close leads to at most one forced Play.
        playFirst_ = false;
        if (state.value("canContinue", false)) {
            tapped_ = true;
            return TapOf("play");
        }
    }
    // Its question shows in the next frame: seen before anything can close it.
    if (std::exchange(tapped_, false)) return AnyWait();
    // One draw picks the event by rising limits: below 38 a listed control, 38 to 49 a point
    // anywhere, 50 to 54 the back key, and so on. When no control is listed, a draw below 38 falls
    // through to the point.
    const int roll = random_.Range(0, 100);
    if (roll < 38 && !buttons.empty()) {
        const json& button = Pick(buttons);
        const std::string name = button["name"];
        // Quitting ends the life of the game: now and then, not at every exit panel.
        if (name == "quit" && !Chance(25)) return AnyWait();
        if (roll < 30) return TapOf(name);
        // A control's position may lie outside the window; clamping keeps the tap on the screen.
        // In a window 720 wide, x = 730 becomes 719.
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
    // Draws 94 to 96 tap the die; 97 to 99 tap a piece, or the die when there is no match to take
    // a piece from.
    if (roll < 97 || session_->App().Game().Logic().globalPieces.empty()) return "tap die";
    const int players = state["players"];
    return "tap piece " + std::to_string(random_.Range(0, players)) + " " +
           std::to_string(random_.Range(0, 4));
}

}  // namespace ludo::soak
