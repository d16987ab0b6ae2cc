// The Online card over the selection screen: Create a room of 2, 3 or 4 seats, or Join one by
// the code typed in its field (any case, pasted or typed; only the code's own characters are
// kept), and a line saying what the server answered.

#include <cctype>
#include <string>

#include "platform/scene/SceneObject.h"
#include "ui/GameUI.h"
#include "ui/screens/RowLayout.h"
#include "ui/screens/Screens.h"

namespace ludo {

namespace {

// The rows and the close button are placed relative to the card, so raising it by half a unit
// moves them with it.
constexpr platform::Vec2 CARD_AT{0.0f, 0.5f};
// With buttons 1.4 wide this leaves 0.1 between neighbours, and the three span -2.2 to 2.2 inside
// the card's -2.4 to 2.4.
constexpr float SEATS_PITCH = 1.5f;
// The card's rows, down from its top edge.
enum CardRow : std::size_t { TITLE, CREATE_CAPTION, CREATE, JOIN_CAPTION, FIELD, JOIN, STATUS };
constexpr auto ROWS = RowCentres(0.5f * SETTINGS_CARD.y, {{TITLE_HEIGHT, 0.22f},
                                                          {CAPTION_HEIGHT, 0.18f},
                                                          {PAIR_BUTTON.y, 0.1f},
                                                          {CAPTION_HEIGHT, 0.22f},
                                                          {WIDE_BUTTON.y, 0.1f},
                                                          {WIDE_BUTTON.y, 0.12f},
                                                          {SMALL_LABEL_HEIGHT, 0.14f}});
constexpr LabelStyle CAPTION{.height = CAPTION_HEIGHT, .bold = false, .onAccent = false};

constexpr const char* FIELD_HINT = "Tap to type the code";

}  // namespace

void BuildOnlinePanel(const ScreenKit& kit, GameUI& ui) {
    platform::ObjectRef card = CreateModal(kit, "OnlinePanel", SETTINGS_CARD_PICTURE, SETTINGS_CARD,
                                           ui.onlinePanel, CARD_AT);
    ui.onlinePanel->SetActive(false);
    CreateLabel(kit, card, "Title", "Online", {0.0f, ROWS[TITLE]}, CARD_TITLE);
    AddClose(kit, card, SETTINGS_CARD, ui, ui.onlinePanel);

    CreateLabel(kit, card, "CreateCaption", "Create a room", {0.0f, ROWS[CREATE_CAPTION]}, CAPTION);
    for (int players = 2; players <= 4; ++players) {
        // The look holds only a string_view of this text, so the string must live until
        // CreateButton has copied it into the label; a temporary passed to WideLook would leave
        // the view dangling.
        const std::string seats = std::to_string(players) + " seats";
        ControlLook look = WideLook(seats);
        look.base = "ui/button_pair";
        look.size = PAIR_BUTTON;
        look.labelHeight = SMALL_LABEL_HEIGHT;
        // Centres the middle button of the three: 2, 3 and 4 seats land at -1.5, 0 and 1.5.
        const float x = static_cast<float>(players - 3) * SEATS_PITCH;
        platform::Button& create =
            CreateButton(kit, card, "Create" + std::to_string(players), look, {x, ROWS[CREATE]},
                         "create " + std::to_string(players));
        // The count is captured by value because the loop variable is gone by the time of a tap;
        // ui is captured by reference and must outlive the button.
        create.AddListener([&ui, players] { ui.OnClickCreate(players); });
    }

    CreateLabel(kit, card, "JoinCaption", "or join one by its code", {0.0f, ROWS[JOIN_CAPTION]},
                CAPTION);
    platform::Button& field =
        CreateButton(kit, card, "CodeField", WideLook(""), {0.0f, ROWS[FIELD]}, "code");
    field.AddListener([&ui] { ui.OnClickCodeField(); });
    // The field's look has an empty label, so CreateControl makes none; this separate one is kept
    // for the typing methods to rewrite.
    ui.codeFieldText = CreateLabel(kit, field.Owner(), "Code", FIELD_HINT, {},
                                   {.height = LABEL_HEIGHT, .bold = true, .onAccent = false});
    platform::Button& join =
        CreateButton(kit, card, "Join", AccentLook("Join"), {0.0f, ROWS[JOIN]}, "join");
    join.AddListener([&ui] { ui.OnClickJoin(); });
    ui.onlineStatusText = CreateLabel(kit, card, "Status", "", {0.0f, ROWS[STATUS]},
                                      {.height = CAPTION_HEIGHT, .bold = false, .onAccent = false});
}

void GameUI::OnClickOnline() {
    // Emptied before StopTyping, which redraws the field from it; in the other order the previous
    // code would stay on view.
    typedCode_.clear();
    StopTyping();
    SetText(onlineStatusText, "");
    SetShown(Panel::Online, true);
}

void GameUI::OnClickCreate(int players) {
    StopTyping();
    OnlineRef->Create(players, selectedUserColor);
    ShowOnline();
}

void GameUI::OnClickCodeField() {
    // A second tap on the field ends the entry and keeps what was typed.
    if (typing_) return StopTyping();
    typing_ = true;
    system_.StartTextEntry();
    // The underscore is a cursor drawn in the label only; typedCode_ does not hold it.
    SetText(codeFieldText, typedCode_ + "_");
}

// May be called whether or not an entry is open: the system is told to stop only if it was
// started, while the field is redrawn without its cursor either way.
void GameUI::StopTyping() {
    if (typing_) system_.StopTextEntry();
    typing_ = false;
    SetText(codeFieldText, typedCode_.empty() ? FIELD_HINT : typedCode_);
}

// Typed text reaches the field while the card is open, the window's keyboard needing no tap
// first; Erase takes the last character back and Enter joins.
void GameUI::CheckTyping() {
    if (!IsShown(Panel::Online)) {
        if (typing_) StopTyping();
        return;
    }
    const std::string& typed = input_.Typed();
    // Decided before the typed characters are added, so an Erase on an empty code does not take
    // back a character arriving in the same call.
    const bool erase = input_.GetKeyDown(platform::Key::Erase) && !typedCode_.empty();
    if (typed.empty() && !erase && !input_.GetKeyDown(platform::Key::Enter)) return;
    for (const char c : typed) {
        // The cast to unsigned char is needed because toupper is undefined for negative values,
        // which bytes outside ASCII may have.
        const char capital = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        // Characters past the code's length are dropped, and the check is made on the capital, so
        // lower case is accepted too.
        if (typedCode_.size() < OnlineRef->CodeLength() && OnlineRef->InCode(capital))
            typedCode_.push_back(capital);
    }
    if (erase) typedCode_.pop_back();
    SetText(codeFieldText,
            typedCode_.empty() && !typing_ ? FIELD_HINT : typedCode_ + (typing_ ? "_" : ""));
    // Comes last, so characters that arrive together with Enter are part of the code that is
    // joined.
    if (input_.GetKeyDown(platform::Key::Enter)) OnClickJoin();
}

void GameUI::OnClickJoin() {
    StopTyping();
    // A code of the wrong length is not sent; the characters stay in the field to be completed.
    if (typedCode_.size() != OnlineRef->CodeLength()) {
        SetText(onlineStatusText, "A room's code has " + std::to_string(OnlineRef->CodeLength()) +
                                      " letters and digits");
        return;
    }
    OnlineRef->Join(typedCode_);
    ShowOnline();
}

// A request under way hides an earlier refusal. With neither, the line is left alone, so the
// length message from OnClickJoin is not wiped by the next update.
void GameUI::ShowOnlineCard(const OnlineView& view) {
    if (view.asking)
        SetText(onlineStatusText, view.link == OnlineView::Link::Connecting
                                      ? "Connecting to the server…"
                                      : "Waiting for the server…");
    else if (!view.refusal.empty())
        SetText(onlineStatusText, view.refusal);
}

}  // namespace ludo
