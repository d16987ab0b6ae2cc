#pragma once

#include <string>
#include <utility>

namespace platform {

// Why the whole of a file could not be had, in the words every reader of the game uses.
struct FileFault {
    enum class Kind {
        NotFound,
        Folder,
        NotPlainFile,  // a pipe, a device: opening it could wait for ever
        Unreadable,
        TooLarge,
    };
    FileFault(Kind kind, std::string detail = {}) : kind(kind), detail(std::move(detail)) {}

    Kind kind;
    // Unreadable: the system's reason ("Permission denied"); TooLarge: the limit ("1 MB").
    std::string detail;

    // What is wrong, to follow the file's name: "file not found", "is a folder, not a file",
    // "is not a plain file", "cannot be read (Permission denied)", "is larger than 1 MB".
    std::string Reason() const;

    friend bool operator==(const FileFault&, const FileFault&) = default;
};

}  // namespace platform
