#pragma once

#include <optional>
#include <string>

#include "platform/services/SaveSlot.h"

namespace platform {

// A save slot that lives as long as the program, each change made at once: for headless runs
// and tests.
class MemorySaveSlot final : public SaveSlot {
public:
    Found Read() const override {
        if (!text) return {};
        return {Found::Kind::Text, *text};
    }
    std::optional<Failure> Write(std::string_view written) override {
        text = std::string(written);
        return std::nullopt;
    }
    std::optional<Failure> Drop() override {
        text.reset();
        return std::nullopt;
    }
    std::optional<Failure> Settle() override { return std::nullopt; }
    std::optional<std::string> SetAside() override {
        aside = std::move(text);
        text.reset();
        return std::nullopt;
    }
    std::string Name() const override { return "the saved match in memory"; }
    std::string AsideName() const override { return "the match set aside in memory"; }

    std::optional<std::string> text;   // what is kept
    std::optional<std::string> aside;  // what was set aside last
};

}  // namespace platform
