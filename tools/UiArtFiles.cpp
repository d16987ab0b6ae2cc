/*
 * Collects the pictures of the screens, each as a path under ui/ with the SVG text drawn for it.
 * `UiArtFiles` first has `AddThemed` draw the controls and icons once per theme, then adds the
 * swatches per theme and colour, and the pictures both themes share. Nothing is written to disk
 * here: the caller gets the list. File names are built from the word tables, so a changed word
 * there renames files.
 */
#include "tools/UiArtFiles.h"

#include <array>
#include <string>
#include <utility>

#include "core/GameWords.h"
#include "tools/AwardArt.h"
#include "tools/ControlArt.h"
#include "tools/IconArt.h"
#include "tools/SelectionArt.h"

namespace ludo {

namespace {

// The size must follow the list: with more than 14 entries it does not compile, and a size too
// large leaves entries whose null name `AddThemed` would append to a string.
constexpr std::array<std::pair<Icon, const char*>, 14> ICONS{{
    {Icon::Home, "home"},
    {Icon::Settings, "settings"},
    {Icon::Close, "close"},
    {Icon::SoundOn, "sound_on"},
    {Icon::SoundOff, "sound_off"},
    {Icon::Star, "star"},
    {Icon::Shield, "shield"},
    {Icon::People, "people"},
    {Icon::Robot, "robot"},
    {Icon::Sun, "sun"},
    {Icon::Moon, "moon"},
    {Icon::Play, "play"},
    {Icon::Chart, "chart"},
    {Icon::Resume, "resume"},
}};

std::string Path(const std::string& name) { return "ui/" + name + ".svg"; }

void AddThemed(std::vector<GeneratedFile>& files, GameTheme theme, const std::string& suffix) {
    const UiStyle& style = PaletteOf(theme).ui;
    // The suffix goes last: `panel` with the suffix `dark` becomes `ui/panel_dark.svg`. `content`
    // is taken by value so that it can be moved into the list.
    const auto add = [&](const std::string& name, std::string content) {
        files.push_back({Path(name + "_" + suffix), std::move(content)});
    };
    add("panel", PanelSvg(style, PANEL_SIZE));
    add("panel_computer", PanelSvg(style, COMPUTER_PANEL_SIZE));
    add("panel_settings", PanelSvg(style, SETTINGS_PANEL_SIZE));
    add("panel_dice", PanelSvg(style, DICE_PANEL_SIZE));
    add("button_wide", ButtonSvg(style.face, style.lip, WIDE_BUTTON_SIZE));
    add("button_half", ButtonSvg(style.face, style.lip, HALF_BUTTON_SIZE));
    add("button_pair", ButtonSvg(style.face, style.lip, PAIR_BUTTON_SIZE));
    add("button_level", ButtonSvg(style.face, style.lip, LEVEL_BUTTON_SIZE));
    add("button_round", RoundButtonSvg(style));
    add("button_square", SquareButtonSvg(style));
    add("row", RowSvg(style));
    add("button_wide_selected", SelectedButtonSvg(style, WIDE_BUTTON_SIZE));
    add("button_half_selected", SelectedButtonSvg(style, HALF_BUTTON_SIZE));
    add("button_pair_selected", SelectedButtonSvg(style, PAIR_BUTTON_SIZE));
    add("button_level_selected", SelectedButtonSvg(style, LEVEL_BUTTON_SIZE));
    add("ring", RingSvg(style));
    add("ring_square", SquareRingSvg(style));
    // Icons take the theme's text colour, so each theme needs its own set.
    for (const auto& [icon, name] : ICONS)
        add(std::string("icon_") + name, IconSvg(icon, style.text));
}

}  // namespace

std::vector<GeneratedFile> UiArtFiles() {
    std::vector<GeneratedFile> files;
    for (const auto& [theme, name] : THEME_WORDS.entries) AddThemed(files, theme, name);
    files.push_back({Path("button_accent"), ButtonSvg(ACCENT, ACCENT_LIP, WIDE_BUTTON_SIZE)});
    files.push_back({Path("button_accent_half"), ButtonSvg(ACCENT, ACCENT_LIP, HALF_BUTTON_SIZE)});
    files.push_back({Path("dim"), DimSvg()});
    files.push_back({Path("bar"), BarSvg()});
    // `c` indexes the colour words, the screen colours and, by the cast, `PlayerColor`, so all
    // three must keep one order. Index 2, for one, gives a triangle in every theme.
    for (const auto& [theme, name] : THEME_WORDS.entries)
        for (int c = 0; c < 4; ++c)
            files.push_back(
                {Path(std::string("swatch_") + name + "_" + COLOR_WORDS.entries[c].word),
                 SwatchSvg(ScreenColors(theme)[c], MarkOf(static_cast<PlayerColor>(c)))});
    files.push_back({Path("play_background"), PlayBackgroundSvg()});
    files.push_back({Path("play_button"), PlayButtonSvg()});
    files.push_back({Path("play_arrow"), PlayArrowSvg()});
    files.push_back({Path("logo_plate"), LogoPlateSvg()});
    files.push_back({Path("badge_background"), BadgeBackgroundSvg()});
    // Ranks count from 1, in the file name and the call alike.
    for (int rank = 1; rank <= 4; ++rank)
        files.push_back({Path("rank_" + std::to_string(rank)), RankMedalSvg(rank)});
    files.push_back({Path("gameover_burst"), GameOverBurstSvg()});
    files.push_back({Path("trophy"), TrophySvg()});
    return files;
}

}  // namespace ludo
