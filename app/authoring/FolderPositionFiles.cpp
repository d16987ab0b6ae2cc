#include "app/authoring/FolderPositionFiles.h"

#include <fstream>
#include <iterator>
#include <system_error>
#include <utility>

#include "app/authoring/PositionFileNames.h"
#include "board/PositionFiles.h"
#include "platform/files/ReplaceFile.h"

namespace ludo {

namespace fs = std::filesystem;

namespace {

PositionFileError NotAPositionFile(std::string_view lookupName) {
    // Built by appending: GCC 12 warns of a false overlap in a chain of + here.
    std::string quoted = "\"";
    quoted += lookupName;
    quoted += '"';
    return {std::move(quoted), "not a position file name"};
}

}  // namespace

FolderPositionFiles::FolderPositionFiles(fs::path dataFolder)
    : dataFolder_(std::move(dataFolder)) {}

std::variant<std::string, PositionFileError> FolderPositionFiles::Read(
    std::string_view lookupName) const {
    if (!IsPositionFileName(lookupName)) return NotAPositionFile(lookupName);
    const fs::path file = FileOf(lookupName);
    std::error_code error;
    const fs::file_status status = fs::status(file, error);
    if (status.type() == fs::file_type::not_found)
        return PositionFileError{file.string(), "file not found"};
    std::ifstream in;
    if (fs::is_regular_file(status)) in.open(file, std::ios::binary);
    if (!in.is_open()) return PositionFileError{file.string(), "cannot be read"};
    return std::string{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::optional<PositionFileError> FolderPositionFiles::Write(std::string_view lookupName,
                                                            std::string_view text) {
    if (!IsPositionFileName(lookupName)) return NotAPositionFile(lookupName);
    const fs::path file = FileOf(lookupName);
    if (const std::optional<std::string> error = platform::ReplaceFileAtomically(file, text))
        return PositionFileError{file.string(), "cannot be written: " + *error};
    return std::nullopt;
}

fs::path FolderPositionFiles::FileOf(std::string_view lookupName) const {
    return dataFolder_ / PositionFileName(lookupName);
}

}  // namespace ludo
