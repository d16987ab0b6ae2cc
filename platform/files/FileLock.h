#pragma once

#include <filesystem>
#include <string>

namespace platform {

// An advisory lock (flock) on a lock file, taken when made and held while the object lives;
// the system drops it when the process ends, however it ends, so a killed program never
// leaves it held. The lock file itself stays: removing it would let a later program lock a
// new file while an earlier one still holds the old.
class FileLock {
public:
    enum class State {
        Held,           // this object holds it
        HeldElsewhere,  // another process does
        Unavailable,    // there is no lock file to take (see Error)
    };

    explicit FileLock(const std::filesystem::path& lockFile);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    State Taken() const { return state_; }
    const std::string& Error() const { return error_; }

private:
    int fd_ = -1;
    State state_ = State::Unavailable;
    std::string error_;
};

}  // namespace platform
