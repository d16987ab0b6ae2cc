#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Replaces `file` by one holding `content`: written to a temporary file of its own beside it
// ("<file>.tmp.<process id>.<count>", created exclusively, so two writers, in one program or
// two, never share one and no link there is followed), flushed to the disk, then renamed over
// `file`. A failure or a crash at any point leaves the old file whole and no part of the new
// one; a failure removes the temporary file. Nothing once done, otherwise the system's words
// for what failed.
std::optional<std::string> ReplaceFileAtomically(const std::filesystem::path& file,
                                                 std::string_view content);

// Makes the folder `file` goes in, when it is missing; a folder that cannot be made shows as
// the failure of writing the file.
void MakeFolderOf(const std::filesystem::path& file);

// Removes the temporary files that writers of `file` which are no longer running left beside
// it (killed between writing and renaming). For the start of a program, before it writes
// `file` itself.
void RemoveLeftoverTemporaries(const std::filesystem::path& file);

}  // namespace platform
