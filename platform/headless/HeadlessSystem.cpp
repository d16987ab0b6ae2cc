/*
 * A refused link returns false and leaves openedUrls as it was.
 */
#include "platform/headless/HeadlessSystem.h"

namespace platform {

bool HeadlessSystem::OpenUrl(std::string_view url) {
    if (!AllowWebLink(url, log_)) return false;
    openedUrls.emplace_back(url);
    return true;
}

}  // namespace platform
