#pragma once

#include <string>
#include <utility>
#include <vector>

namespace ludo::admob {

// What an AdMob load asks for: key-value extras that steer which ads may fill it.
struct AdRequest {
    class Builder {
    public:
        Builder& AddExtra(std::string key, std::string value) {
            extras_.emplace_back(std::move(key), std::move(value));
            return *this;
        }
        AdRequest Build() const { return AdRequest{extras_}; }

    private:
        std::vector<std::pair<std::string, std::string>> extras_;
    };

    std::vector<std::pair<std::string, std::string>> extras;
};

}  // namespace ludo::admob
