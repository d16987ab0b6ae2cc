/*
 * Copies the page's stored settings into values_ once, at construction, and afterwards writes each
 * change straight to localStorage through small inline scripts. Both scripts catch what the
 * browser throws and hand back 0, so a refusal reaches C++ as a plain return value. The first
 * refusal, on reading or on writing, clears kept_, and from then on Keep does nothing.
 */
#include "platform/web/LocalStorageSettings.h"

#include <emscripten/emscripten.h>

#include <charconv>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <variant>

#include "platform/json/JsonReading.h"

namespace platform {

namespace {

// The items whose names start with `prefix`, the prefix cut off, as a JSON object of texts;
// null when the page may not read the storage.
EM_JS(char*, ReadStoredItems, (const char* prefix), {
    try {
        const start = UTF8ToString(prefix);
        const items = {};
        for (let i = 0; i < localStorage.length; ++i) {
            const name = localStorage.key(i);
            if (name.startsWith(start)) items[name.slice(start.length)] = localStorage.getItem(name);
        }
        // Allocated on the module's heap, so the C++ caller owns the buffer and must free it.
        return allocateUTF8(JSON.stringify(items));
    } catch (error) {
        return 0;
    }
});

// Whether the item was written (the storage may be full, or turned off).
EM_JS(int, WriteStoredItem, (const char* name, const char* value), {
    try {
        localStorage.setItem(UTF8ToString(name), UTF8ToString(value));
        return 1;
    } catch (error) {
        return 0;
    }
});

bool ReadInt(const std::string& text, int& value) {
    const char* end = text.data() + text.size();
    // from_chars reports a number beyond int's range as an error and stops at the first character
    // it cannot use: for "12x" stop points at the x, short of end, and the text is refused.
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && stop == end && !text.empty();
}

}  // namespace

LocalStorageSettings::LocalStorageSettings(Log& log) : log_(log) { Load(); }

void LocalStorageSettings::Keep(std::string_view key, int value) {
    if (!kept_) return;
    const std::string name = PREFIX + std::string(key);
    if (!WriteStoredItem(name.c_str(), std::to_string(value).c_str()))
        Refused("the browser refused to store " + name);
}

void LocalStorageSettings::Load() {
    char* items = ReadStoredItems(PREFIX);
    if (!items) return Refused("the browser's storage cannot be read");
    const std::variant<nlohmann::json, std::string> read = ParseJson(items);
    // The parsed result owns its data, so the script's buffer can go before the result is looked
    // at.
    std::free(items);
    const auto* stored = std::get_if<nlohmann::json>(&read);
    if (!stored || !stored->is_object()) return;
    for (const auto& [key, text] : stored->items()) {
        int value = 0;
        if (text.is_string() && ReadInt(text.get<std::string>(), value)) {
            values_.emplace(key, value);
        } else {
            log_.Write("Setting " + std::string(PREFIX) + key +
                       " in the browser's storage is damaged (not a whole number); using the "
                       "default");
        }
    }
}

void LocalStorageSettings::Refused(const std::string& why) {
    kept_ = false;
    log_.Write("The settings are kept only while the page is open: " + why);
}

}  // namespace platform
