// The match record reader. A record ReadMatchRecord takes must write out and read back equal,
// and, since it is checked as the rules check a match between turns, the rules must be able
// to play on from it: a few bot turns on a traditional board, each leaving a sound match.

#include <cstddef>
#include <cstdint>
#include <variant>

#include "core/rules/BotTurn.h"
#include "core/rules/Consistency.h"
#include "core/rules/RecordJson.h"
#include "core/rules/TurnRules.h"
#include "fuzz/FuzzCheck.h"
#include "fuzz/TraditionalRoutes.h"
#include "platform/services/Random.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace ludo;
    const auto read = rules::ReadMatchRecord(fuzz::InputText(data, size));
    const auto* record = std::get_if<rules::MatchRecord>(&read);
    if (!record) return 0;

    const auto again = rules::ReadMatchRecord(rules::ToJson(*record));
    const auto* back = std::get_if<rules::MatchRecord>(&again);
    fuzz::Require(back != nullptr, "a record read writes out as one that reads");
    fuzz::Require(back && *back == *record, "a record reads back as it was written");

    rules::MatchRecord match = *record;
    platform::SeededRandom random(size);
    for (int turn = 0; turn < fuzz::TURNS_PLAYED && !rules::IsGameOver(match); ++turn) {
        rules::PlayBotTurn(match, fuzz::TraditionalRoutes(match.players), random);
        fuzz::Require(!rules::FindRuleBreach(match), "a turn from a record leaves a sound match");
    }
    return 0;
}
