#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "app/authoring/GridCell.h"
#include "app/authoring/PositionFileStore.h"
#include "board/PositionFiles.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "tools/GeneratedFiles.h"

namespace ludo::authoringtest {

// Position files in memory, by lookup name, counting every read and write that reaches them.
class MemoryPositionFiles final : public PositionFileStore {
public:
    // The nine files the generator writes for the traditional board.
    static MemoryPositionFiles Shipped() {
        MemoryPositionFiles files;
        for (const GeneratedFile& file : GeneratePositionFiles())
            files.texts[file.path.substr(0, file.path.size() - std::string_view(".json").size())] =
                file.content;
        return files;
    }

    std::variant<std::string, PositionFileError> Read(std::string_view lookupName) const override {
        ++reads;
        const auto it = texts.find(lookupName);
        if (it == texts.end())
            return PositionFileError{PositionFileName(lookupName), "file not found"};
        return it->second;
    }
    std::optional<PositionFileError> Write(std::string_view lookupName,
                                           std::string_view text) override {
        ++writes;
        if (writeFault) return PositionFileError{PositionFileName(lookupName), *writeFault};
        texts[std::string(lookupName)] = text;
        return std::nullopt;
    }

    std::map<std::string, std::string, std::less<>> texts;
    std::optional<std::string> writeFault;  // every write fails with this reason
    mutable int reads = 0;
    int writes = 0;
};

// A grid-cell template the way a scene holds one: under an inactive holder, a label child,
// and a depth and a turn of its own that copies must handle as the tools say.
inline platform::ObjectRef BuildGridCellTemplate(platform::Scene& scene) {
    platform::ObjectRef holder = scene.Create("Templates");
    holder->SetActive(false);
    platform::ObjectRef cell = scene.Create("GridCell", holder);
    cell->localPosition = {0.7f, -0.3f, 0.25f};
    cell->localRotation = 30.0f;
    platform::ObjectRef label = scene.Create("Label", cell);
    label->text.emplace().text = "template";
    cell->AddComponent<GridCell>().gridIndex = label;
    return cell;
}

// The text of a cell's or marker's label.
inline std::string LabelOf(platform::ObjectRef cell) { return cell->Find("Label")->text->text; }

}  // namespace ludo::authoringtest
