#include "app/snapshot/SnapshotOptions.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>
#include <string_view>

namespace ludo {

namespace {

constexpr int MAX_SIDE = 8192;
constexpr std::array<std::string_view, 7> VALUE_FLAGS = {
    "--theme", "--players", "--color", "--size", "--out", "--data", "--assets"};

constexpr std::string_view HELP =
    "Usage: ludo-snapshot --out FILE.png [options]\n"
    "Sets up a match headless and draws the freshly set-up board into a PNG.\n"
    "\n"
    "  --theme bright|dark               board and piece pictures (default bright)\n"
    "  --players 2|3|4                   number of players (default 4)\n"
    "  --color red|green|yellow|blue     the user's colour (default red)\n"
    "  --size WxH                        picture size in pixels (default 540x960)\n"
    "  --out FILE.png                    where to write the picture\n"
    "  --data DIR                        folder holding PositionsData/\n"
    "  --assets DIR                      folder holding the pictures\n"
    "  --help, --version\n";

template <class T, std::size_t N>
std::optional<T> Lookup(std::string_view word, const std::array<std::string_view, N>& names) {
    for (std::size_t i = 0; i < N; ++i)
        if (names[i] == word) return static_cast<T>(i);
    return std::nullopt;
}

std::optional<int> ParseSide(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || value < 1 || value > MAX_SIDE)
        return std::nullopt;
    return value;
}

}  // namespace

SnapshotArguments ParseSnapshotArguments(const std::vector<std::string>& arguments) {
    SnapshotOptions options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view flag = arguments[i];
        if (flag == "--help") return SnapshotInfo{std::string(HELP)};
        if (flag == "--version") return SnapshotInfo{"ludo-snapshot " LUDO_VERSION "\n"};
        if (std::find(VALUE_FLAGS.begin(), VALUE_FLAGS.end(), flag) == VALUE_FLAGS.end())
            return SnapshotUsageError{"unknown argument " + std::string(flag)};
        if (i + 1 == arguments.size())
            return SnapshotUsageError{std::string(flag) + " needs a value"};
        const std::string_view value = arguments[++i];
        if (flag == "--theme") {
            auto theme =
                Lookup<GameTheme>(value, std::array<std::string_view, 2>{"bright", "dark"});
            if (!theme)
                return SnapshotUsageError{"--theme must be bright or dark, not " +
                                          std::string(value)};
            options.theme = *theme;
        } else if (flag == "--players") {
            if (value != "2" && value != "3" && value != "4")
                return SnapshotUsageError{"--players must be 2, 3 or 4, not " + std::string(value)};
            options.players = static_cast<PlayerCount>(value[0] - '0');
        } else if (flag == "--color") {
            auto color = Lookup<PlayerColor>(
                value, std::array<std::string_view, 4>{"red", "green", "yellow", "blue"});
            if (!color)
                return SnapshotUsageError{"--color must be red, green, yellow or blue, not " +
                                          std::string(value)};
            options.color = *color;
        } else if (flag == "--size") {
            const std::size_t x = value.find('x');
            const auto width =
                x == std::string_view::npos ? std::nullopt : ParseSide(value.substr(0, x));
            const auto height =
                x == std::string_view::npos ? std::nullopt : ParseSide(value.substr(x + 1));
            if (!width || !height)
                return SnapshotUsageError{"--size must be WxH with sides from 1 to " +
                                          std::to_string(MAX_SIDE) + ", not " + std::string(value)};
            options.width = *width;
            options.height = *height;
        } else if (flag == "--out") {
            options.out = std::string(value);
        } else if (flag == "--data") {
            options.data = std::string(value);
        } else {  // --assets
            options.assets = std::string(value);
        }
    }
    if (options.out.empty()) return SnapshotUsageError{"--out FILE.png is required"};
    return options;
}

}  // namespace ludo
