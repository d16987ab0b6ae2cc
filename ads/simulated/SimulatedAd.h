#pragma once

#include <string_view>

#include "ads/simulated/AdSlot.h"
#include "platform/sequence/Scheduler.h"
#include "platform/sequence/Sequence.h"

namespace ludo {

class SimulatedNetwork;

// What every simulated ad object shares: a load that waits for its answer (from the script,
// or from a timer on the game clock), the loaded ad it holds until shown, and its place on the
// test-ad display. Once withdrawn (destroyed or disposed) it raises nothing more.
class SimulatedAd {
public:
    SimulatedAd(SimulatedNetwork& network, AdKind kind);
    virtual ~SimulatedAd();
    SimulatedAd(const SimulatedAd&) = delete;
    SimulatedAd& operator=(const SimulatedAd&) = delete;

    AdKind Kind() const { return kind_; }
    bool LoadPending() const { return pending_; }
    // The answer to the pending load.
    void Answer(LoadAnswer answer);
    // From the display: a tap on the ad, and the close of an interstitial.
    void Tap();
    void Close();

protected:
    // A new load; one already pending is replaced.
    void RequestLoad();
    // Off the network: no load pending, no more events. A banner also leaves the screen.
    void Withdraw();
    bool HoldsAd() const { return loaded_; }
    void ShowBanner();
    // Puts the loaded ad on screen and lets go of it; false when none is loaded.
    bool ShowInterstitial();

private:
    virtual void Loaded() = 0;
    virtual void FailedToLoad(std::string_view message) = 0;
    virtual void Tapped() = 0;
    virtual void Closed() = 0;

    void Deliver(LoadAnswer answer);
    platform::Sequence AnswerAfter(double seconds);

    SimulatedNetwork& network_;
    AdKind kind_;
    platform::Scheduler::Scope timerScope_;
    bool pending_ = false;
    bool loaded_ = false;
    bool withdrawn_ = false;
};

}  // namespace ludo
