/*
 * Plays one ad of a simulated network as a small state machine of pending, loaded and withdrawn.
 * RequestLoad makes it pending, and either a timer or a call to Answer settles it through Deliver,
 * which raises the outcome. Withdrawing is final: later loads, shows, taps and closes do nothing.
 */
#include "ads/simulated/SimulatedAd.h"

#include <algorithm>

#include "ads/simulated/SimulatedNetwork.h"
#include "ads/simulated/TestAdDisplay.h"

namespace ludo {

namespace {

// What a simulated network says of every load it fails.
constexpr std::string_view NO_FILL = "No fill";

}  // namespace

SimulatedAd::SimulatedAd(SimulatedNetwork& network, AdKind kind)
    : network_(network), kind_(kind), timerScope_(network.scheduler_.NewScope()) {
    network_.ads_.push_back(this);
}

// The network holds a plain pointer to this ad from the constructor on, so it must be removed
// here, along with the timer and the display's hold on it.
SimulatedAd::~SimulatedAd() {
    network_.scheduler_.CancelScope(timerScope_);
    std::erase(network_.ads_, this);
    network_.display_.Forget(*this);
}

void SimulatedAd::Answer(LoadAnswer answer) {
    if (!pending_) return;
    // Stops the timer, which would otherwise answer the same request a second time.
    network_.scheduler_.CancelScope(timerScope_);
    Deliver(answer);
}

void SimulatedAd::Tap() {
    if (!withdrawn_) Tapped();
}

void SimulatedAd::Close() {
    if (!withdrawn_) Closed();
}

void SimulatedAd::RequestLoad() {
    if (withdrawn_) return;
    pending_ = true;
    // Outside Timed mode the request stays pending until Answer is called.
    if (network_.settings_.mode != SimulatedAdSettings::Mode::Timed) return;
    // A repeated request restarts the wait instead of leaving two timers running.
    network_.scheduler_.CancelScope(timerScope_);
    network_.scheduler_.Start(timerScope_, AnswerAfter(network_.settings_.fillSeconds));
}

void SimulatedAd::Withdraw() {
    withdrawn_ = true;
    pending_ = false;
    network_.scheduler_.CancelScope(timerScope_);
    if (kind_ == AdKind::Banner) network_.display_.HideBanner(*this);
}

void SimulatedAd::ShowBanner() {
    if (!withdrawn_ && loaded_) network_.display_.ShowBanner(*this, network_.Network());
}

bool SimulatedAd::ShowInterstitial() {
    if (withdrawn_ || !loaded_) return false;
    // One load pays for one showing; the next needs a new RequestLoad.
    loaded_ = false;
    network_.display_.ShowInterstitial(*this, network_.Network());
    return true;
}

// Last, as the handlers may destroy this ad.
void SimulatedAd::Deliver(LoadAnswer answer) {
    // Cleared before the handlers run, so a load they request stays pending.
    pending_ = false;
    if (answer == LoadAnswer::Load) {
        loaded_ = true;
        Loaded();
    } else {
        FailedToLoad(NO_FILL);
    }
}

platform::Sequence SimulatedAd::AnswerAfter(double seconds) {
    co_await platform::Wait(seconds);
    Deliver(network_.DrawAnswer());
}

}  // namespace ludo
