/*
 * Decides whether the slot's save can be taken up again and keeps the parsed match in found_ for
 * the caller. Check stores a match only after the read, the parse and the board check have all
 * passed; each refusal goes through SetAside, which clears found_ and logs the outcome. KeepMatch
 * writes the slot alone, so found_ does not show a newly written match until the next Check.
 */
#include "ui/MatchSave.h"

#include <variant>

#include "board/BoardCheck.h"

namespace ludo {

bool MatchSave::Check() {
    found_.reset();
    const platform::SaveSlot::Found kept = slot_.Read();
    if (kept.kind == platform::SaveSlot::Found::Kind::Nothing) return false;
    if (kept.kind == platform::SaveSlot::Found::Kind::Unreadable) {
        // For an unreadable slot the text serves as the reason, not as a save to parse.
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
    found_ = std::get<SavedMatch>(std::move(read));
    return true;
}

void MatchSave::Drop() {
    // Cleared first, so the match is no longer offered even if the slot fails to drop it.
    found_.reset();
    if (const std::optional<std::string> error = slot_.Drop())
        log_.Write("Could not drop the saved match " + slot_.Name() + ": " + *error);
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

void MatchSave::KeepMatch(const SavedMatch& match) {
    if (const std::optional<std::string> error = slot_.Write(ToJson(match)))
        log_.Write("Could not save the match to " + slot_.Name() + ": " + *error);
}

}  // namespace ludo
