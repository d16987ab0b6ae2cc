/*
 * Joins the online session to the game's own board and screens. What the player asks goes to the
 * session and is followed by a Refresh; what the server sends is taken in Update, once a frame,
 * and leads to the same Refresh. Refresh copies the session's state into `view_`, which the
 * screens read. When a room's match starts, the session calls back into ShowMatch, which sets the
 * board up through the toggles and buttons a player would use.
 */
#include "app/game/OnlineGame.h"

#include "net/SeedDigest.h"
#include "server/protocol/Protocol.h"

namespace ludo {

namespace {

OnlineSeat::State StateOf(protocol::SeatKind kind) {
    switch (kind) {
        case protocol::SeatKind::Open: return OnlineSeat::State::Waiting;
        case protocol::SeatKind::Person: return OnlineSeat::State::Joined;
        case protocol::SeatKind::Computer: return OnlineSeat::State::Computer;
        case protocol::SeatKind::Away: return OnlineSeat::State::Away;
        case protocol::SeatKind::Asked: return OnlineSeat::State::Asked;
        case protocol::SeatKind::Declined: return OnlineSeat::State::Declined;
    }
    // Reached by a value outside the enum, which is then shown as a seat still waiting.
    return OnlineSeat::State::Waiting;
}

// "no-room (no room has the code K7M2PQ)" reads as the server's own words.
std::string Readable(const std::string& refusal) {
    const std::size_t open = refusal.find(" (");
    if (open == std::string::npos || !refusal.ends_with(')')) return refusal;
    // Skips the " (" and drops the last bracket. In the example `open` is 7 and the size 37, so 27
    // characters are taken from index 9: "no room has the code K7M2PQ".
    std::string words = refusal.substr(open + 2, refusal.size() - open - 3);
    if (!words.empty())
        words[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(words[0])));
    return words;
}

}  // namespace

// `link_` is declared before `session_` and so is built first, which matters because the session
// is handed the watching wrapper and not the host's link.
OnlineGame::OnlineGame(net::ServerLink& link, std::string address, double turnSeconds,
                       GameScene& game, platform::FrameLoop& loop, platform::Log& log)
    : turnSeconds_(turnSeconds),
      game_(game),
      link_(link),
      session_(link_, std::move(address), game.Logic(), log,
               [this](const protocol::RoomView& room, MatchSource& source) {
                   return ShowMatch(room, source);
               }) {
    // The UI and the loop both keep this object's address, so it must stay alive for as long as
    // either uses it.
    game.GameUI().OnlineRef = this;
    loop.AddUpdate([this] { Update(); });
}

// Like the other requests, this refreshes at once, so the screen shows the request pending without
// waiting for an arrival.
void OnlineGame::Create(int players, PlayerColor color) {
    // The computer on the open seats plays at the level picked on the Computer card.
    session_.Create({players, protocol::RoomMode::Bot, static_cast<int>(color), turnSeconds_,
                     game_.LevelSetting().Stored()});
    Refresh();
}

void OnlineGame::Join(const std::string& code) {
    session_.Join(code);
    Refresh();
}

void OnlineGame::Start() {
    session_.Start();
    Refresh();
}

void OnlineGame::PlayAgain() {
    session_.PlayAgain();
    Refresh();
}

void OnlineGame::Leave() {
    session_.Leave();
    Refresh();
}

std::size_t OnlineGame::CodeLength() const { return protocol::CODE_LENGTH; }

bool OnlineGame::InCode(char c) const {
    return protocol::CODE_ALPHABET.find(c) != std::string_view::npos;
}

// Empty without a room, without a deadline, or when the deadline carries no seconds.
std::optional<OnlineTurn> OnlineGame::Turn() const {
    const std::optional<net::TurnDeadline> due = session_.Deadline();
    if (!due || !due->seconds || !session_.Room()) return std::nullopt;
    return OnlineTurn{due->player, *due->seconds, session_.Room()->turnSeconds};
}

void OnlineGame::Update() {
    // Receive comes first, so what arrived in this frame is already in the session when the view
    // is compared with it.
    session_.Receive();
    GameUI& ui = game_.GameUI();
    // The seed is revealed as the board shows the match's end, after the event came.
    if (link_.arrived || view_.seed != session_.RevealedSeed()) {
        // Cleared before the refresh, so one batch of arrivals refreshes the view once and not on
        // every later frame.
        link_.arrived = false;
        Refresh();
    }
    ui.CheckTyping();
    ui.ShowTurnTime();
}

void OnlineGame::Refresh() {
    // Indexed by the number of the session's state, so the order here must follow the order of
    // that enum.
    static constexpr OnlineView::Link LINKS[] = {
        OnlineView::Link::Offline, OnlineView::Link::Connecting, OnlineView::Link::Connected,
        OnlineView::Link::Reconnecting, OnlineView::Link::Closed};
    view_.link = LINKS[static_cast<int>(session_.State())];
    view_.asking = session_.RequestPending();
    view_.refusal = Readable(session_.Refusal());
    view_.error = session_.Error();
    view_.seats.clear();
    const std::optional<protocol::RoomView>& room = session_.Room();
    view_.code = room ? room->code : std::string();
    // -1 stands for no seat while there is no room; the seat list, cleared above, then stays empty
    // too.
    view_.seat = room ? session_.Seat() : -1;
    view_.waiting = room && room->phase == protocol::RoomPhase::Waiting;
    view_.seedHash = room ? room->seedHash : std::string();
    if (room)
        for (const protocol::SeatView& seat : room->seats)
            view_.seats.push_back({static_cast<PlayerColor>(seat.color), seat.name,
                                   StateOf(seat.kind), seat.connected});
    const std::optional<protocol::RematchOffer>& offer = session_.Offer();
    view_.rematchFrom.clear();
    // The bound on `from` keeps the index inside the room's seats before a name is taken.
    if (offer && room && offer->from < room->players)
        view_.rematchFrom = room->seats[static_cast<std::size_t>(offer->from)].name;
    // The digest is worked out again only when the seed changes. Storing the seed also ends the
    // difference that Update looks for; if no digest can be made, the fingerprint is empty.
    if (view_.seed != session_.RevealedSeed()) {
        view_.seed = session_.RevealedSeed();
        view_.seedFingerprint = net::SeedDigest(view_.seed).value_or(std::string());
    }
    game_.GameUI().ShowOnline();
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
    // The toggles begin at two players, so a room of 2 picks index 0 and a room of 4 picks index
    // 2.
    ui.playerCountSelectionToggleRefArray[static_cast<std::size_t>(room.players - 2)]->SetIsOn(
        true);
    // Set before the new match is started, so the source is in place when the match is set up.
    logic.MatchSourceRef = &source;
    // A new match: a saved one to continue is let go, as Play's new match lets it go.
    ui.OnClickNewMatch();
    // Pieces on the board are the sign that the match was really set up; without them the caller
    // is told false.
    return !logic.globalPieces.empty();
}

}  // namespace ludo
