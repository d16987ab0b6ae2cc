#pragma once

#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace platform::testing {

// The system's copy of the game's font (fonts-dejavu-core).
inline const std::filesystem::path SYSTEM_FONTS = "/usr/share/fonts/truetype/dejavu";

// SDL with no display and no sound card: a window without a screen, a sound device that plays
// into nothing. Call before SDL starts a subsystem.
inline void UseDriversWithoutDevices() {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
}

// A fresh folder for the running test, removed when the test ends.
class ScratchFolder {
public:
    ScratchFolder() {
        const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
        path_ =
            std::filesystem::temp_directory_path() / ("ludo-sdl-" + std::to_string(getpid()) + "-" +
                                                      test->test_suite_name() + "-" + test->name());
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    // Writes `contents` to `relative` under the folder, making its folders.
    std::filesystem::path Write(const std::string& relative, const std::string& contents) const {
        const std::filesystem::path file = path_ / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << contents;
        return file;
    }

private:
    std::filesystem::path path_;
};

// A square picture in one flat colour, e.g. "#FF0000".
inline std::string SquareSvg(const std::string& fill) {
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100\" height=\"100\" viewBox=\"0 0 "
           "100 100\">"
           "<rect width=\"100\" height=\"100\" fill=\"" +
           fill + "\"/></svg>";
}

}  // namespace platform::testing
