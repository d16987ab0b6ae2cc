/*
 * Opens and reads files, turning each way of failing into a FileFault that says which kind it was.
 * OpenFileStream and ReadWholeFile go through SDL, the second reading in chunks from the stream
 * the first opens; OpenToRead goes through the standard library instead. Both openers look at the
 * path's status before opening, refuse folders on it, and use it again after a failed open to tell
 * a missing file from an unreadable one. errno is set to zero before the calls whose failure it
 * may explain, so an older error is not reported.
 */
#include "platform/files/WholeFile.h"

#include <SDL_error.h>
#include <SDL_rwops.h>

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <system_error>

namespace platform {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t CHUNK_BYTES = std::size_t{16} << 10;

// The system's reason when it gave one, else SDL's.
FileFault Unreadable(int errorNumber) {
    if (errorNumber != 0)
        return {FileFault::Kind::Unreadable,
                std::error_code(errorNumber, std::generic_category()).message()};
    return {FileFault::Kind::Unreadable, SDL_GetError()};
}

}  // namespace

void FileStreamCloser::operator()(SDL_RWops* stream) const { SDL_RWclose(stream); }

std::variant<FileStream, FileFault> OpenFileStream(const fs::path& file) {
    std::error_code ignored;
    const fs::file_status status = fs::status(file, ignored);
    if (fs::is_directory(status)) return FileFault{FileFault::Kind::Folder};
    if (fs::exists(status) && !fs::is_regular_file(status))
        return FileFault{FileFault::Kind::NotPlainFile};
    // What the file system does not hold may still be among the package's assets.
    errno = 0;
    FileStream stream(SDL_RWFromFile(file.string().c_str(), "rb"));
    if (stream) return stream;
    // The status was taken before the open, so a path that neither the file system nor SDL could
    // find is reported as missing, not unreadable.
    if (status.type() == fs::file_type::not_found) return FileFault{FileFault::Kind::NotFound};
    return Unreadable(errno);
}

std::variant<std::string, FileFault> ReadWholeFile(const fs::path& file,
                                                   std::optional<SizeLimit> limit) {
    std::variant<FileStream, FileFault> opened = OpenFileStream(file);
    if (auto* fault = std::get_if<FileFault>(&opened)) return std::move(*fault);
    // Moved out of the variant, the stream is owned here, and its closer runs on each return
    // below.
    const FileStream stream = std::get<FileStream>(std::move(opened));
    std::string text;
    char chunk[CHUNK_BYTES];
    for (;;) {
        // Asking for one byte past the limit tells a file of exactly the limit from a larger one.
        // With a limit of 1048576, 64 full chunks bring the text to the limit and the next request
        // is for 1 byte. The request is never 0, since a text past the limit has already returned.
        const std::size_t want =
            limit ? std::min(CHUNK_BYTES, limit->bytes + 1 - text.size()) : CHUNK_BYTES;
        // SDL_RWread returns 0 both at the end and on an error. Clearing the message first means
        // that one found after a 0 belongs to this read.
        SDL_ClearError();
        errno = 0;
        const std::size_t got = SDL_RWread(stream.get(), chunk, 1, want);
        text.append(chunk, got);
        if (limit && text.size() > limit->bytes)
            return FileFault{FileFault::Kind::TooLarge, limit->words};
        // A short read is not taken for the end; only a read of 0 bytes ends the loop.
        if (got > 0) continue;
        if (*SDL_GetError() != '\0') return Unreadable(errno);
        return text;
    }
}

std::variant<std::unique_ptr<std::istream>, FileFault> OpenToRead(const fs::path& file) {
    std::error_code ignored;
    const fs::file_status status = fs::status(file, ignored);
    // A folder opens as a file that reads as empty.
    if (fs::is_directory(status)) return FileFault{FileFault::Kind::Folder};
    errno = 0;
    auto stream = std::make_unique<std::ifstream>(file, std::ios::binary);
    if (!stream->is_open()) {
        if (status.type() == fs::file_type::not_found) return FileFault{FileFault::Kind::NotFound};
        // A stream need not set errno when it fails to open. EIO stands in then, because a 0 would
        // make Unreadable quote SDL's last message, and SDL took no part here.
        return Unreadable(errno != 0 ? errno : EIO);
    }
    return stream;
}

}  // namespace platform
