/*
 * Decides whether a link may go to the browser by matching its scheme, then checking each
 * character after it; a refusal can be logged.
 */
#include "platform/services/System.h"

#include <string>

namespace platform {

namespace {

// Where char is signed, bytes from 0x80 up would be negative and count as control characters
// without the cast.
bool IsControl(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 || byte == 0x7F;
}

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// The scheme's letters match `lower` in any case, followed by "://".
bool StartsWithScheme(std::string_view url, std::string_view lower) {
    if (url.size() < lower.size() + 3) return false;
    for (std::size_t i = 0; i < lower.size(); ++i) {
        if (Lower(url[i]) != lower[i]) return false;
    }
    return url.substr(lower.size(), 3) == "://";
}

}  // namespace

bool IsWebLink(std::string_view url) {
    std::size_t restStart = 0;
    // "http" does not match an https link, since an "s" stands where "://" is due.
    if (StartsWithScheme(url, "https")) {
        restStart = 8;
    } else if (StartsWithScheme(url, "http")) {
        restStart = 7;
    } else {
        return false;
    }
    const std::string_view rest = url.substr(restStart);
    if (rest.empty()) return false;
    for (const char c : rest) {
        if (c == ' ' || IsControl(c)) return false;
    }
    return true;
}

bool AllowWebLink(std::string_view url, Log& log) {
    if (IsWebLink(url)) return true;
    std::string line = "Refused to open link (not http or https): ";
    // A line break in the link would otherwise split the log line.
    for (const char c : url) line += IsControl(c) ? '?' : c;
    log.Write(line);
    return false;
}

}  // namespace platform
