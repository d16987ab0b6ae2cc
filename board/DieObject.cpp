/*
 * Assembles one die as a small object tree: a root that takes the clicks and two sprite children
 * for the face and the crown. The GameDice component goes on the root and is then handed the
 * children, the sprites and the colours it works with.
 */
#include "board/DieObject.h"

#include <string>

#include "board/GameDice.h"
#include "board/SpriteObject.h"

namespace ludo {

namespace {
constexpr float DIE_SIZE = 0.8f;
// Must equal the resting scale in GameDice.cpp, to which the icon returns when its pulse is
// cancelled.
constexpr float ICON_RESTING_SCALE = 0.6f;
constexpr float CLICK_HALF = 0.45f;  // a little beyond the picture, easier to hit
constexpr std::string_view DICE_LAYER = "Dice";
constexpr platform::Color NORMAL_COLOR{1.0f, 1.0f, 1.0f, 1.0f};
constexpr platform::Color HIDDEN_COLOR{1.0f, 1.0f, 1.0f, 0.35f};
}  // namespace

platform::ObjectRef BuildDie(platform::Scene& scene, platform::TweenSystem& tweens,
                             platform::ObjectRef parent, std::string name, platform::Vec3 at) {
    platform::ObjectRef root = scene.Create(std::move(name), parent);
    root->localPosition = at;
    platform::ClickArea& area = root->clickArea.emplace();
    area.shape = platform::ClickArea::Shape::Polygon;
    // The corners reach 0.45 from the centre, while the picture reaches 0.8 / 2 = 0.4.
    area.points = {{-CLICK_HALF, -CLICK_HALF},
                   {CLICK_HALF, -CLICK_HALF},
                   {CLICK_HALF, CLICK_HALF},
                   {-CLICK_HALF, CLICK_HALF}};

    const platform::Vec2 size{DIE_SIZE, DIE_SIZE};
    platform::ObjectRef image =
        CreateSpriteObject(scene, root, "Image", {"dice/blank", DICE_LAYER, 0, size});
    platform::ObjectRef icon =
        CreateSpriteObject(scene, root, "Icon", {"dice/icon", DICE_LAYER, 1, size});
    icon->localScale = {ICON_RESTING_SCALE, ICON_RESTING_SCALE};

    GameDice& die = root->AddComponent<GameDice>(tweens);
    die.diceImage = image;
    die.superKingIcon = icon;
    // Face n is stored at index n - 1, which is how PlayRollDiceTween looks it up.
    for (int face = 1; face <= 6; ++face)
        die.diceFace[face - 1] = scene.LoadSprite("dice/face" + std::to_string(face));
    die.zeroFace = image->sprite->sprite;
    die.diceCollider = root;
    die.normalColor = NORMAL_COLOR;
    die.hiddenColor = HIDDEN_COLOR;
    return root;
}

}  // namespace ludo
