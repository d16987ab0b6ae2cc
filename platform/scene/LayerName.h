#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>

namespace platform {

// The name of a draw layer, held in place. Pieces change layer on every move, three renderers
// at a time, and a layer name is a short identifier: no heap, and a copy is a plain copy.
class LayerName {
public:
    static constexpr std::size_t CAPACITY = 23;

    LayerName() = default;
    LayerName(std::string_view name) { Assign(name); }  // NOLINT: names convert freely
    LayerName(const char* name) : LayerName(std::string_view(name)) {}
    LayerName& operator=(std::string_view name) {
        Assign(name);
        return *this;
    }
    LayerName& operator=(const char* name) { return *this = std::string_view(name); }

    operator std::string_view() const { return {chars_, size_}; }
    std::string_view View() const { return *this; }

    friend bool operator==(const LayerName& a, const LayerName& b) { return a.View() == b.View(); }
    friend bool operator==(const LayerName& a, std::string_view b) { return a.View() == b; }
    friend bool operator==(const LayerName& a, const char* b) { return a.View() == b; }
    friend std::ostream& operator<<(std::ostream& out, const LayerName& name) {
        return out << name.View();
    }

private:
    void Assign(std::string_view name) {
        if (name.size() > CAPACITY)
            throw std::length_error("draw layer name '" + std::string(name) + "' is longer than " +
                                    std::to_string(CAPACITY) + " characters");
        if (!name.empty()) std::memcpy(chars_, name.data(), name.size());
        size_ = static_cast<std::uint8_t>(name.size());
    }

    char chars_[CAPACITY] = {};
    std::uint8_t size_ = 0;
};

}  // namespace platform
