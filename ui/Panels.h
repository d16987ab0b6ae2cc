#pragma once

#include <array>
#include <bitset>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/scene/ObjectRef.h"

namespace ludo {

class GameUI;

// The three screens and the panels over them. Each is a scene object of GameUI's (the game is
// two: the board and the controls over it), shown or hidden; which are shown is the whole
// state of the screens.
enum class Panel : std::uint8_t {
    Offline,
    ColorAndCount,
    Online,
    Settings,
    NewMatch,
    Exit,
    Leave,
    Dice,
    GameOver,
    Room,
    Game,
    Selection,
};
inline constexpr std::size_t PANEL_COUNT = 12;

// What the back key does to the panel it acts on.
enum class BackKey : std::uint8_t {
    PassesOver,  // acts on the next shown panel instead
    Closes,
    Opens,     // shows another panel over it
    GoesHome,  // as Home: online play stopped, nothing on screen goes on
};

struct PanelEntry {
    Panel panel;
    std::string_view word;  // what the headless state line calls it
    platform::ObjectRef GameUI::*object = nullptr;     // its shown flag is the panel's
    platform::ObjectRef GameUI::*alongside = nullptr;  // shown and hidden with it, if any
    bool isScreen = false;  // a whole screen, not a panel over one
    bool online = false;    // shown only in online play, with a match server
    BackKey back = BackKey::PassesOver;
    Panel opens = Panel::Selection;  // what BackKey::Opens shows
};

// Every panel, in the order the screens are read in: the back key acts on the first shown panel
// it does not pass over, the state line's screen is the first shown screen, and its open panels
// are listed in this order.
extern const std::array<PanelEntry, PANEL_COUNT> PANELS;

inline const PanelEntry& EntryOf(Panel panel) { return PANELS[static_cast<std::size_t>(panel)]; }

// The panels shown at one moment.
class ShownPanels {
public:
    void Add(Panel panel) { shown_.set(static_cast<std::size_t>(panel)); }
    bool Has(Panel panel) const { return shown_.test(static_cast<std::size_t>(panel)); }

    // The screen under the panels: the first shown screen, else the selection screen.
    Panel Screen() const;
    // The open panels over the screen, by their words.
    std::vector<std::string_view> OpenWords() const;
    // The panel a press of the back key acts on now, if any.
    const PanelEntry* BackKeyActsOn() const;

private:
    std::bitset<PANEL_COUNT> shown_;
};

}  // namespace ludo
