#include "app/cli/Output.h"

#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace ludo::cli {

int WriteWhole(std::FILE* stream, std::string_view content) {
    errno = 0;
    const bool whole = std::fwrite(content.data(), 1, content.size(), stream) == content.size();
    if (std::fflush(stream) == 0 && whole && std::ferror(stream) == 0) return 0;
    return errno != 0 ? errno : EIO;
}

std::optional<std::string> ReplaceFile(const std::filesystem::path& file,
                                       std::string_view content) {
    std::filesystem::path temporary = file;
    temporary += ".tmp-" + std::to_string(::getpid());
    // "x": never another file that happens to have the temporary name.
    std::FILE* stream = std::fopen(temporary.c_str(), "wbx");
    int error = stream == nullptr ? errno : WriteWhole(stream, content);
    if (stream != nullptr && std::fclose(stream) != 0 && error == 0) error = errno;
    if (error == 0 && std::rename(temporary.c_str(), file.c_str()) != 0) error = errno;
    if (error == 0) return std::nullopt;
    if (stream != nullptr) std::remove(temporary.c_str());
    return "cannot write " + file.string() + ": " + ErrorText(error);
}

std::string ErrorText(int error) {
    return std::error_code(error, std::generic_category()).message();
}

}  // namespace ludo::cli
