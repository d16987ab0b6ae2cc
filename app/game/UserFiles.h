#pragma once

namespace ludo {

// The game's own folder among SDL's per-user folders (this game's alone: no organisation
// folder above it), and the name of the saved match in it.
inline constexpr const char* USER_ORGANISATION = "";
inline constexpr const char* USER_APPLICATION = "ludo";
inline constexpr const char* SAVE_FILE = "match.json";

}  // namespace ludo
