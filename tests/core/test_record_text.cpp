// The match record and the save are written straight into their texts, with no JSON document
// built: at every turn of whole matches, each text is the JSON library's own compact form of
// itself (members in order, nothing between them) and reads back as what was written.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <variant>

#include "core/SavedMatch.h"
#include "core/rules/BotTurn.h"
#include "core/rules/RecordJson.h"
#include "core/rules/TurnRules.h"
#include "platform/services/Random.h"
#include "tests/core/KernelMatches.h"

namespace ludo::coretest {
namespace {

using rules::MatchRecord;

TEST(RecordText, EveryTurnOfWholeMatchesIsWrittenAsTheJsonLibraryWouldAndReadsBack) {
    int turns = 0;
    std::string saveText = "a longer text left from an earlier save, replaced whole";
    for (int players = 2; players <= 4; ++players) {
        const rules::MatchRoutes routes = KernelRoutes(players);
        platform::SeededRandom random(static_cast<std::uint64_t>(players));
        SavedMatch saved{.match = MatchRecord::Start(players),
                         .mode = GameType::WithBot,
                         .color = static_cast<PlayerColor>(players - 1),
                         .count = static_cast<PlayerCount>(players),
                         .theme = static_cast<GameTheme>(players % 2)};
        while (true) {
            std::string record = "{}";
            rules::AppendJson(saved.match, record);
            ASSERT_EQ(record.substr(0, 2), "{}") << "appended";
            record.erase(0, 2);
            ASSERT_EQ(nlohmann::ordered_json::parse(record).dump(), record);
            const auto readRecord = rules::ReadMatchRecord(std::string_view(record));
            ASSERT_TRUE(std::holds_alternative<MatchRecord>(readRecord))
                << record << ": " << std::get<rules::RecordRefusal>(readRecord).reason;
            ASSERT_EQ(std::get<MatchRecord>(readRecord), saved.match) << record;

            if (rules::IsGameOver(saved.match)) break;
            WriteJson(saved, saveText);
            ASSERT_EQ(nlohmann::ordered_json::parse(saveText).dump(), saveText);
            ASSERT_EQ(ToJson(saved), saveText);
            const auto readSave = ReadSavedMatch(saveText);
            ASSERT_TRUE(std::holds_alternative<SavedMatch>(readSave))
                << saveText << ": " << std::get<SaveRefusal>(readSave).reason;
            ASSERT_EQ(std::get<SavedMatch>(readSave), saved) << saveText;

            rules::PlayBotTurn(saved.match, routes, random);
            ++turns;
        }
    }
    EXPECT_GT(turns, 300);
}

}  // namespace
}  // namespace ludo::coretest
