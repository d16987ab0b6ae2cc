#include "platform/files/FileSettingsStore.h"

#include <cerrno>
#include <climits>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <optional>
#include <system_error>

#include "platform/files/ReplaceFile.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

using Values = std::map<std::string, int, std::less<>>;

bool IsInt(const nlohmann::json& value) {
    if (value.is_number_unsigned()) return value.get<std::uint64_t>() <= INT_MAX;
    if (!value.is_number_integer()) return false;
    const auto number = value.get<std::int64_t>();
    return number >= INT_MIN && number <= INT_MAX;
}

// A JSON object whose every value is an integer that fits an int.
bool ReadValues(const nlohmann::json& document, Values& values) {
    if (!document.is_object()) return false;
    for (const auto& [key, value] : document.items()) {
        if (!IsInt(value)) return false;
        values.emplace(key, value.get<int>());
    }
    return true;
}

}  // namespace

FileSettingsStore::FileSettingsStore(fs::path file, Log& log) : file_(std::move(file)), log_(log) {
    Load();
}

int FileSettingsStore::GetInt(std::string_view key, int defaultValue) const {
    const auto it = values_.find(key);
    return it == values_.end() ? defaultValue : it->second;
}

void FileSettingsStore::SetInt(std::string_view key, int value) {
    const auto it = values_.find(key);
    if (it != values_.end() && it->second == value) return;
    values_.insert_or_assign(std::string(key), value);
    Save();
}

void FileSettingsStore::Load() {
    std::error_code error;
    const fs::file_status status = fs::status(file_, error);
    if (status.type() == fs::file_type::not_found) return;  // first start
    const auto unusable = [this](const std::string& why) {
        log_.Write("Settings file " + file_.string() + " " + why + "; using the defaults");
    };
    if (fs::is_directory(status)) return unusable("is a folder, not a file");
    // Opening anything else (a pipe, a device) could wait for ever.
    if (!fs::is_regular_file(status)) return unusable("is not a plain file");
    errno = 0;
    std::ifstream in(file_, std::ios::binary);
    if (!in.is_open()) {
        const std::error_code why(errno != 0 ? errno : EIO, std::generic_category());
        return unusable("cannot be read (" + why.message() + ")");
    }
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    Values values;
    if (!ReadValues(nlohmann::json::parse(text, nullptr, false), values))
        return unusable("is damaged (not a JSON object of integers)");
    values_ = std::move(values);
}

// Replaced atomically: a crash at any point leaves either the old file or the new one, never a
// part of either.
void FileSettingsStore::Save() {
    nlohmann::json document = nlohmann::json::object();
    for (const auto& [key, value] : values_) document[key] = value;
    const std::string text = document.dump(2) + "\n";

    std::error_code ignored;
    if (file_.has_parent_path()) fs::create_directories(file_.parent_path(), ignored);
    if (const std::optional<std::string> error = ReplaceFileAtomically(file_, text))
        log_.Write("Could not save settings to " + file_.string() + ": " + *error);
}

}  // namespace platform
