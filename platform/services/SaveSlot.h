#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// One text a program keeps from one run to the next (a saved match). A write replaces the
// whole text at once: a reader finds the last text written whole, or the one before it, never
// a part of either.
//
// The slot's changes (writes and drops) are made in the order asked, each once the one before it
// is done. A slot may make them on a thread of its own, so that the caller never waits on the
// disk: a change asked then returns once the one before it is done. Every failure of a change
// is told once, by the first of Write, Drop and Settle called after the change is done: the
// change's own call when the slot makes it at once, otherwise the next one.
class SaveSlot {
public:
    // What a read found.
    struct Found {
        enum class Kind { Nothing, Text, Unreadable };
        Kind kind = Kind::Nothing;
        std::string text;  // the text kept; for Unreadable, why it cannot be read
    };
    // A change that failed, and the system's words for what failed.
    struct Failure {
        enum class Change { Write, Drop };
        Change change = Change::Write;
        std::string error;

        friend bool operator==(const Failure&, const Failure&) = default;
    };

    virtual ~SaveSlot() = default;

    // Once every change asked is done.
    virtual Found Read() const = 0;
    // Each returns the failure of a change not told yet, or nothing.
    virtual std::optional<Failure> Write(std::string_view text) = 0;
    // Nothing is kept afterwards; dropping an empty slot does nothing.
    virtual std::optional<Failure> Drop() = 0;
    // Waits until every change asked is done.
    virtual std::optional<Failure> Settle() = 0;
    // Once every change asked is done, moves what is kept out of the way where a person can
    // still find it (AsideName), in place of whatever was set aside before; the slot is empty
    // afterwards. What failed, or nothing once done.
    virtual std::optional<std::string> SetAside() = 0;

    // How messages name the slot and the place a text is set aside.
    virtual std::string Name() const = 0;
    virtual std::string AsideName() const = 0;
};

}  // namespace platform
