/*
 * Builds in memory the lists of files the generator puts out, pairing each relative path with its
 * finished content. One function covers the position data as JSON, the other the pictures and
 * sounds. Content comes from the geometry and art functions; the naming is decided here, and
 * nothing checks that paths are unique.
 */
#include "tools/GeneratedFiles.h"

#include "board/PositionFiles.h"
#include "core/GameWords.h"
#include "tools/AppIconArt.h"
#include "tools/BoardArt.h"
#include "tools/BoardGeometry.h"
#include "tools/DiceArt.h"
#include "tools/EffectSounds.h"
#include "tools/PieceArt.h"
#include "tools/UiArtFiles.h"

namespace ludo {

std::vector<GeneratedFile> GeneratePositionFiles() {
    std::vector<GeneratedFile> files;
    files.push_back({"MovableBoardPositions.json", ToCompactJson(geometry::BoardCells())});
    // Seats count from 1. The leading zero alone tells a seat's two files apart: 01.json is its
    // yard, 1.json its route.
    for (int seat = 1; seat <= rules::SEATS; ++seat) {
        const std::string number = std::to_string(seat);
        files.push_back({"0" + number + ".json", ToCompactJson(geometry::SeatYard(seat))});
        files.push_back({number + ".json", ToCompactJson(geometry::SeatRoute(seat))});
    }
    return files;
}

std::vector<GeneratedFile> GenerateArtFiles() {
    std::vector<GeneratedFile> files;
    // The index c picks both the enum value and the word, so COLOR_WORDS must list the colours in
    // the order of PlayerColor's values.
    for (int c = 0; c < 4; ++c) {
        const BoardStyle style = MakeBoardStyle(GameTheme::Bright, static_cast<PlayerColor>(c));
        files.push_back(
            {std::string("board/board_") + COLOR_WORDS.entries[c].word + ".svg", BoardSvg(style)});
    }
    // These share the board_ prefix with the colour boards above, so a theme's word must differ
    // from every colour's word.
    for (const auto& [theme, name] : THEME_WORDS.entries)
        files.push_back({std::string("board/board_") + name + ".svg",
                         BoardSvg(MakeBoardStyle(theme, PlayerColor::Red))});
    // Here c also indexes the palette's inks, so ink, mark and file name have to agree on one
    // colour order.
    for (const auto& [theme, name] : THEME_WORDS.entries)
        for (int c = 0; c < 4; ++c)
            files.push_back(
                {std::string("pieces/") + name + "_" + COLOR_WORDS.entries[c].word + ".svg",
                 PieceSvg(PaletteOf(theme).inks[c], MarkOf(static_cast<PlayerColor>(c)))});
    files.push_back({"pieces/shadow.svg", PieceShadowSvg()});
    files.push_back({"pieces/halo.svg", OfferHaloSvg()});
    for (int value = 1; value <= 6; ++value)
        files.push_back({"dice/face" + std::to_string(value) + ".svg", DieFaceSvg(value)});
    files.push_back({"dice/blank.svg", BlankDieSvg()});
    files.push_back({"dice/icon.svg", DieIconSvg()});
    files.push_back({"dice/glow.svg", TurnGlowSvg()});
    // The braced list keeps both vectors alive for the loop; its elements are const, so the files
    // are copied.
    for (const std::vector<GeneratedFile>& more : {UiArtFiles(), EffectSoundFiles()})
        files.insert(files.end(), more.begin(), more.end());
    files.push_back({"icon/ludo.svg", AppIconSvg()});
    return files;
}

}  // namespace ludo
