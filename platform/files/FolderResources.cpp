/*
 * Turns a resource path into a file under the root folder and reads it whole, anew on each call; a
 * file that is missing or cannot be opened gives nothing.
 */
#include "platform/files/FolderResources.h"

#include <fstream>
#include <iterator>
#include <system_error>
#include <utility>

namespace platform {

namespace {

std::optional<std::string> ReadFile(const std::filesystem::path& file) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

FolderResources::FolderResources(std::filesystem::path root) : root_(std::move(root)) {}

std::optional<std::string> FolderResources::LoadText(std::string_view path) const {
    // Checked before the join, because joining an absolute path with / would discard root_.
    if (!IsResourcePath(path)) return std::nullopt;
    const std::filesystem::path base = root_ / std::filesystem::path(path);
    for (const char* extension : {".json", ".txt"}) {
        std::filesystem::path file = base;
        // Appends rather than replaces: "a.b" becomes "a.b.json".
        file += extension;
        if (auto text = ReadFile(file)) return text;
    }
    return std::nullopt;
}

}  // namespace platform
