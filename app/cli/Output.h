#pragma once

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace ludo::cli {

// Writes `content` to `stream` and flushes it: 0 once every byte is out, otherwise the error
// number of the failure (a full device, a closed stream).
int WriteWhole(std::FILE* stream, std::string_view content);

// Replaces `file` by one holding `content`, atomically (platform::ReplaceFileAtomically): a
// failure leaves no part of a file, and an older `file` as it was. Nothing once done, otherwise
// the reason, naming `file`.
std::optional<std::string> ReplaceFile(const std::filesystem::path& file, std::string_view content);

// The system's words for an error number.
std::string ErrorText(int error);

}  // namespace ludo::cli
