/*
 * Checks that replacing a file goes through a temporary one beside it, named after the target with
 * .tmp added. An empty result means success, and a text gives the system's reason for a failure. A
 * refused replacement must leave the old file as it was.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <optional>
#include <string>

#include "platform/files/ReplaceFile.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using platform::ReplaceFileAtomically;
using ReplacedAtomically = ludo::testsupport::TempFolder;

std::ptrdiff_t Entries(const fs::path& folder) {
    return std::distance(fs::directory_iterator(folder), fs::directory_iterator());
}

TEST_F(ReplacedAtomically, HoldsExactlyTheNewTextAndNothingIsLeftBeside) {
    const fs::path file = folder / "03.json";
    Write(file, "an older and much longer text than the new one");
    // This leftover must neither block the write nor survive it, which is why the folder holds one
    // entry afterwards.
    Write(folder / "03.json.tmp", "the leftover of an interrupted write");
    EXPECT_EQ(ReplaceFileAtomically(file, "{}"), std::nullopt);
    EXPECT_EQ(Read(file), "{}");
    EXPECT_EQ(Entries(folder), 1);
}

TEST_F(ReplacedAtomically, ALinkAtTheTemporaryNameIsNotWrittenThrough) {
    const fs::path file = folder / "03.json";
    const fs::path elsewhere = folder / "elsewhere";
    Write(file, "old");
    Write(elsewhere, "someone else's");
    fs::create_symlink(elsewhere, folder / "03.json.tmp");
    // The system's text for ELOOP: opening the temporary name must fail on a link instead of
    // following it to the other file.
    EXPECT_EQ(ReplaceFileAtomically(file, "new"), "Too many levels of symbolic links");
    EXPECT_EQ(Read(file), "old");
    EXPECT_EQ(Read(elsewhere), "someone else's");
}

}  // namespace
