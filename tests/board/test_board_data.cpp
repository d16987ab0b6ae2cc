/*
 * Checks how LoadBoardData turns the position files into a BoardData for two, three or four
 * players. The shipped files are copied into memory, where a test removes or alters some before
 * loading. The result is either the board or the error for the first unusable file, and the tests
 * look at which files are needed as well as at the message.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

#include "board/BoardData.h"
#include "board/PositionFiles.h"
#include "platform/files/FolderResources.h"
#include "platform/services/Resources.h"
#include "tests/support/ShippedData.h"

namespace ludo {
namespace {

using testsupport::ShippedBoard;

// The shipped position files, served from memory so a test can take one away or spoil it.
class ShippedFilesInMemory final : public platform::Resources {
public:
    // Reads the shipped folder once and fails at once if a file is absent, so that a later "file
    // not found" can come from a test's own damage alone. Keys have no extension, such as
    // "PositionsData/03".
    ShippedFilesInMemory() {
        const platform::FolderResources shipped(testsupport::SHIPPED_DATA);
        for (const char* name :
             {"01", "1", "02", "2", "03", "3", "04", "4", "MovableBoardPositions"}) {
            const std::string path = PositionFilePath(name);
            const auto text = shipped.Read(path);
            if (!std::holds_alternative<std::string>(text))
                throw std::runtime_error(PositionFileName(name) + " is not shipped");
            files[path] = std::get<std::string>(text);
        }
    }
    std::variant<std::string, platform::FileFault> Read(std::string_view path) const override {
        const auto found = files.find(path);
        if (found == files.end()) return platform::FileFault(platform::FileFault::Kind::NotFound);
        return found->second;
    }
    // The transparent comparison lets Read look up a string_view without building a string first.
    std::map<std::string, std::string, std::less<>> files;
};

TEST(BoardData, EachPlayerGetsTheFilesOfItsSeat) {
    const BoardData& four = ShippedBoard(4);
    const BoardData& two = ShippedBoard(2);
    EXPECT_EQ(two.playerCount, 2);
    ASSERT_EQ(two.routes.size(), 2u);
    ASSERT_EQ(two.yards.size(), 2u);
    // Two players sit at seats 1 and 3.
    EXPECT_EQ(two.routes[1].movablePositionIndex, four.routes[2].movablePositionIndex);
    EXPECT_EQ(two.yards[1], four.yards[2]);
    EXPECT_EQ(two.cells.movablePositions, four.cells.movablePositions);
    EXPECT_EQ(four.yards[3].size(), 4u);
}

TEST(BoardData, TheFirstFileThatCannotBeUsedIsNamed) {
    struct Case {
        const char* what;
        int players;
        std::function<void(ShippedFilesInMemory&)> damage;
        std::string message;
    };
    const Case cases[] = {
        {"missing yard", 4, [](auto& f) { f.files.erase("PositionsData/03"); },
         "PositionsData/03.json: file not found"},
        {"cell file not JSON", 3,
         [](auto& f) {
             // The text ends after 21 characters, so the parser runs out at column 22.
             f.files["PositionsData/MovableBoardPositions"] = "{\"movablePositions\":[";
         },
         "PositionsData/MovableBoardPositions.json: cut short at line 1, column 22"},
        {"route entry beyond the cells", 2,
         [](auto& f) {
             std::string& route = f.files["PositionsData/3"];
             // Overwrites the two digits of seat 3's first entry, 26. The cells are numbered 0 to
             // 75, so 76 is the smallest number outside them.
             route.replace(route.find('[') + 1, 2, "76");
         },
         "PositionsData/3.json: route entry 0 is 76, outside the 76 cells"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ShippedFilesInMemory files;
        c.damage(files);
        const auto read = LoadBoardData(files, c.players);
        // Stops here if loading succeeded, since std::get would throw on the other alternative.
        ASSERT_TRUE(std::holds_alternative<PositionFileError>(read));
        EXPECT_EQ(std::get<PositionFileError>(read).Message(), c.message);
    }
}

TEST(BoardData, TheFilesOfSeatsWithoutAPlayerAreNotRead) {
    ShippedFilesInMemory files;
    files.files.erase("PositionsData/04");
    files.files.erase("PositionsData/4");
    EXPECT_TRUE(std::holds_alternative<BoardData>(LoadBoardData(files, 3)));
    // Files 04 and 4 are still gone at this point, so two players load with nothing but seats 1
    // and 3 and the cells.
    files.files.erase("PositionsData/02");
    files.files.erase("PositionsData/2");
    EXPECT_TRUE(std::holds_alternative<BoardData>(LoadBoardData(files, 2)));
}

}  // namespace
}  // namespace ludo
