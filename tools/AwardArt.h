#pragma once

#include <string>

namespace ludo {

// What the finishers are shown with: the badge on a finished seat's yard (a white disc the
// screen tints with the seat's colour, the rank medal over it), the rank medals 1 to 4 (gold
// with the winner's crown, then silver, bronze and plain with their places) that the ranking
// rows show too, and the game-over title: a sunburst that spins under a still trophy. All
// square.
constexpr double BADGE_PIXELS = 150;
constexpr double MEDAL_PIXELS = 100;
constexpr double BURST_PIXELS = 320;
constexpr double TROPHY_PIXELS = 160;
std::string BadgeBackgroundSvg();
std::string RankMedalSvg(int rank);  // 1 to 4
std::string GameOverBurstSvg();
std::string TrophySvg();

}  // namespace ludo
