#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ludo {

// AdMob's public test ids, which only ever serve test ads, and placeholder placement ids of
// the Audience Network form: what a deployment gets until it sets its own.
inline constexpr std::string_view TEST_ADMOB_APP_ID = "ca-app-pub-3940256099942544~3347511713";
inline constexpr std::string_view TEST_ADMOB_BANNER_ID = "ca-app-pub-3940256099942544/6300978111";
inline constexpr std::string_view TEST_ADMOB_INTERSTITIAL_ID =
    "ca-app-pub-3940256099942544/1033173712";
inline constexpr std::string_view TEST_AN_BANNER_ID = "0000000000000000_0000000000000001";
inline constexpr std::string_view TEST_AN_INTERSTITIAL_ID = "0000000000000000_0000000000000002";

// The five ids of a deployment.
struct AdIds {
    std::string appId{TEST_ADMOB_APP_ID};
    std::string bannerId{TEST_ADMOB_BANNER_ID};
    std::string interstitialId{TEST_ADMOB_INTERSTITIAL_ID};
    std::string anBannerId{TEST_AN_BANNER_ID};
    std::string anInterstitialId{TEST_AN_INTERSTITIAL_ID};
};

// The forms the networks issue ids in.
enum class AdIdForm {
    AdMobApp,           // ca-app-pub-<16 digits>~<10 digits>
    AdMobAdUnit,        // ca-app-pub-<16 digits>/<10 digits>
    AudiencePlacement,  // <digits>_<digits>
};

bool HasAdIdForm(std::string_view id, AdIdForm form);

// Why the id called `what` (say "AdMob banner id") cannot be used: missing, or not of its
// form, quoting it; nothing when it is of its form.
std::optional<std::string> AdIdFault(std::string_view what, std::string_view id, AdIdForm form);

}  // namespace ludo
