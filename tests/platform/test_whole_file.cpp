/*
 * Tests how files are read whole and opened as streams, with real files, folders and named pipes
 * laid out in a temporary folder. Both calls answer with a variant that holds either the result or
 * a FileFault, so the tests settle which one came back before they look at the fault's kind or
 * wording. Whole reading turns a pipe away, while opening a stream accepts one.
 */
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <istream>
#include <memory>
#include <string>
#include <variant>

#include "platform/files/WholeFile.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using platform::FileFault;
using platform::ReadWholeFile;
using Kind = FileFault::Kind;
using ludo::testsupport::TempFolder;
using TextOrFault = std::variant<std::string, FileFault>;

struct WholeFile : TempFolder {};

// Nothing that is not a plain file is opened: a pipe would wait for a writer for ever.
TEST_F(WholeFile, IsReadWholeOrNamedWithItsFault) {
    Write(folder / "kept.json", "{\"sound\": 0}");
    Write(folder / "empty.json", "");
    fs::create_directories(folder / "folder.json");
    ASSERT_EQ(mkfifo((folder / "pipe.json").c_str(), 0644), 0);
    const struct {
        const char* name;
        TextOrFault read;
        std::string reason;
    } cases[] = {
        {"kept.json", std::string("{\"sound\": 0}"), ""},
        {"empty.json", std::string(), ""},
        {"missing.json", FileFault(Kind::NotFound), "file not found"},
        {"folder.json", FileFault(Kind::Folder), "is a folder, not a file"},
        {"pipe.json", FileFault(Kind::NotPlainFile), "is not a plain file"},
        {"kept.json/inner.json", FileFault(Kind::NotFound), "file not found"},
        // A plain file whose first byte cannot be read: no process has memory at address 0.
        {"/proc/self/mem", FileFault(Kind::Unreadable, "Input/output error"),
         "cannot be read (Input/output error)"},
    };
    for (const auto& c : cases) {
        // The name is joined to the folder, but an absolute right side replaces the left, so the
        // /proc row reads the real /proc/self/mem. The reason is compared only for a fault, which
        // is why the rows that hold text leave it empty.
        const TextOrFault read = ReadWholeFile(folder / c.name);
        EXPECT_EQ(read, c.read) << c.name;
        if (const auto* fault = std::get_if<FileFault>(&read)) {
            EXPECT_EQ(fault->Reason(), c.reason) << c.name;
        }
    }
}

TEST_F(WholeFile, WithALimitHoldsUpToItAndNoMore) {
    constexpr platform::SizeLimit LIMIT{100 * 1024, "100 kB"};
    Write(folder / "at.json", std::string(LIMIT.bytes, 'a'));
    // One byte over: 100 * 1024 is 102400, so at.json has 102400 bytes and must pass, and this one
    // has 102401 and must not.
    Write(folder / "past.json", std::string(LIMIT.bytes + 1, 'p'));
    EXPECT_EQ(ReadWholeFile(folder / "at.json", LIMIT), TextOrFault(std::string(LIMIT.bytes, 'a')));
    const TextOrFault past = ReadWholeFile(folder / "past.json", LIMIT);
    EXPECT_EQ(past, TextOrFault(FileFault(Kind::TooLarge, "100 kB")));
    EXPECT_EQ(std::get<FileFault>(past).Reason(), "is larger than 100 kB");
    EXPECT_EQ(ReadWholeFile(folder / "past.json"), TextOrFault(std::string(LIMIT.bytes + 1, 'p')));
}

// A script may come through a pipe; only a folder, which reads as empty, is refused.
TEST_F(WholeFile, AStreamToReadMayBeAPipeButNoFolder) {
    ASSERT_EQ(mkfifo((folder / "pipe.ludo").c_str(), 0644), 0);
    fs::create_directories(folder / "scripts");
    const auto folderRead = platform::OpenToRead(folder / "scripts");
    ASSERT_TRUE(std::holds_alternative<FileFault>(folderRead));
    EXPECT_EQ(std::get<FileFault>(folderRead).kind, Kind::Folder);
    const auto missing = platform::OpenToRead(folder / "none.ludo");
    ASSERT_TRUE(std::holds_alternative<FileFault>(missing));
    EXPECT_EQ(std::get<FileFault>(missing).kind, Kind::NotFound);
    // Opening a pipe waits for its writer: this process is its writer too.
    const int writer = ::open((folder / "pipe.ludo").c_str(), O_RDWR | O_NONBLOCK);
    // Opening for reading and writing returns at once on Linux with nobody at the other end;
    // write-only with O_NONBLOCK would fail with ENXIO here.
    ASSERT_GE(writer, 0);
    ASSERT_EQ(::write(writer, "state\n", 6), 6);
    // The writer stays open until the stream is: a pipe drops its unread bytes when its last
    // descriptor closes. Once the writer is closed, a read past the six bytes meets the end
    // instead of waiting.
    auto opened = platform::OpenToRead(folder / "pipe.ludo");
    ::close(writer);
    ASSERT_TRUE(std::holds_alternative<std::unique_ptr<std::istream>>(opened));
    std::string line;
    std::getline(*std::get<std::unique_ptr<std::istream>>(opened), line);
    EXPECT_EQ(line, "state");
}

}  // namespace
