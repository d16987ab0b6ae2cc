#pragma once

#include <sys/resource.h>

#include <csignal>

namespace ludo::testsupport {

// A resource limit of this process lowered while the object lives, so that a write or an open
// fails the way no permission bit (which root passes) makes it fail. Under RLIMIT_FSIZE the
// system's signal for a file grown too far is ignored, as the programs ignore it, so the write
// fails with EFBIG instead.
class ScopedLimit {
public:
    ScopedLimit(int resource, rlim_t most) : resource_(resource) {
        getrlimit(resource_, &before_);
        if (resource_ == RLIMIT_FSIZE) signalBefore_ = std::signal(SIGXFSZ, SIG_IGN);
        const rlimit lowered{most, before_.rlim_max};
        setrlimit(resource_, &lowered);
    }
    ~ScopedLimit() {
        setrlimit(resource_, &before_);
        if (resource_ == RLIMIT_FSIZE) std::signal(SIGXFSZ, signalBefore_);
    }
    ScopedLimit(const ScopedLimit&) = delete;
    ScopedLimit& operator=(const ScopedLimit&) = delete;

private:
    int resource_;
    rlimit before_{};
    void (*signalBefore_)(int) = SIG_DFL;
};

}  // namespace ludo::testsupport
