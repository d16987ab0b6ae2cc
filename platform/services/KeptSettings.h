#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/services/SettingsStore.h"

namespace platform {

// Settings held in memory and written through to wherever a backend keeps them: a read never
// touches the storage, and a write that changes nothing writes nothing.
class KeptSettings : public SettingsStore {
public:
    int GetInt(std::string_view key, int defaultValue) const final;
    void SetInt(std::string_view key, int value) final;

protected:
    using Values = std::map<std::string, int, std::less<>>;

    // Stores the change of `key` to `value`; `values` already holds it.
    virtual void Keep(std::string_view key, int value) = 0;
    Values values_;
};

}  // namespace platform
