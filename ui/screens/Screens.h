#pragma once

#include <array>

#include "platform/scene/Math.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/Scene.h"
#include "ui/GameUI.h"
#include "ui/LevelSetting.h"
#include "ui/SpeedSetting.h"
#include "ui/screens/DicePanel.h"
#include "ui/screens/ScreenParts.h"

namespace ludo {

// The screens of the game, one file each: the file builds its panel as the next child of the
// canvas, fills in the references of GameUI (and of AudioFX) that belong to it, and holds what
// the screen does. Built in this order, each draws over the ones before.
//
//   SelectionScreen     logo, settings, the mode toggles, the theme switch, Play, Continue
//   ColorAndCountPanel  the card over the mode toggles: title, close, colours, 2 / 3 / 4
//   ComputerPanel       empty; Play hides it
//   RoomScreen          an online room's code, Copy, its seats, Start, Leave
//   GameScreen          Home (asks first) and sound, over the board
//   DicePanel           modal, opened beside Home: what every player's die has done so far
//   GameOverScreen      the spinning title, one row per player, the winners, Home
//   SettingsPanel       modal: sound, speed, rate us, privacy policy
//   NewMatchPanel       modal: Play while a saved match waits: continue it, or a new match?
//   ExitPanel           modal: quit the game?
//   LeavePanel          modal: leave this match?
//   OnlinePanel         modal: Create a room of 2, 3 or 4 seats, or Join one by its code
//   OnlineMatchMarks    the banner, the turn's ring and the away marks; the dice's check
//   OfflinePanel        modal, over everything: online play stopped, and Home
void BuildSelectionScreen(const ScreenKit& kit, GameUI& ui);
void BuildColorAndCountPanel(const ScreenKit& kit, GameUI& ui, LevelSetting& level);
void BuildGameScreen(const ScreenKit& kit, GameUI& ui);
// The dice button on the game screen (built before) and the panel it opens.
void BuildDicePanel(const ScreenKit& kit, GameUI& ui, DicePanel& dice);
void BuildGameOverScreen(const ScreenKit& kit, GameUI& ui);
void BuildSettingsPanel(const ScreenKit& kit, GameUI& ui, SpeedSetting& speed);
void BuildNewMatchPanel(const ScreenKit& kit, GameUI& ui);
void BuildExitPanel(const ScreenKit& kit, GameUI& ui);
void BuildLeavePanel(const ScreenKit& kit, GameUI& ui);
void BuildOnlinePanel(const ScreenKit& kit, GameUI& ui);
void BuildRoomScreen(const ScreenKit& kit, GameUI& ui);
void BuildOnlineMarks(const ScreenKit& kit, GameUI& ui);
void BuildOfflinePanel(const ScreenKit& kit, GameUI& ui);

// The four rank badges, children of the board-setup object at the yard centres of seats 1 to
// 4 (board units), on the "Badges" layer, hidden until a player finishes.
void BuildWinBadges(platform::Scene& scene, platform::ObjectRef boardSetup,
                    const std::array<platform::Vec2, 4>& yardCentres, GameUI& ui);

}  // namespace ludo
