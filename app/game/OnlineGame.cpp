#include "app/game/OnlineGame.h"

namespace ludo {

OnlineGame::OnlineGame(net::ServerLink& link, std::string address, GameScene& game,
                       platform::FrameLoop& loop, platform::Log& log)
    : game_(game),
      session_(link, std::move(address), game.Logic(), log,
               [this](const protocol::RoomView& room, MatchSource& source) {
                   return ShowMatch(room, source);
               }) {
    loop.AddUpdate([this] { session_.Receive(); });
}

bool OnlineGame::ShowMatch(const protocol::RoomView& room, MatchSource& source) {
    GameUI& ui = game_.GameUI();
    GameLogic& logic = game_.Logic();
    // A match of this game's own gives way, as Home leaves it.
    if (!logic.globalPieces.empty()) ui.OnClickHome();
    // The room's choices become the screen's as taps on their toggles make them: the mode
    // first, which resets the other two.
    const auto mode = room.mode == protocol::RoomMode::Local ? GameType::Local : GameType::WithBot;
    ui.gameModeToggleRefArray[static_cast<std::size_t>(mode)]->SetIsOn(true);
    ui.colorSelectionToggleRefArray[static_cast<std::size_t>(room.seats[0].color)]->SetIsOn(true);
    ui.playerCountSelectionToggleRefArray[static_cast<std::size_t>(room.players - 2)]->SetIsOn(
        true);
    logic.MatchSourceRef = &source;
    // A new match: a saved one to continue is let go, as Play's new match lets it go.
    ui.OnClickNewMatch();
    return !logic.globalPieces.empty();
}

}  // namespace ludo
