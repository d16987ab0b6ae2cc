#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Replaces `file` by one holding `content`: written to "<file>.tmp" beside it (a leftover of an
// interrupted write is overwritten, a link there is not followed), flushed to the disk, then
// renamed over `file`. A failure or a crash at any point leaves the old file whole and no part
// of the new one. Nothing once done, otherwise the system's words for what failed.
std::optional<std::string> ReplaceFileAtomically(const std::filesystem::path& file,
                                                 std::string_view content);

}  // namespace platform
