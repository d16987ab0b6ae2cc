/*
 * Checks an id by its shape alone and words the complaint about one that does not fit. AdIdFault
 * asks HasAdIdForm, which sends both AdMob forms to one matcher that differs only in the
 * separator. No network is asked whether an id exists.
 */
#include "ads/AdIds.h"

#include <algorithm>

#include "platform/services/Excerpt.h"

namespace ludo {

namespace {

bool IsDigits(std::string_view text, std::size_t count) {
    return text.size() == count &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// An empty text passes all_of, so without the first test "_5" would count as a placement id.
bool IsSomeDigits(std::string_view text) { return !text.empty() && IsDigits(text, text.size()); }

// ca-app-pub-<16 digits><separator><10 digits>
bool IsAdMobId(std::string_view id, char separator) {
    constexpr std::string_view PREFIX = "ca-app-pub-";
    if (!id.starts_with(PREFIX)) return false;
    id.remove_prefix(PREFIX.size());
    // 27 is 16 + 1 + 10; testing the length first keeps id[16] and substr(17) within the text.
    return id.size() == 27 && IsDigits(id.substr(0, 16), 16) && id[16] == separator &&
           IsDigits(id.substr(17), 10);
}

std::string_view FormText(AdIdForm form) {
    switch (form) {
        case AdIdForm::AdMobApp: return "ca-app-pub-<16 digits>~<10 digits>";
        case AdIdForm::AdMobAdUnit: return "ca-app-pub-<16 digits>/<10 digits>";
        case AdIdForm::AudiencePlacement: return "<digits>_<digits>";
    }
    return {};
}

}  // namespace

bool HasAdIdForm(std::string_view id, AdIdForm form) {
    switch (form) {
        case AdIdForm::AdMobApp: return IsAdMobId(id, '~');
        case AdIdForm::AdMobAdUnit: return IsAdMobId(id, '/');
        case AdIdForm::AudiencePlacement: {
            // Splits at the first underscore, so "1_2_3" gives "1" and "2_3", and the second part
            // fails on its underscore.
            const std::size_t split = id.find('_');
            return split != std::string_view::npos && IsSomeDigits(id.substr(0, split)) &&
                   IsSomeDigits(id.substr(split + 1));
        }
    }
    return false;
}

std::optional<std::string> AdIdFault(std::string_view what, std::string_view id, AdIdForm form) {
    if (id.empty()) return std::string(what) + " is missing";
    if (HasAdIdForm(id, form)) return std::nullopt;
    return std::string(what) + " \"" + platform::Excerpt(id) + "\" is not of the form " +
           std::string(FormText(form));
}

}  // namespace ludo
