/*
 * Keeps integer settings in a map that lasts as long as the object; a key not set reads as the
 * caller's default.
 */
#pragma once

#include <map>
#include <string>

#include "platform/services/SettingsStore.h"

namespace platform {

class MemorySettingsStore final : public SettingsStore {
public:
    int GetInt(std::string_view key, int defaultValue) const override {
        auto it = values.find(key);
        return it == values.end() ? defaultValue : it->second;
    }
    void SetInt(std::string_view key, int value) override { values[std::string(key)] = value; }
    std::map<std::string, int, std::less<>> values;
};

}  // namespace platform
