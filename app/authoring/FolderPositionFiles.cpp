/*
 * Checks a lookup name against the fixed list before making a path of it, then leaves the
 * whole-file read or the atomic replacement to the platform layer. A refused name is reported in
 * quotes and a disk fault with its path, so a message shows which of the two stages stopped the
 * call. The only state is the folder given at construction.
 */
#include "app/authoring/FolderPositionFiles.h"

#include <utility>

#include "app/authoring/PositionFileNames.h"
#include "board/PositionFiles.h"
#include "platform/files/ReplaceFile.h"
#include "platform/files/WholeFile.h"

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
    std::variant<std::string, platform::FileFault> text = platform::ReadWholeFile(file);
    if (const auto* fault = std::get_if<platform::FileFault>(&text))
        return PositionFileError{file.string(), fault->Reason()};
    return std::get<std::string>(std::move(text));
}

std::optional<PositionFileError> FolderPositionFiles::Write(std::string_view lookupName,
                                                            std::string_view text) {
    if (!IsPositionFileName(lookupName)) return NotAPositionFile(lookupName);
    const fs::path file = FileOf(lookupName);
    // A value here means failure; an empty optional is success.
    if (const std::optional<std::string> error = platform::ReplaceFileAtomically(file, text))
        return PositionFileError{file.string(), "cannot be written: " + *error};
    return std::nullopt;
}

// Makes no check of its own: both callers must test the name first.
fs::path FolderPositionFiles::FileOf(std::string_view lookupName) const {
    return dataFolder_ / PositionFileName(lookupName);
}

}  // namespace ludo
