/*
 * Keeps one text in a file and hands file failures back as values: Read tells missing, unreadable
 * and readable apart, and the changing calls return the system's words, or nothing once done.
 */
#include "platform/files/FileSaveSlot.h"

#include <cerrno>
#include <fstream>
#include <iterator>
#include <system_error>

#include "platform/files/ReplaceFile.h"

namespace platform {

namespace fs = std::filesystem;

// aside_ copies file_, not the moved-from parameter, which relies on file_ being declared first.
FileSaveSlot::FileSaveSlot(fs::path file) : file_(std::move(file)), aside_(file_) {
    aside_ += ".bad";
}

SaveSlot::Found FileSaveSlot::Read() const {
    std::error_code error;
    const fs::file_status status = fs::status(file_, error);
    // A missing file can set error too, so this test comes before the one on error.
    if (status.type() == fs::file_type::not_found) return {};
    if (error) return {Found::Kind::Unreadable, error.message()};
    if (!fs::is_regular_file(status)) return {Found::Kind::Unreadable, "it is not a file"};
    std::ifstream in(file_, std::ios::binary);
    if (!in.is_open())
        return {Found::Kind::Unreadable, std::error_code(errno, std::generic_category()).message()};
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) return {Found::Kind::Unreadable, "it cannot be read to its end"};
    return {Found::Kind::Text, std::move(text)};
}

std::optional<std::string> FileSaveSlot::Write(std::string_view text) {
    std::error_code ignored;
    // A failure here shows in the replace below, which cannot open its temporary file in a missing
    // folder.
    if (file_.has_parent_path()) fs::create_directories(file_.parent_path(), ignored);
    return ReplaceFileAtomically(file_, text);
}

std::optional<std::string> FileSaveSlot::Drop() {
    std::error_code error;
    // Removing a missing file is no error, so dropping an empty slot succeeds.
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
