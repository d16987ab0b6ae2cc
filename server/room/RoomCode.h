#pragma once

#include <string>
#include <string_view>

namespace ludo::server {

// A fresh room code: CODE_LENGTH characters of CODE_ALPHABET, each drawn evenly from the
// system's secure source, so codes can be neither guessed nor counted through.
std::string DrawRoomCode();
bool IsRoomCode(std::string_view text);

}  // namespace ludo::server
