#pragma once

#include <cstddef>
#include <filesystem>
#include <istream>
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "platform/services/FileFault.h"

struct SDL_RWops;

namespace platform {

// The most a file may hold, and how a message says it.
struct SizeLimit {
    std::size_t bytes;
    const char* words;
};

// The most a file the game keeps (its settings, a saved match) holds. A real one holds a few
// hundred bytes; a larger one is damaged, and is not read into memory.
inline constexpr SizeLimit KEPT_FILE_LIMIT{std::size_t{1} << 20, "1 MB"};

struct FileStreamCloser {
    void operator()(SDL_RWops* stream) const;
};
using FileStream = std::unique_ptr<SDL_RWops, FileStreamCloser>;

// `file` opened through SDL's file functions, for SDL's own readers of pictures, sounds and
// fonts: the file a path names on a desktop or in a page, and for a relative path the
// package's asset where the game is installed as one (Android). A folder, a pipe or a device
// is refused unopened.
std::variant<FileStream, FileFault> OpenFileStream(const std::filesystem::path& file);

// The whole of `file`, opened as OpenFileStream opens it. With a `limit`, no more than one
// byte past it is read.
std::variant<std::string, FileFault> ReadWholeFile(const std::filesystem::path& file,
                                                   std::optional<SizeLimit> limit = {});

// A file to read as it comes, line by line (a script, which may be a pipe), or why it cannot
// be opened.
std::variant<std::unique_ptr<std::istream>, FileFault> OpenToRead(
    const std::filesystem::path& file);

}  // namespace platform
