#pragma once

#include <string>
#include <string_view>

#include "platform/services/Log.h"
#include "platform/services/KeptSettings.h"

namespace platform {

// Settings in the browser's localStorage, so they outlive the page: one item a key,
// "ludo.<key>" holding the number as decimal text, written at each change. Every item is read
// once, at the start. An item that is no whole number in an int's range reads as missing,
// with one log line. Where the page may keep nothing (storage turned off, or refused in a
// private window) the settings last as long as the page, and that is logged once.
class LocalStorageSettings final : public KeptSettings {
public:
    static constexpr const char* PREFIX = "ludo.";

    explicit LocalStorageSettings(Log& log);

private:
    void Keep(std::string_view key, int value) override;
    void Load();
    void Refused(const std::string& why);

    Log& log_;
    bool kept_ = true;
};

}  // namespace platform
