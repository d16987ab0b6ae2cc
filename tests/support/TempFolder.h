#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/support/TemporaryFolder.h"

namespace ludo::testsupport {

// A test with a fresh folder of its own, removed afterwards.
struct TempFolder : ::testing::Test {
    TemporaryFolder temporary;
    const std::filesystem::path folder = temporary.Path();

    void Write(const std::filesystem::path& file, const std::string& text) const {
        temporary.Write(std::filesystem::relative(file, folder), text);
    }
    static std::string Read(const std::filesystem::path& file) { return TemporaryFolder::Read(file); }
};

}  // namespace ludo::testsupport
