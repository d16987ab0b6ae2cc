#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "ads/AdNetwork.h"

namespace ludo {

enum class AdKind { Banner, Interstitial };

// Where a simulated network keeps a request: one network, one kind of ad.
struct AdSlot {
    AdNetwork network;
    AdKind kind;
    friend bool operator==(const AdSlot&, const AdSlot&) = default;
};

// How a simulated network answers a pending request.
enum class LoadAnswer { Load, Fail };

// The network as scripts and the state line name it: "admob", "an".
constexpr std::string_view AdNetworkKey(AdNetwork network) {
    return network == AdNetwork::AdMob ? "admob" : "an";
}

// "admob-banner", "admob-interstitial", "an-banner", "an-interstitial".
std::string AdSlotName(AdSlot slot);
std::optional<AdSlot> ParseAdSlot(std::string_view name);
// "load", "fail".
std::optional<LoadAnswer> ParseLoadAnswer(std::string_view word);

}  // namespace ludo
