// The deployment config. Whatever the text, it reads as a deployment and a list of faults, one
// line each, and what it sets is usable: links empty or http or https, the test ads' wait and
// fail rate in their ranges.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "app/game/Deployment.h"
#include "fuzz/FuzzCheck.h"
#include "platform/services/System.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using ludo::fuzz::Require;
    const ludo::DeploymentRead read = ludo::ParseDeployment(ludo::fuzz::InputText(data, size));
    for (const std::string& fault : read.faults)
        Require(!fault.empty() && fault.find_first_of("\r\n") == std::string::npos,
                "every fault is one line");
    const ludo::Deployment& deployment = read.deployment;
    for (const std::string* link : {&deployment.storePage, &deployment.privacyPolicy})
        Require(link->empty() || platform::IsWebLink(*link), "a link is http or https or off");
    const double wait = deployment.ads.fillSeconds;
    const double failRate = deployment.ads.failRate;
    Require(std::isfinite(wait) && wait >= 0.0, "the test ads' wait is a number of seconds");
    Require(failRate >= 0.0 && failRate <= 1.0, "the test ads' fail rate is from 0 to 1");
    return 0;
}
