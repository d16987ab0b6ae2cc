#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// One text a program keeps from one run to the next (a saved match). A write replaces the
// whole text at once: a reader finds the last text written whole, or the one before it, never
// a part of either.
class SaveSlot {
public:
    // What a read found.
    struct Found {
        enum class Kind { Nothing, Text, Unreadable };
        Kind kind = Kind::Nothing;
        std::string text;  // the text kept; for Unreadable, why it cannot be read
    };

    virtual ~SaveSlot() = default;

    virtual Found Read() const = 0;
    // Each returns what failed, or nothing once done.
    virtual std::optional<std::string> Write(std::string_view text) = 0;
    // Nothing is kept afterwards; dropping an empty slot does nothing.
    virtual std::optional<std::string> Drop() = 0;
    // Moves what is kept out of the way where a person can still find it (AsideName), in place
    // of whatever was set aside before; the slot is empty afterwards.
    virtual std::optional<std::string> SetAside() = 0;

    // How messages name the slot and the place a text is set aside.
    virtual std::string Name() const = 0;
    virtual std::string AsideName() const = 0;
};

}  // namespace platform
