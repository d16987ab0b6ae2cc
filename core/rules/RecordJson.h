#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <variant>

#include "core/rules/MatchRecord.h"

namespace ludo::rules {

// The JSON form of a match record, one object of fixed members:
//   {"version":1,"players":2,"pieces":[[-1,0,12,56],[-1,-1,-1,3]],"turn":1,"sixRun":0,
//    "extraTurn":false,"winners":[]}
// "pieces" has one array of four local indices per player in play; "winners" is the
// finishing order so far. A later form carries a higher version.
inline constexpr int RECORD_VERSION = 1;

std::string ToJson(const MatchRecord& match);
// The same form appended to `text`.
void AppendJson(const MatchRecord& match, std::string& text);

// Why a text is not a match record this game can take.
struct RecordRefusal {
    std::string reason;
};

// Reads a match record, checked as strictly as the rules check a match between turns: the
// form (every member there, no other, each of its kind and version RECORD_VERSION), then
// every invariant of FindRuleBreach. A refused text gives no record at all.
std::variant<MatchRecord, RecordRefusal> ReadMatchRecord(std::string_view json);
// The same, of a record already parsed (a member of a larger document).
std::variant<MatchRecord, RecordRefusal> ReadMatchRecord(const nlohmann::json& json);

}  // namespace ludo::rules
