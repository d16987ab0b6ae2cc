/*
 * Turns ad slots into their script names and back, and reads the words for a load's answer.
 */
#include "ads/simulated/AdSlot.h"

namespace ludo {

std::string AdSlotName(AdSlot slot) {
    return std::string(AdNetworkKey(slot.network)) +
           (slot.kind == AdKind::Banner ? "-banner" : "-interstitial");
}

// Compares against the names AdSlotName builds, so both directions agree; the match is exact, and
// "AN-banner" gives nothing.
std::optional<AdSlot> ParseAdSlot(std::string_view name) {
    for (const AdNetwork network : {AdNetwork::AdMob, AdNetwork::AudienceNetwork})
        for (const AdKind kind : {AdKind::Banner, AdKind::Interstitial})
            if (AdSlotName({network, kind}) == name) return AdSlot{network, kind};
    return std::nullopt;
}

std::optional<LoadAnswer> ParseLoadAnswer(std::string_view word) {
    if (word == "load") return LoadAnswer::Load;
    if (word == "fail") return LoadAnswer::Fail;
    return std::nullopt;
}

}  // namespace ludo
