/*
 * Fills a buffer from getrandom, in a loop because one call may give fewer bytes than asked.
 */
#include "server/match/SecureRandom.h"

#include <sys/random.h>

#include <cerrno>
#include <system_error>

namespace ludo::server {

void FillSecureRandom(std::span<std::uint8_t> bytes) {
    std::size_t filled = 0;
    while (filled < bytes.size()) {
        const ssize_t got = getrandom(bytes.data() + filled, bytes.size() - filled, 0);
        if (got < 0) {
            // A signal interrupted the call before it gave anything; filled is unchanged, so the
            // same request is repeated.
            if (errno == EINTR) continue;
            throw std::system_error(errno, std::generic_category(), "getrandom");
        }
        filled += static_cast<std::size_t>(got);
    }
}

}  // namespace ludo::server
