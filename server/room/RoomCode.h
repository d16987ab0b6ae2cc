#pragma once

#include <string>

namespace ludo::server {

// A fresh room code: CODE_LENGTH characters of CODE_ALPHABET, each drawn evenly from the
// system's secure source, so codes can be neither guessed nor counted through.
std::string DrawRoomCode();

}  // namespace ludo::server
