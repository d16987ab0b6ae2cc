#pragma once

#include <optional>
#include <string>

#include "core/MatchKeeper.h"
#include "core/SavedMatch.h"
#include "platform/services/Log.h"
#include "platform/services/Resources.h"
#include "platform/services/SaveSlot.h"

namespace ludo {

// The match kept across runs of the game, in one save slot: written at the end of every turn,
// looked at once as the game starts (Continue is offered for a match that can be taken up),
// dropped when a new match starts and when the match is left or over. A save that cannot be
// continued is set aside, never deleted, and the log says why; a save that cannot be written
// is one log line, and the match goes on. The slot may write on a thread of its own: a failure
// is then logged at the next save, drop or Settle, and the last write is waited for when this
// ends.
class MatchSave final : public MatchKeeper {
public:
    MatchSave(platform::SaveSlot& slot, const platform::Resources& data, platform::Log& log)
        : slot_(slot), data_(data), log_(log) {}
    ~MatchSave() override;
    MatchSave(const MatchSave&) = delete;
    MatchSave& operator=(const MatchSave&) = delete;

    // Whether the slot holds a match that can be continued on this data folder: one the
    // save's reader takes, on a data folder that passes the board check.
    bool Check();
    // The match Check found, until it is dropped or set aside.
    const std::optional<SavedMatch>& Found() const { return found_; }
    // Nothing is kept any more.
    void Drop();
    // The kept match cannot be continued after all: set aside, `reason` logged.
    void SetAside(const std::string& reason);

    // Waits until the slot has made every change asked (the file written), logging what failed.
    void Settle();

    void KeepMatch(const SavedMatch& match) override;

private:
    void Tell(const std::optional<platform::SaveSlot::Failure>& failure);

    platform::SaveSlot& slot_;
    const platform::Resources& data_;
    platform::Log& log_;
    std::optional<SavedMatch> found_;
    std::string text_;  // the last save's, its buffer kept for the next
};

}  // namespace ludo
