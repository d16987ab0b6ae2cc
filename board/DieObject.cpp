/*
 * Builds one die as a small tree of scene objects: a clickable root with a picture, an icon, a
 * glow and a name under it. BuildDie makes the children first, then adds a GameDice to the root
 * and hands it those objects and the face sprites, so that the component can work them. The root
 * is returned.
 */
#include "board/DieObject.h"

#include <string>

#include "board/GameDice.h"
#include "board/SpriteObject.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/TextRenderer.h"

namespace ludo {

namespace {
constexpr float DIE_SIZE = 0.8f;
constexpr float ICON_SIZE = 0.85f;  // at its resting scale, pips a little bolder than a face's
constexpr float GLOW_SIZE = 1.2f;
constexpr float NAME_HEIGHT = 0.3f;
// Half the die is 0.4, so the name starts 0.16 clear of its edge.
constexpr float NAME_BESIDE = 0.56f;  // from the die's middle to the near end of its name
constexpr float ICON_RESTING_SCALE = 0.6f;
constexpr float CLICK_HALF = 0.45f;  // a little beyond the picture, easier to hit
}  // namespace

platform::ObjectRef BuildDie(platform::Scene& scene, platform::TweenSystem& tweens,
                             platform::ObjectRef parent, std::string name, platform::Vec3 at) {
    platform::ObjectRef root = scene.Create(std::move(name), parent);
    root->localPosition = at;
    // The click square sits on the root and reaches 0.45 each way, 0.05 beyond the picture's edge.
    platform::ClickArea& area = root->clickArea.emplace();
    area.shape = platform::ClickArea::Shape::Polygon;
    area.points = {{-CLICK_HALF, -CLICK_HALF},
                   {CLICK_HALF, -CLICK_HALF},
                   {CLICK_HALF, CLICK_HALF},
                   {-CLICK_HALF, CLICK_HALF}};

    const platform::Vec2 size{DIE_SIZE, DIE_SIZE};
    platform::ObjectRef image =
        CreateSpriteObject(scene, root, "Image", {"dice/blank", DrawLayer::Dice, 0, size});
    platform::ObjectRef icon =
        CreateSpriteObject(scene, root, "Icon", {"dice/icon", DrawLayer::Dice, 1, {ICON_SIZE, ICON_SIZE}});
    icon->localScale = {ICON_RESTING_SCALE, ICON_RESTING_SCALE};
    // At 1.2 against the picture's 0.8, the glow shows 0.2 past each edge.
    platform::ObjectRef glow = CreateSpriteObject(scene, root, "Glow",
                                                  {"dice/glow", DrawLayer::Dice, -1, {GLOW_SIZE, GLOW_SIZE}});
    glow->SetActive(false);
    platform::ObjectRef label = scene.Create("Name", root);
    // A die left of its parent's middle has its name on the right, starting at 0.56; one at or
    // right of the middle has it on the left, ending at -0.56. The alignment follows, so a longer
    // name grows away from the die.
    const bool leftOfMiddle = at.x < 0.0f;
    label->localPosition = {leftOfMiddle ? NAME_BESIDE : -NAME_BESIDE, 0.0f, 0.0f};
    platform::TextRenderer& text = label->text.emplace();
    text.fontSize = NAME_HEIGHT;
    text.bold = true;
    text.align = leftOfMiddle ? platform::TextRenderer::Align::Left
                              : platform::TextRenderer::Align::Right;
    text.sortingLayer = DrawLayer::Dice;
    label->SetActive(false);

    GameDice& die = root->AddComponent<GameDice>(tweens);
    die.diceImage = image;
    die.superKingIcon = icon;
    // Faces 1 to 6 go to indexes 0 to 5.
    for (int face = 1; face <= 6; ++face)
        die.diceFace[face - 1] = scene.LoadSprite("dice/face" + std::to_string(face));
    // Shares the blank sprite the picture already shows.
    die.zeroFace = image->sprite->sprite;
    die.diceCollider = root;
    die.turnGlow = glow;
    die.turnName = label;
    return root;
}

}  // namespace ludo
