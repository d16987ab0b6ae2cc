/*
 * Turns a checked resource path into a file under the root and tries its extensions in order.
 */
#include "platform/files/FolderResources.h"

#include <utility>

#include "platform/files/WholeFile.h"

namespace platform {

FolderResources::FolderResources(std::filesystem::path root) : root_(std::move(root)) {}

std::variant<std::string, FileFault> FolderResources::Read(std::string_view path) const {
    if (!IsResourcePath(path)) return FileFault{FileFault::Kind::NotFound};
    const std::filesystem::path base = root_ / std::filesystem::path(path);
    std::variant<std::string, FileFault> read = FileFault{FileFault::Kind::NotFound};
    for (const char* extension : {".json", ".txt"}) {
        std::filesystem::path file = base;
        // Appends rather than replacing an extension: "a.b" becomes "a.b.json".
        file += extension;
        read = ReadWholeFile(file);
        const auto* fault = std::get_if<FileFault>(&read);
        // Only a missing file leads to the next extension; an unreadable .json is reported, not
        // hidden by a .txt.
        if (!fault || fault->kind != FileFault::Kind::NotFound) return read;
    }
    return read;
}

}  // namespace platform
