/*
 * Builds the authoring tools in code and connects their controls to them. The constructor makes
 * the board, markers, die, controls and template first, then the three tool components, which are
 * handed references to those objects. From then on a button's tap calls one of the public
 * operations, which steps a setting, starts a recorder sequence on the scheduler or changes the
 * scene, and most of them report on the status line or their own caption. The chosen file and
 * easing are kept as indexes here and copied into the recorder and the harness whenever they
 * change.
 */
#include "app/authoring/AuthoringScene.h"

#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/authoring/GridCell.h"
#include "app/authoring/PositionFileNames.h"
#include "app/scene/GameScene.h"
#include "board/DieObject.h"
#include "board/GameDice.h"
#include "board/SpriteObject.h"
#include "core/DrawLayer.h"
#include "core/GameWords.h"
#include "core/Palette.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Button.h"

namespace ludo {

namespace {

using platform::ObjectRef;
using platform::Vec2;

constexpr float GRID_LABEL_HEIGHT = 0.15f;  // three digits within a cell of 0.36
constexpr float LABEL_HEIGHT = 0.22f;
constexpr float STATUS_HEIGHT = 0.21f;
constexpr auto MARKER_SIZE = static_cast<float>(CELL_PITCH);  // a piece: what stands on the spot
// Larger than the piece itself, whose half width is 0.18 in a cell of 0.36, so a marker is easy to
// hit.
constexpr float MARKER_TAP_RADIUS = 0.34f;
constexpr float MARKER_LABEL_RISE = 0.3f;

// The controls: the harness's row above the board, the grid's below it, the status line just
// over the board, and the recorder's two rows under it.
constexpr float KEY_ROW = 4.25f;
constexpr float GRID_ROW = 3.4f;
constexpr float STATUS_ROW = 2.93f;
constexpr float FILE_ROW = -3.25f;
constexpr float READ_ROW = -4.15f;
// Key buttons stand 0.8 apart and wide ones 1.8, which leaves a gap of 0.1 between neighbours.
// Ease, Save yard and Read route all end at x = 2.65.
constexpr Vec2 KEY_SIZE{0.7f, 0.7f};
constexpr Vec2 WIDE_SIZE{1.7f, 0.7f};
constexpr Vec2 EASE_SIZE{1.9f, 0.7f};
constexpr Vec2 FILE_SIZE{3.6f, 0.7f};
constexpr platform::Vec3 DIE_PLACE{-2.2f, KEY_ROW, 0.0f};

struct Easing {
    platform::Ease ease;
    const char* name;
};
// Every easing of the tween library, in the order the Ease control steps through them.
constexpr std::array<Easing, 5> EASINGS{{{platform::Ease::Linear, "Linear"},
                                         {platform::Ease::OutCirc, "OutCirc"},
                                         {platform::Ease::OutCubic, "OutCubic"},
                                         {platform::Ease::OutQuart, "OutQuart"},
                                         {platform::Ease::Punch, "Punch"}}};
// An index into EASINGS, so it has to follow when that table is reordered.
constexpr std::size_t FIRST_EASE = 4;  // Punch: the die's own pulse

// The bright piece of a seat's colour (seat 1 is red).
std::string SeatPiece(int seat) {
    // Seats count from 1 and the table from 0. Seat 0, which YardFileSeat gives for a file without
    // a yard, must not get here.
    return std::string("pieces/bright_") + COLOR_WORDS.entries[seat - 1].word;
}

ObjectRef AddLabel(platform::Scene& scene, ObjectRef parent, std::string_view text, float height,
                   DrawLayer layer) {
    // SetLabel finds captions by this name, so the two must agree.
    ObjectRef label = scene.Create("Label", parent);
    platform::TextRenderer& renderer = label->text.emplace();
    renderer.text = text;
    renderer.color = ToColor(INK);  // on light pictures
    renderer.fontSize = height;
    renderer.sortingLayer = layer;
    // One above the pictures, which are made with order 0 in the same layer, so the text is drawn
    // over its button or piece.
    renderer.orderInLayer = 1;
    return label;
}

std::vector<Vec2> Rectangle(Vec2 size) {
    // Corners are measured from the object's own centre: a size of 1.7 by 0.7 gives x of 0.85 and
    // y of 0.35 to either side.
    const Vec2 h{size.x / 2.0f, size.y / 2.0f};
    return {{-h.x, -h.y}, {h.x, -h.y}, {h.x, h.y}, {-h.x, h.y}};
}

// One row of the button table. The name becomes the scene object's name, by which SetLabel finds
// the button; the label is only the first caption.
struct Control {
    const char* name;
    Vec2 centre;
    Vec2 size;
    const char* label;
    std::function<void()> onTap;
};

}  // namespace

AuthoringScene::AuthoringScene(const Parts& parts)
    : scene_(parts.scene),
      scheduler_(parts.scheduler),
      input_(parts.input),
      status_(parts.log),
      markers_(parts.scene) {
    board_ = scene_.Create("Board");
    const float side = GameScene::BOARD_SIZE;
    boardPicture_ = CreateSpriteObject(scene_, board_, "Picture",
                                       {"board/board_bright", DrawLayer::Board, 0, {side, side}});
    platform::ClickArea& surface = boardPicture_->clickArea.emplace();
    surface.shape = platform::ClickArea::Shape::Polygon;
    surface.points = Rectangle({side, side});
    markers_.surface = boardPicture_;
    gridParent_ = scene_.Create("Grid", board_);

    // Has to run before the recorder is set up below, which is given the list of markers filled
    // here.
    BuildYardMarkers();

    die_ = BuildDie(scene_, parts.tweens, {}, "Die", DIE_PLACE);
    die_->clickArea->enabled = false;  // a tap would roll a die that belongs to no match

    controls_ = scene_.Create("Controls");
    BuildControls();

    templates_ = scene_.Create("Templates");
    // The holder is switched off, not the template in it, so the template stays out of sight with
    // its own active flag untouched.
    templates_->SetActive(false);
    BuildGridCellTemplate();

    tools_ = scene_.Create("Tools");
    grid_ = &tools_->AddComponent<LudoHelperUtility>(scene_, parts.log);
    grid_->gridCellTemplate = gridCellTemplate_;
    grid_->gridParent = gridParent_;

    // Shares status_ with this class, so the recorder can report on the same line as the controls.
    recorder_ = &tools_->AddComponent<PositionsRecorder>(scene_, parts.positionFiles, status_);
    recorder_->gridCellTemplate = gridCellTemplate_;
    recorder_->pathTransforms = markers_.Markers();

    harness_ = &tools_->AddComponent<TweenPatterns>(parts.tweens, parts.input);
    const GameDice& die = *die_->GetComponent<GameDice>();
    // The harness works on the die's own parts, so its tweens are seen on the real die rather than
    // on a copy.
    harness_->diceImage = die.diceImage;
    harness_->diceFace = die.diceFace;
    harness_->zeroFace = die.zeroFace;
    harness_->superkingIcon = die.superKingIcon;

    easeIndex_ = FIRST_EASE;
    ShowEase();
    // Needs the recorder, the File button and the markers, as it sets the recorder's file name,
    // the caption and, for a yard file, the markers' places.
    ShowFile();
}

// Every root goes, also the markers the recorder placed at top level. The loop walks a copy of the
// list, so destroying a root cannot disturb it.
AuthoringScene::~AuthoringScene() {
    // The components and the buttons' actions point into this object: they go first.
    for (ObjectRef root : std::vector<ObjectRef>(scene_.Roots())) scene_.Destroy(root);
}

void AuthoringScene::Start() { grid_->SetupGrid(); }

void AuthoringScene::Update() {
    harness_->Update();
    markers_.HandleTaps(input_);
}

void AuthoringScene::NextFile() {
    // After the last name comes the first again. The list must not be empty, as the remainder by
    // zero is undefined.
    fileIndex_ = (fileIndex_ + 1) % PositionFileNames().size();
    ShowFile();
}

void AuthoringScene::SaveYard() {
    // Success alone is announced here; when saving returns false, this method leaves the status
    // line as it is.
    if (recorder_->SaveHomePositions())
        status_.Show("Recorded the yard into " + recorder_->fileName);
}

void AuthoringScene::ReadYard() {
    // Shown before the sequence starts, so that whatever the reading itself reports comes after
    // it.
    status_.Show("Showing the yard spots of " + recorder_->fileName);
    scheduler_.Start(recorder_->ReadHomePositions());
}

void AuthoringScene::ReadCells() {
    status_.Show("Showing the cells of " + recorder_->fileName);
    scheduler_.Start(recorder_->ReadMovablePositions());
}

void AuthoringScene::ReadRoute() {
    status_.Show("Showing the route of " + recorder_->fileName);
    scheduler_.Start(recorder_->ReadMovablePositionsIndex());
}

void AuthoringScene::ToggleGrid() {
    // Only the parent is switched, so the cells are kept and need not be laid again. It starts
    // active, which is why the button's first caption is "Grid: on".
    const bool shown = !gridParent_->ActiveSelf();
    gridParent_->SetActive(shown);
    SetLabel("Grid", shown ? "Grid: on" : "Grid: off");
}

void AuthoringScene::ClearMarkers() {
    // Placed markers are told by being roots with a GridCell. The overlay's cells and the template
    // have one too, but sit under a parent and so survive. They are collected first because
    // destroying them inside the loop could change the list being walked.
    std::vector<ObjectRef> placed;
    for (ObjectRef root : scene_.Roots())
        if (root->GetComponent<GridCell>()) placed.push_back(root);
    for (ObjectRef marker : placed) scene_.Destroy(marker);
    status_.Show("Cleared " + std::to_string(placed.size()) + " markers");
}

void AuthoringScene::NextEase() {
    // Starting from Punch at index 4, the first step gives (4 + 1) % 5 = 0, which is Linear.
    easeIndex_ = (easeIndex_ + 1) % EASINGS.size();
    ShowEase();
}

void AuthoringScene::BuildGridCellTemplate() {
    gridCellTemplate_ = scene_.Create("GridCell", templates_);
    ObjectRef label = AddLabel(scene_, gridCellTemplate_, "0", GRID_LABEL_HEIGHT, DrawLayer::Grid);
    // The component is told which label carries the number; the "0" in it is only a placeholder
    // text.
    gridCellTemplate_->AddComponent<GridCell>().gridIndex = label;
}

void AuthoringScene::BuildYardMarkers() {
    yardMarkers_ = scene_.Create("YardMarkers");
    for (std::size_t k = 0; k < static_cast<std::size_t>(rules::YARD_SPOTS); ++k) {
        ObjectRef marker =
            CreateSpriteObject(scene_, yardMarkers_, "Marker" + std::to_string(k),
                               {SeatPiece(1), DrawLayer::Markers, 0, {MARKER_SIZE, MARKER_SIZE}});
        marker->clickArea.emplace().radius = MARKER_TAP_RADIUS;
        // k is captured by value, so each button keeps its own number. Markers are added in the
        // same order, which makes k the marker's place in the list as well.
        marker->AddComponent<platform::Button>().AddListener([this, k] { markers_.Pick(k); });
        ObjectRef label =
            AddLabel(scene_, marker, std::to_string(k), LABEL_HEIGHT, DrawLayer::Markers);
        label->localPosition = {0.0f, MARKER_LABEL_RISE, 0.0f};
        label->text->bold = true;
        markers_.Add(marker);
    }
}

void AuthoringScene::BuildControls() {
    // The key buttons press the key, which the harness reads in the next frame as it would a
    // key of the keyboard.
    const auto press = [this](platform::Key key) { return [this, key] { input_.PressKey(key); }; };
    // Turns a member function into a tap action bound to this scene, so the table can name the
    // operations directly.
    const auto run = [this](void (AuthoringScene::*action)()) {
        return [this, action] { (this->*action)(); };
    };
    // Ease and File have empty captions here; ShowEase and ShowFile fill them at the end of the
    // constructor.
    const Control controls[] = {
        {"P", {-1.3f, KEY_ROW}, KEY_SIZE, "P", press(platform::Key::P)},
        {"S", {-0.5f, KEY_ROW}, KEY_SIZE, "S", press(platform::Key::S)},
        {"T", {0.3f, KEY_ROW}, KEY_SIZE, "T", press(platform::Key::T)},
        {"Ease", {1.7f, KEY_ROW}, EASE_SIZE, "", run(&AuthoringScene::NextEase)},
        {"Grid", {-0.9f, GRID_ROW}, WIDE_SIZE, "Grid: on", run(&AuthoringScene::ToggleGrid)},
        {"Clear", {0.9f, GRID_ROW}, WIDE_SIZE, "Clear", run(&AuthoringScene::ClearMarkers)},
        {"File", {-0.85f, FILE_ROW}, FILE_SIZE, "", run(&AuthoringScene::NextFile)},
        {"SaveYard", {1.8f, FILE_ROW}, WIDE_SIZE, "Save yard", run(&AuthoringScene::SaveYard)},
        {"ReadYard", {-1.8f, READ_ROW}, WIDE_SIZE, "Read yard", run(&AuthoringScene::ReadYard)},
        {"ReadCells", {0.0f, READ_ROW}, WIDE_SIZE, "Read cells", run(&AuthoringScene::ReadCells)},
        {"ReadRoute", {1.8f, READ_ROW}, WIDE_SIZE, "Read route", run(&AuthoringScene::ReadRoute)},
    };
    for (const Control& control : controls) {
        ObjectRef button = CreateSpriteObject(scene_, controls_, control.name,
                                              {"dice/blank", DrawLayer::UI, 0, control.size});
        button->localPosition = {control.centre.x, control.centre.y, 0.0f};
        platform::ClickArea& area = button->clickArea.emplace();
        // The same size serves picture and click area, so the button reacts exactly where it is
        // drawn.
        area.shape = platform::ClickArea::Shape::Polygon;
        area.points = Rectangle(control.size);
        AddLabel(scene_, button, control.label, LABEL_HEIGHT, DrawLayer::UI);
        button->AddComponent<platform::Button>().AddListener(control.onTap);
    }
    ObjectRef status = AddLabel(scene_, controls_, "", STATUS_HEIGHT, DrawLayer::UI);
    // AddLabel calls every text "Label"; the status line is no button's caption and gets a name of
    // its own.
    status->SetName("Status");
    status->localPosition = {0.0f, STATUS_ROW, 0.0f};
    // Set before the constructor hands status_ to the recorder, so the line is in place for its
    // first message.
    status_.label = status;
}

void AuthoringScene::SetLabel(const char* control, std::string_view text) {
    // Looks for a path such as "Ease/Label" under the controls. A name that matches no button
    // changes nothing, so a misspelt one goes unnoticed.
    if (ObjectRef label = controls_->Find(std::string(control) + "/Label"))
        label->text->text = text;
}

void AuthoringScene::ShowFile() {
    const std::string& name = PositionFileNames()[fileIndex_];
    recorder_->fileName = name;
    SetLabel("File", "File: " + name);
    // A seat of 0 means the file holds no yard, and the markers stay where they are. Otherwise
    // they move to that seat's yard and take the piece of its colour.
    if (const int seat = YardFileSeat(name); seat != 0)
        markers_.PlaceOnYard(seat, scene_.LoadSprite(SeatPiece(seat)));
}

void AuthoringScene::ShowEase() {
    // Easing and caption come from the same entry, so the button names the easing the harness was
    // given.
    harness_->tweenType = EASINGS[easeIndex_].ease;
    SetLabel("Ease", std::string("Ease: ") + EASINGS[easeIndex_].name);
}

}  // namespace ludo
