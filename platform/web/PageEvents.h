#pragma once

#include <string_view>

namespace platform {

// Tells the page's script what became of the game: Module.ludoEvent(name, detail), when the
// page has set it.
void TellPage(std::string_view event, std::string_view detail = {});

}  // namespace platform
