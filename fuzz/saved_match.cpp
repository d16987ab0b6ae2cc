// The saved match's reader, over the whole text of a save file. A save ReadSavedMatch takes
// must write out and read back equal, it must hold as a turn starts, and the rules must be
// able to play on from it: a few bot turns on a traditional board, each leaving a sound match.

#include <cstddef>
#include <cstdint>
#include <variant>

#include "core/SavedMatch.h"
#include "core/rules/BotTurn.h"
#include "core/rules/Consistency.h"
#include "core/rules/TurnRules.h"
#include "core/rules/TurnStart.h"
#include "fuzz/FuzzCheck.h"
#include "fuzz/TraditionalRoutes.h"
#include "platform/services/Random.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace ludo;
    const auto read = ReadSavedMatch(fuzz::InputText(data, size));
    const auto* saved = std::get_if<SavedMatch>(&read);
    if (!saved) return 0;

    const auto again = ReadSavedMatch(ToJson(*saved));
    const auto* back = std::get_if<SavedMatch>(&again);
    fuzz::Require(back != nullptr, "a save read writes out as one that reads");
    fuzz::Require(back && *back == *saved, "a save reads back as it was written");
    fuzz::Require(!rules::FindTurnStartBreach(saved->match), "a save read is a turn's start");

    rules::MatchRecord match = saved->match;
    platform::SeededRandom random(size);
    for (int turn = 0; turn < fuzz::TURNS_PLAYED && !rules::IsGameOver(match); ++turn) {
        rules::PlayBotTurn(match, fuzz::TraditionalRoutes(match.players), random);
        fuzz::Require(!rules::FindRuleBreach(match), "a turn from a save leaves a sound match");
    }
    return 0;
}
