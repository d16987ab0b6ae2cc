// The settings file's text. Whatever the text, it reads as values or as nothing; values read
// must write out as a text that reads back the same.

#include <cstddef>
#include <cstdint>
#include <optional>

#include "fuzz/FuzzCheck.h"
#include "platform/files/SettingsText.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::optional<platform::SettingsValues> values =
        platform::ParseSettingsText(ludo::fuzz::InputText(data, size));
    if (!values) return 0;
    const std::optional<platform::SettingsValues> back =
        platform::ParseSettingsText(platform::SettingsText(*values));
    ludo::fuzz::Require(back == values, "settings read write out and read back the same");
    return 0;
}
