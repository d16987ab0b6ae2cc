/*
 * Takes a saved match through a chain of checks, from the slot's text to a parsed match to a
 * turn's start on the board, and holds it only if all pass. Saving and dropping go straight to the
 * slot, and whatever failure it hands back ends in one log line.
 */
#include "ui/MatchSave.h"

#include <variant>

#include "board/BoardCheck.h"
#include "board/BoardData.h"
#include "core/rules/BoardCells.h"
#include "core/rules/TurnStart.h"

namespace ludo {

namespace {

// What the saved match breaks of a turn's start on the board of the data folder, or nothing.
std::optional<std::string> TurnStartBreachOnBoard(const platform::Resources& data,
                                                  const rules::MatchRecord& match) {
    const std::variant<BoardData, PositionFileError> read = LoadBoardData(data, match.players);
    if (const auto* error = std::get_if<PositionFileError>(&read))
        return "the data folder: " + error->Message();
    const std::vector<PlayerPath>& routes = std::get<BoardData>(read).routes;
    return rules::FindTurnStartBreach(match, rules::MatchRoutes(routes, rules::SAFE_CELLS));
}

}  // namespace

bool MatchSave::Check() {
    // Cleared first, so that a check that fails leaves no match from an earlier one.
    found_.reset();
    const platform::SaveSlot::Found kept = slot_.Read();
    // An empty slot is no fault: nothing is logged or set aside.
    if (kept.kind == platform::SaveSlot::Found::Kind::Nothing) return false;
    if (kept.kind == platform::SaveSlot::Found::Kind::Unreadable) {
        SetAside(kept.text);
        return false;
    }
    std::variant<SavedMatch, SaveRefusal> read = ReadSavedMatch(kept.text);
    if (const auto* refusal = std::get_if<SaveRefusal>(&read)) {
        SetAside(refusal->reason);
        return false;
    }
    // The local indices of a save mean cells of the board it was played on.
    if (const std::optional<std::string> refusal = BoardFolderRefusal(data_)) {
        SetAside("the data folder fails the board check: " + *refusal);
        return false;
    }
    // Comes after the folder check because it loads the board's routes from that same folder.
    if (const std::optional<std::string> breach =
            TurnStartBreachOnBoard(data_, std::get<SavedMatch>(read).match)) {
        SetAside(*breach);
        return false;
    }
    // Moved out last, as the breach check above still reads the match.
    found_ = std::get<SavedMatch>(std::move(read));
    return true;
}

// The slot and the log are held by reference, so both must outlive this object.
MatchSave::~MatchSave() { Settle(); }

void MatchSave::Drop() {
    found_.reset();
    Tell(slot_.Drop());
}

void MatchSave::SetAside(const std::string& reason) {
    found_.reset();
    const std::string refused = "The saved match in " + slot_.Name() +
                                " cannot be continued (" + reason + ")";
    if (const std::optional<std::string> error = slot_.SetAside())
        log_.Write(refused + ", nor set aside: " + *error);
    else
        log_.Write(refused + "; it is set aside as " + slot_.AsideName());
}

void MatchSave::Settle() { Tell(slot_.Settle()); }

void MatchSave::KeepMatch(const SavedMatch& match) {
    WriteJson(match, text_);
    Tell(slot_.Write(text_));
}

// The failure itself says which change went wrong, not the caller: a Drop may be handed the
// failure of an earlier write.
void MatchSave::Tell(const std::optional<platform::SaveSlot::Failure>& failure) {
    if (!failure) return;
    if (failure->change == platform::SaveSlot::Failure::Change::Write)
        log_.Write("Could not save the match to " + slot_.Name() + ": " + failure->error);
    else
        log_.Write("Could not drop the saved match " + slot_.Name() + ": " + failure->error);
}

}  // namespace ludo
