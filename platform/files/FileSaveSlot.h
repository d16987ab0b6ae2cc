#pragma once

#include <filesystem>

#include "platform/services/SaveSlot.h"

namespace platform {

// A save slot in one file. A write replaces the file atomically (ReplaceFileAtomically),
// making its folder first when it is missing; a text set aside goes to "<file>.bad".
class FileSaveSlot final : public SaveSlot {
public:
    explicit FileSaveSlot(std::filesystem::path file);

    Found Read() const override;
    std::optional<std::string> Write(std::string_view text) override;
    std::optional<std::string> Drop() override;
    std::optional<std::string> SetAside() override;
    std::string Name() const override { return file_.string(); }
    std::string AsideName() const override { return aside_.string(); }

private:
    std::filesystem::path file_;
    std::filesystem::path aside_;
};

}  // namespace platform
