// The waiting room of an online room: its code large with Copy, a row for each seat with its
// colour, name and state (waiting, joined, computer; after Play again asked or declined), and
// Start for the creator: once two seats are people, or at once with the computer on the open
// seats and on those of people who declined or have not answered.

#include <string>

#include "platform/scene/SceneObject.h"
#include "ui/GameUI.h"
#include "ui/screens/RowLayout.h"
#include "ui/screens/Screens.h"

namespace ludo {

namespace {

constexpr float CODE_HEIGHT = 0.9f;
// Within a row reaching from -2.3 to 2.3, the swatch covers -2.2 to -1.7, names start at -1.5 and
// states end at 2.0.
constexpr platform::Vec2 ROW_SIZE{4.6f, 0.7f};
constexpr float SWATCH = 0.5f;
constexpr float SWATCH_X = -1.95f;
constexpr float NAME_X = -1.5f;
constexpr float STATE_X = 2.0f;
// The screen's rows, down from 3.6 units above its centre.
enum ScreenRow : std::size_t { TITLE, CODE, COPY, SEAT0, START = SEAT0 + 4, LEAVE, STATUS };
// One entry for each ScreenRow value, in its order; the four seat rows have no names of their own
// but fill the indices 3 to 6 that START = SEAT0 + 4 leaves free. The first seat's middle comes to
// 0.64 and the next ones follow 0.8 apart, at -0.16, -0.96 and -1.76.
constexpr auto ROWS = RowCentres(3.6f, {{TITLE_HEIGHT, 0.0f},
                                        {CODE_HEIGHT, 0.2f},
                                        {HALF_BUTTON.y, 0.1f},
                                        {ROW_SIZE.y, 0.35f},
                                        {ROW_SIZE.y, 0.1f},
                                        {ROW_SIZE.y, 0.1f},
                                        {ROW_SIZE.y, 0.1f},
                                        {WIDE_BUTTON.y, 0.35f},
                                        {WIDE_BUTTON.y, 0.15f},
                                        {SMALL_LABEL_HEIGHT, 0.15f}});

constexpr LabelStyle SEAT_TEXT{.height = SMALL_LABEL_HEIGHT, .bold = false, .onAccent = false};

// Joined is given here without regard to the connection; ShowRoom replaces it with "reconnecting"
// when the seat's link is down.
const char* StateWords(OnlineSeat::State state) {
    switch (state) {
        case OnlineSeat::State::Waiting: return "waiting";
        case OnlineSeat::State::Joined: return "joined";
        case OnlineSeat::State::Computer: return "computer";
        case OnlineSeat::State::Away: return "away";
        case OnlineSeat::State::Asked: return "asked";
        case OnlineSeat::State::Declined: return "declined";
    }
    // Reached only by a value that matches none of the cases; the row then shows no state.
    return "";
}

}  // namespace

void BuildRoomScreen(const ScreenKit& kit, GameUI& ui) {
    platform::ObjectRef panel = CreatePanel(kit, "RoomScreen", false);
    ui.roomPanel = panel;
    CreateLabel(kit, panel, "Title", "Room code", {0.0f, ROWS[TITLE]}, CARD_TITLE);
    ui.roomCodeText = CreateLabel(kit, panel, "Code", "", {0.0f, ROWS[CODE]},
                                  {.height = CODE_HEIGHT, .bold = true, .onAccent = false});
    ControlLook copyLook = WideLook("Copy");
    copyLook.base = "ui/button_half";
    copyLook.size = HALF_BUTTON;
    copyLook.labelHeight = SMALL_LABEL_HEIGHT;
    platform::Button& copy = CreateButton(kit, panel, "Copy", copyLook, {0.0f, ROWS[COPY]}, "copy");
    copy.AddListener([&ui] { ui.OnClickCopy(); });

    // Rows are built once for the largest room and ShowRoom hides those it does not need. There
    // may be at most four, as SEAT0 + 4 is already the Start button's place.
    for (std::size_t i = 0; i < ui.roomRows.size(); ++i) {
        GameUI::RoomRow& row = ui.roomRows[i];
        row.row = CreateThemedPicture(kit, panel, "Seat" + std::to_string(i), "ui/row", ROW_SIZE,
                                      {0.0f, ROWS[SEAT0 + i]});
        // The red picture only fills the place until ShowRoom sets the seat's colour. It is not
        // made as a themed picture, so ShowRoom also has to choose between the bright and the dark
        // sprite.
        row.swatch = CreatePicture(kit, row.row, "Swatch", "ui/swatch_bright_red", {SWATCH, SWATCH},
                                   {SWATCH_X, 0.0f});
        row.name = CreateLabel(kit, row.row, "Name", "", {NAME_X, 0.0f}, SEAT_TEXT);
        row.name->text->align = platform::TextRenderer::Align::Left;
        row.state = CreateLabel(kit, row.row, "State", "", {STATE_X, 0.0f}, SEAT_TEXT);
        row.state->text->align = platform::TextRenderer::Align::Right;
    }

    platform::Button& start =
        CreateButton(kit, panel, "Start", AccentLook("Start"), {0.0f, ROWS[START]}, "start");
    start.AddListener([&ui] { ui.OnClickStart(); });
    ui.roomStartButton = start.Owner();
    // Kept because ShowRoom changes the button's words. CreateControl makes a "Label" child only
    // for a look whose label is not empty.
    ui.roomStartLabel = start.Owner()->Find("Label");
    platform::Button& leave =
        CreateButton(kit, panel, "Leave", WideLook("Leave"), {0.0f, ROWS[LEAVE]}, "leave room");
    leave.AddListener([&ui] { ui.OnClickHome(); });
    ui.roomStatusText = CreateLabel(kit, panel, "Status", "", {0.0f, ROWS[STATUS]}, SEAT_TEXT);
}

// The answer, good or bad, stays on the status line until ShowRoom next rewrites it.
void GameUI::OnClickCopy() {
    const std::string& code = OnlineRef->View().code;
    SetText(roomStatusText, system_.CopyText(code) ? "The code " + code + " is copied"
                                                   : "Copying is not offered here");
}

void GameUI::OnClickStart() {
    OnlineRef->Start();
    SetText(roomStatusText, "Starting…");
}

// Brings the room panel up on entry, then redraws all of it from the view on each call, keeping no
// counts between calls. The status line is chosen in order: unanswered Play again requests come
// first, then what the creator can do, then the word for everyone else.
void GameUI::ShowRoom(const OnlineView& view) {
    // Having a code is not enough: the room must still be waiting and the link not closed. A link
    // that is reconnecting keeps the room on screen.
    const bool inRoom = !view.code.empty() && view.waiting && view.link != OnlineView::Link::Closed;
    // The check for the panel makes this a step done once on entry; later updates skip it, so the
    // match is not left again each time.
    if (inRoom && !IsShown(Panel::Room)) {
        // Play again: the last match, let go of already, leaves the board.
        if (IsShown(Panel::GameOver)) {
            LeaveMatch();
            SetShown(Panel::GameOver, false);
        }
        SetShown(Panel::Online, false);
        SetShown(Panel::Selection, false);
        SetShown(Panel::Room, true);
        SetText(roomStatusText, "");
        StopMainScreenAnimations();
    }
    // Outside a room nothing is touched, and the Room panel is not hidden here either.
    if (!inRoom) return;
    SetText(roomCodeText, view.code);
    int people = 0;
    int asked = 0;
    int declined = 0;
    for (std::size_t i = 0; i < roomRows.size(); ++i) {
        const RoomRow& row = roomRows[i];
        SetShown(row.row, i < view.seats.size());
        // Must come before the seat is read: a room of 2 has no view.seats[2], and its spare rows
        // have just been hidden.
        if (i >= view.seats.size()) continue;
        const OnlineSeat& seat = view.seats[i];
        // A seat whose person is reconnecting is still Joined and so counts as a person here.
        if (seat.state == OnlineSeat::State::Joined) ++people;
        if (seat.state == OnlineSeat::State::Asked) ++asked;
        if (seat.state == OnlineSeat::State::Declined) ++declined;
        // Used as an index into the theme's sprites, so a seat's colour must be within those
        // arrays.
        const auto color = static_cast<std::size_t>(seat.color);
        row.swatch->sprite->sprite = selectedGameTheme == GameTheme::Dark
                                         ? darkColorSprite[color]
                                         : brightColorSprite[color];
        // An open seat gets fixed words instead of its name; the "(you)" mark is added afterwards,
        // so it goes on whichever text was chosen.
        std::string name = seat.state == OnlineSeat::State::Waiting ? "Open seat" : seat.name;
        if (static_cast<int>(i) == view.seat) name += " (you)";
        SetText(row.name, name);
        SetText(row.state, seat.state == OnlineSeat::State::Joined && !seat.connected
                               ? "reconnecting"
                               : StateWords(seat.state));
    }
    // The creator is the person on the lowest seat taken.
    int creator = -1;
    // Stops at the first person found: seats of Computer, Joined, Joined give 1. Seats in other
    // states are passed over, so Start moves on to the next person when the lowest one is no
    // longer Joined.
    for (std::size_t i = 0; i < view.seats.size() && creator < 0; ++i)
        if (view.seats[i].state == OnlineSeat::State::Joined) creator = static_cast<int>(i);
    const bool mine = creator == view.seat;
    SetShown(roomStartButton, mine);
    // Plain "Start" needs a person on every seat. With 4 seats, 3 joined and 1 declined, people is
    // 3 and the label offers the computer.
    SetText(roomStartLabel,
            people == static_cast<int>(view.seats.size()) ? "Start" : "Start with computer");
    // After Play again nobody new comes: the people of the last match answer.
    if (asked > 0)
        SetText(roomStatusText, "Waiting for the others to answer");
    else if (mine && declined > 0)
        SetText(roomStatusText, "Start with the computer on the seats declined");
    else if (mine)
        SetText(roomStatusText, people >= 2 ? "Start when everyone is here"
                                            : "Share the code, or play the computer");
    else
        SetText(roomStatusText, "The room's creator starts the match");
}

}  // namespace ludo
