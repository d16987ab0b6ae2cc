/*
 * Turns the text of a JSON config into a Deployment and a list of faults. ReadDeployment fetches a
 * file's text and passes it to ParseDeployment, which reads the top object and then the nested ads
 * object through Members, a reader that writes straight into the result's fields. A bad member
 * adds a line to the shared fault list and the reading goes on; an unreadable file or text that is
 * not a JSON object ends it with the defaults.
 */
#include "app/game/Deployment.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <sstream>
#include <variant>

#include "platform/files/WholeFile.h"
#include "platform/json/JsonReading.h"
#include "platform/services/System.h"

namespace ludo {

namespace {

using nlohmann::json;

constexpr double MAX_FILL_SECONDS = 60.0;
// The turn times the server takes.
constexpr double LEAST_TURN_SECONDS = 0.1;
constexpr double MOST_TURN_SECONDS = 300.0;

// Reads the members of one object into their targets, noting what cannot be used.
class Members {
public:
    // Keeps references to `object` and `faults`, so both must outlive the reader. The prefix only
    // serves the fault lines: failRate is looked up by its bare name but reported as ads.failRate.
    Members(const json& object, std::string prefix, std::vector<std::string>& faults)
        : object_(object), prefix_(std::move(prefix)), faults_(faults) {}

    // A text; `link` asks for an http or https link. Left as it is when missing; emptied when
    // unusable, which turns a link or an ad network off.
    void Text(const char* name, std::string& target, bool link, const char* whenUnusable) {
        const json* value = Find(name);
        if (!value) return;
        // Cleared before the checks, so both fault returns below leave the target empty whatever
        // it held.
        target.clear();
        if (!value->is_string()) return Fault(name, "is not a text", whenUnusable);
        const std::string& text = value->get_ref<const std::string&>();
        // An empty link is accepted without a fault and leaves the target empty.
        if (link && !text.empty() && !platform::IsWebLink(text))
            return Fault(name, "is not an http or https link", whenUnusable);
        target = text;
    }
    void Number(const char* name, double& target, double low, double high,
                const char* whenUnusable) {
        const json* value = Find(name);
        if (!value) return;
        // The kind is tested first because get<double> throws on a text. Both ends of the range
        // are allowed: a turnSeconds of 300 is taken, 300.5 is a fault and leaves the target
        // untouched.
        if (!value->is_number() || !std::isfinite(value->get<double>()) ||
            value->get<double>() < low || value->get<double>() > high) {
            // A stream prints the bounds briefly, as in "from 0.1 to 300".
            std::ostringstream range;
            range << "is not a number from " << low << " to " << high;
            return Fault(name, range.str().c_str(), whenUnusable);
        }
        target = value->get<double>();
    }
    // Null for a missing member, without a fault, and for one of the wrong kind, with a fault.
    // Otherwise it points into the parsed document and is good only while that lives.
    const json* Object(const char* name) {
        const json* value = Find(name);
        if (value && !value->is_object()) {
            Fault(name, "is not an object", "its settings keep their defaults");
            return nullptr;
        }
        return value;
    }

private:
    // A member written as null is still found, so the callers report it as the wrong kind instead
    // of treating it as missing.
    const json* Find(const char* name) const {
        const auto found = object_.find(name);
        return found == object_.end() ? nullptr : &*found;
    }
    void Fault(const char* name, const char* what, const char* whenUnusable) {
        faults_.push_back(platform::MemberName(prefix_ + name) + " " + what + "; " + whenUnusable);
    }

    const json& object_;
    std::string prefix_;
    std::vector<std::string>& faults_;
};

}  // namespace

DeploymentRead ParseDeployment(std::string_view text) {
    DeploymentRead read;
    const std::variant<json, std::string> document = platform::ParseJson(text);
    if (const auto* fault = std::get_if<std::string>(&document)) {
        read.faults.push_back(*fault + "; the links are off");
        return read;
    }
    const json& root = std::get<json>(document);
    if (!root.is_object()) {
        read.faults.push_back("not a JSON object; the links are off");
        return read;
    }
    Deployment& d = read.deployment;
    Members top(root, "", read.faults);
    top.Text("storePage", d.storePage, true, "the store link is off");
    top.Text("privacyPolicy", d.privacyPolicy, true, "the privacy link is off");
    top.Text("server", d.server, false, "online play is off");
    top.Number("turnSeconds", d.turnSeconds, LEAST_TURN_SECONDS, MOST_TURN_SECONDS,
               "rooms made here give the usual time");
    if (!d.server.empty() && !d.server.starts_with("ws://") && !d.server.starts_with("wss://")) {
        read.faults.push_back(platform::MemberName("server") +
                              " is not a ws:// or wss:// address; online play is off");
        d.server.clear();
    }
    if (const json* ads = top.Object("ads")) {
        Members ad(*ads, "ads.", read.faults);
        const char* quiet = "that network fails every load";
        ad.Text("admobAppId", d.adIds.appId, false, quiet);
        ad.Text("admobBannerId", d.adIds.bannerId, false, quiet);
        ad.Text("admobInterstitialId", d.adIds.interstitialId, false, quiet);
        ad.Text("audienceBannerId", d.adIds.anBannerId, false, quiet);
        ad.Text("audienceInterstitialId", d.adIds.anInterstitialId, false, quiet);
        ad.Number("fillSeconds", d.ads.fillSeconds, 0.0, MAX_FILL_SECONDS,
                  "test ads fill after the usual wait");
        ad.Number("failRate", d.ads.failRate, 0.0, 1.0, "test ads fail at the usual rate");
    }
    return read;
}

DeploymentRead ReadDeployment(const std::filesystem::path& file) {
    const std::variant<std::string, platform::FileFault> text = platform::ReadWholeFile(file);
    if (const auto* fault = std::get_if<platform::FileFault>(&text)) {
        DeploymentRead unread;
        unread.faults.push_back(fault->Reason() + "; the links are off");
        return unread;
    }
    return ParseDeployment(std::get<std::string>(text));
}

}  // namespace ludo
