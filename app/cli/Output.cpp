/*
 * Reports failed writes as values rather than exceptions: an error number for a stream, a sentence
 * for a replaced file.
 */
#include "app/cli/Output.h"

#include <cerrno>
#include <system_error>

#include "platform/files/ReplaceFile.h"

namespace ludo::cli {

int WriteWhole(std::FILE* stream, std::string_view content) {
    // Cleared first, since a successful call may leave an older error number standing.
    errno = 0;
    const bool whole = std::fwrite(content.data(), 1, content.size(), stream) == content.size();
    if (std::fflush(stream) == 0 && whole && std::ferror(stream) == 0) return 0;
    // A failure that set no error number still has to differ from 0, which means success.
    return errno != 0 ? errno : EIO;
}

std::optional<std::string> ReplaceFile(const std::filesystem::path& file,
                                       std::string_view content) {
    if (const std::optional<std::string> error = platform::ReplaceFileAtomically(file, content))
        return "cannot write " + file.string() + ": " + *error;
    return std::nullopt;
}

std::string ErrorText(int error) {
    return std::error_code(error, std::generic_category()).message();
}

}  // namespace ludo::cli
