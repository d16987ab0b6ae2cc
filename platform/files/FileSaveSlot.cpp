#include "platform/files/FileSaveSlot.h"

#include <cerrno>
#include <fstream>
#include <system_error>

#include "platform/files/KeptFileText.h"
#include "platform/files/ReplaceFile.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

void MakeFolderOf(const fs::path& file) {
    std::error_code ignored;
    if (file.has_parent_path()) fs::create_directories(file.parent_path(), ignored);
}

}  // namespace

std::unique_ptr<FileSaveSlot> FileSaveSlot::Open(fs::path file, Log& log) {
    MakeFolderOf(file);
    fs::path lockFile = file;
    lockFile += ".lock";
    auto lock = std::make_unique<FileLock>(lockFile);
    if (lock->Taken() == FileLock::State::HeldElsewhere) {
        log.Write("Another copy of the game keeps its match in " + file.string() +
                  "; this one keeps none");
        return nullptr;
    }
    if (lock->Taken() == FileLock::State::Held) RemoveLeftoverTemporaries(file);
    return std::unique_ptr<FileSaveSlot>(new FileSaveSlot(std::move(file), std::move(lock)));
}

FileSaveSlot::FileSaveSlot(fs::path file, std::unique_ptr<FileLock> lock)
    : file_(std::move(file)), aside_(file_), lock_(std::move(lock)) {
    aside_ += ".bad";
}

SaveSlot::Found FileSaveSlot::Read() const {
    std::error_code error;
    const fs::file_status status = fs::status(file_, error);
    if (status.type() == fs::file_type::not_found) return {};
    if (error) return {Found::Kind::Unreadable, error.message()};
    if (!fs::is_regular_file(status)) return {Found::Kind::Unreadable, "it is not a file"};
    std::ifstream in(file_, std::ios::binary);
    if (!in.is_open())
        return {Found::Kind::Unreadable, std::error_code(errno, std::generic_category()).message()};
    std::optional<std::string> text = ReadKeptFileText(in);
    if (in.bad()) return {Found::Kind::Unreadable, "it cannot be read to its end"};
    if (!text)
        return {Found::Kind::Unreadable, std::string("it is larger than ") + KEPT_FILE_LIMIT};
    return {Found::Kind::Text, std::move(*text)};
}

std::optional<std::string> FileSaveSlot::Write(std::string_view text) {
    MakeFolderOf(file_);
    return ReplaceFileAtomically(file_, text);
}

std::optional<std::string> FileSaveSlot::Drop() {
    std::error_code error;
    fs::remove(file_, error);
    if (error) return error.message();
    return std::nullopt;
}

std::optional<std::string> FileSaveSlot::SetAside() {
    // A rename replaces an older file of that name in one step.
    std::error_code error;
    fs::rename(file_, aside_, error);
    if (error) return error.message();
    return std::nullopt;
}

}  // namespace platform
