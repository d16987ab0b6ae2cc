/*
 * Set remembers what a variable held before its first change, and the destructor walks those saved
 * values, setting each again or unsetting the variable when it had none.
 */
#pragma once

#include <cstdlib>
#include <map>
#include <optional>
#include <string>

namespace ludo::testsupport {

// Environment variables set for as long as it lives; the old values come back after.
class ScopedEnvironment {
public:
    ScopedEnvironment() = default;
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;
    ~ScopedEnvironment() {
        for (const auto& [name, value] : saved_)
            value ? setenv(name.c_str(), value->c_str(), 1) : unsetenv(name.c_str());
    }

    void Set(const std::string& name, const std::string& value) {
        // Only the first Set of a name saves: from "1", setting "2" and then "3" still restores
        // "1".
        if (!saved_.contains(name)) {
            const char* old = std::getenv(name.c_str());
            saved_[name] = old ? std::optional<std::string>(old) : std::nullopt;
        }
        setenv(name.c_str(), value.c_str(), 1);
    }

private:
    std::map<std::string, std::optional<std::string>> saved_;
};

}  // namespace ludo::testsupport
