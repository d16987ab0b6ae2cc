#pragma once

#include <string_view>

namespace platform {

// Persistent integers by key.
class SettingsStore {
public:
    virtual ~SettingsStore() = default;
    virtual int GetInt(std::string_view key, int defaultValue) const = 0;
    virtual void SetInt(std::string_view key, int value) = 0;
};

}  // namespace platform
