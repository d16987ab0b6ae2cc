#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "ads/AdIds.h"
#include "ads/simulated/SimulatedAdSettings.h"

namespace ludo {

// What a deployment sets: the store page and the privacy policy (empty: that link is off), the
// five ad ids, and how the simulated ad networks answer in the window.
struct Deployment {
    std::string storePage;
    std::string privacyPolicy;
    std::string server;  // the match server of online play, ws:// or wss://; empty: none
    double turnSeconds = 20.0;  // a person's time for each roll and move in rooms made here
    AdIds adIds;
    SimulatedAdSettings ads;
};

// The deployment read from a config file, and every fault found in it, each one line naming
// the member and what was made of it. A fault never stops the game: a member that cannot be
// used keeps its default (links off, the test ad ids, the usual fill).
struct DeploymentRead {
    Deployment deployment;
    std::vector<std::string> faults;
};

// The deployment config is one JSON object:
//   {"storePage": "https://…", "privacyPolicy": "https://…",
//    "server": "wss://…", "turnSeconds": 20,
//    "ads": {"admobAppId": …, "admobBannerId": …, "admobInterstitialId": …,
//            "audienceBannerId": …, "audienceInterstitialId": …,
//            "fillSeconds": 1.0, "failRate": 0.2}}
// Every member may be left out. Links must be http or https; the server ws:// or wss://.
DeploymentRead ParseDeployment(std::string_view text);
// The file read and parsed; a missing or unreadable file is one fault.
DeploymentRead ReadDeployment(const std::filesystem::path& file);

}  // namespace ludo
