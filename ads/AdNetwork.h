#pragma once

#include <string_view>

namespace ludo {

enum class AdNetwork { AdMob, AudienceNetwork };

// The network's name as people read it: "AdMob", "Audience Network".
constexpr std::string_view AdNetworkName(AdNetwork network) {
    return network == AdNetwork::AdMob ? "AdMob" : "Audience Network";
}

}  // namespace ludo
