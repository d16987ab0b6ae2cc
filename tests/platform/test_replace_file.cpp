/*
 * Both tests replace a file in a temporary folder, one with success and one with a forced write
 * failure, then check the text and count the folder's entries to catch a stray temporary file.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <optional>
#include <string>

#include "platform/files/ReplaceFile.h"
#include "tests/support/ScopedLimit.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using platform::ReplaceFileAtomically;
using ReplacedAtomically = ludo::testsupport::TempFolder;

// Counts direct entries without going into subfolders; a default-made iterator marks the end.
std::ptrdiff_t Entries(const fs::path& folder) {
    return std::distance(fs::directory_iterator(folder), fs::directory_iterator());
}

TEST_F(ReplacedAtomically, HoldsExactlyTheNewTextAndNothingIsLeftBeside) {
    const fs::path file = folder / "03.json";
    Write(file, "an older and much longer text than the new one");
    EXPECT_EQ(ReplaceFileAtomically(file, "{}"), std::nullopt);
    EXPECT_EQ(Read(file), "{}");
    EXPECT_EQ(Entries(folder), 1);
}

TEST_F(ReplacedAtomically, AFailedWriteLeavesTheOldFileAndNoTemporaryFile) {
    const fs::path file = folder / "03.json";
    Write(file, "old");
    std::optional<std::string> error;
    {
        // The new text has 20 bytes, so a limit of 4 makes the write fail partway. The block ends
        // the limit object's life before the checks below.
        const ludo::testsupport::ScopedLimit fourBytes(RLIMIT_FSIZE, 4);
        error = ReplaceFileAtomically(file, "a text of many bytes");
    }
    EXPECT_EQ(error, "File too large");
    EXPECT_EQ(Read(file), "old");
    EXPECT_EQ(Entries(folder), 1);
}

}  // namespace
