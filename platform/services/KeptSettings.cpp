/*
 * Looks integers up in a map and passes changed ones on to Keep.
 */
#include "platform/services/KeptSettings.h"

namespace platform {

int KeptSettings::GetInt(std::string_view key, int defaultValue) const {
    const auto it = values_.find(key);
    return it == values_.end() ? defaultValue : it->second;
}

void KeptSettings::SetInt(std::string_view key, int value) {
    const auto it = values_.find(key);
    // A missing key is stored even if its value equals a reader's default.
    if (it != values_.end() && it->second == value) return;
    values_.insert_or_assign(std::string(key), value);
    Keep(key, value);
}

}  // namespace platform
