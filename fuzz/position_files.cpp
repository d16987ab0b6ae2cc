// The position-file reader. An input is a lookup name on its first line ("03",
// "MovableBoardPositions") and a file's text after it. The text goes through each of the three
// parsers, and a record one of them makes must write out and read back the same. Then the text
// stands in for the named file among the eight other shipped ones, and the folder is checked
// and a match's records read from it for every player count, as the programs and the game do:
// the check must name whatever stops the reading.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "board/BoardCheck.h"
#include "board/BoardData.h"
#include "board/PositionFiles.h"
#include "fuzz/FuzzCheck.h"
#include "platform/files/FolderResources.h"
#include "platform/services/Resources.h"

namespace ludo::fuzz {
namespace {

// The nine shipped files in memory, one of which an input may stand in for.
class ShippedFiles final : public platform::Resources {
public:
    ShippedFiles() {
        const platform::FolderResources shipped(std::string(LUDO_SOURCE_DIR) + "/data");
        std::vector<std::string> names = {std::string(CELL_FILE_NAME)};
        for (int seat = 1; seat <= 4; ++seat) {
            names.push_back(YardFileName(seat));
            names.push_back(RouteFileName(seat));
        }
        for (const std::string& name : names) {
            auto text = shipped.Read(PositionFilePath(name));
            if (!std::holds_alternative<std::string>(text))
                throw std::runtime_error(PositionFileName(name) + " is not shipped");
            files_[PositionFilePath(name)] = std::get<std::string>(std::move(text));
        }
    }

    std::variant<std::string, platform::FileFault> Read(std::string_view path) const override {
        if (standIn_ && path == standIn_->first) return standIn_->second;
        const auto found = files_.find(path);
        if (found == files_.end()) return platform::FileFault(platform::FileFault::Kind::NotFound);
        return found->second;
    }

    // Whether `lookupName` is one of the nine; if so, `text` stands in for it until the next.
    bool StandIn(std::string_view lookupName, std::string_view text) {
        standIn_.reset();
        const std::string path = PositionFilePath(lookupName);
        if (!files_.contains(path)) return false;
        standIn_.emplace(path, std::string(text));
        return true;
    }

private:
    std::map<std::string, std::string, std::less<>> files_;
    std::optional<std::pair<std::string, std::string>> standIn_;
};

template <class Record, class Parser, class Entries>
void RequireWriteAndReadBack(std::string_view text, Parser parse, Entries entries) {
    const PositionFileResult<Record> read = parse(text, "fuzzed.json");
    const Record* record = std::get_if<Record>(&read);
    if (!record) return;
    const PositionFileResult<Record> again = parse(ToCompactJson(*record), "written.json");
    const Record* back = std::get_if<Record>(&again);
    Require(back != nullptr, "a record read writes out as a file that reads");
    Require(back && entries(*back) == entries(*record), "a record reads back as it was written");
}

}  // namespace
}  // namespace ludo::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace ludo;
    const std::string_view input = fuzz::InputText(data, size);
    const std::size_t lineEnd = input.find('\n');
    if (lineEnd == std::string_view::npos) return 0;
    const std::string_view lookupName = input.substr(0, lineEnd);
    const std::string_view text = input.substr(lineEnd + 1);

    fuzz::RequireWriteAndReadBack<MovablePositionsOnBoard>(
        text, ParseMovablePositions, [](const auto& r) { return r.movablePositions; });
    fuzz::RequireWriteAndReadBack<HomePositionsOnBoard>(
        text, ParseHomePositions, [](const auto& r) { return r.homePositions; });
    fuzz::RequireWriteAndReadBack<PlayerPath>(
        text, ParsePlayerPath, [](const auto& r) { return r.movablePositionIndex; });

    static fuzz::ShippedFiles files;
    if (!files.StandIn(lookupName, text)) return 0;
    const std::vector<PositionFileError> problems = CheckBoardFolder(files);
    for (int players = 2; players <= 4; ++players) {
        const auto board = LoadBoardData(files, players);
        const auto* error = std::get_if<PositionFileError>(&board);
        fuzz::Require(!error || std::find(problems.begin(), problems.end(), *error) != problems.end(),
                      "the check names the fault that stops a match's records being read");
    }
    return 0;
}
