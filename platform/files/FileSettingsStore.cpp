#include "platform/files/FileSettingsStore.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <system_error>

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

std::string ErrnoText() { return std::error_code(errno, std::generic_category()).message(); }

bool WriteAll(int fd, const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// Returns what went wrong, or nothing once `text` is on the disk in `file`.
std::string WriteDurably(const fs::path& file, const std::string& text) {
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return ErrnoText();
    std::string error;
    if (!WriteAll(fd, text) || ::fsync(fd) != 0) error = ErrnoText();
    if (::close(fd) != 0 && error.empty()) error = ErrnoText();
    return error;
}

// After the rename, so that the new directory entry itself survives a power cut.
void SyncFolder(const fs::path& folder) {
    const int fd =
        ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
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
    std::ifstream in;
    if (fs::is_regular_file(status)) in.open(file_, std::ios::binary);
    if (!in.is_open()) {
        log_.Write("Settings file " + file_.string() + " cannot be read; using the defaults");
        return;
    }
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    Values values;
    if (!ReadValues(nlohmann::json::parse(text, nullptr, false), values)) {
        log_.Write("Settings file " + file_.string() +
                   " is damaged (not a JSON object of integers); using the defaults");
        return;
    }
    values_ = std::move(values);
}

// Written beside the file and renamed over it: a crash at any point leaves either the old
// file or the new one, never a part of either.
void FileSettingsStore::Save() {
    fs::path temp = file_;
    temp += ".tmp";
    nlohmann::json document = nlohmann::json::object();
    for (const auto& [key, value] : values_) document[key] = value;
    const std::string text = document.dump(2) + "\n";

    std::error_code ignored;
    if (file_.has_parent_path()) fs::create_directories(file_.parent_path(), ignored);
    std::string error = WriteDurably(temp, text);
    if (error.empty() && ::rename(temp.c_str(), file_.c_str()) != 0) error = ErrnoText();
    if (!error.empty()) {
        ::unlink(temp.c_str());
        log_.Write("Could not save settings to " + file_.string() + ": " + error);
        return;
    }
    SyncFolder(file_.parent_path());
}

}  // namespace platform
