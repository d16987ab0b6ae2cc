// The rank badges on the board, one per seat: shown as players finish, hidden by the next Play.

#include <string>

#include "board/SpriteObject.h"
#include "platform/scene/SceneObject.h"
#include "ui/GameUI.h"
#include "ui/GenericWinElement.h"
#include "ui/screens/Screens.h"

namespace ludo {

namespace {
constexpr platform::Vec2 BADGE{1.5f, 1.5f};
constexpr platform::Vec2 RANK_PICTURE{1.1f, 1.1f};
}  // namespace

void BuildWinBadges(platform::Scene& scene, platform::ObjectRef boardSetup,
                    const std::array<platform::Vec2, 4>& yardCentres, GameUI& ui) {
    for (int r = 0; r < 4; ++r)
        ui.winRankSprites[r] = scene.LoadSprite("ui/rank_" + std::to_string(r + 1));
    for (int k = 0; k < 4; ++k) {
        platform::ObjectRef badge = scene.Create("WinBadge" + std::to_string(k + 1), boardSetup);
        badge->localPosition = {yardCentres[k].x, yardCentres[k].y, 0.0f};
        auto& element = badge->AddComponent<GenericWinElement>();
        element.winRankBackgroundRenderer = CreateSpriteObject(
            scene, badge, "Background", {"ui/badge_background", DrawLayer::Badges, 0, BADGE});
        element.winRankRenderer = CreateSpriteObject(
            scene, badge, "Rank", {"ui/rank_1", DrawLayer::Badges, 1, RANK_PICTURE});
        badge->SetActive(false);
        ui.winElements[k] = badge;
    }
}

void GameUI::EnableWinElementOf(int winIndex, int winRank) {
    // Player k sits at seat k + 1, but the second of two players at seat 3.
    const bool secondOfTwo = winIndex == 1 && selectedPlayerCount == PlayerCount::Two;
    const platform::ObjectRef badge = winElements[secondOfTwo ? 2 : winIndex];
    SetShown(badge, true);
    const int colorIndex = GameBoardSetupRef->pieceColorSpritesIndex[winIndex];
    if (!secondOfTwo) log_.Write("calculatedIndex == " + std::to_string(colorIndex));
    badge->GetComponent<GenericWinElement>()->SetColorAndSprite((*currentColors)[colorIndex],
                                                                winRankSprites[winRank]);
    // The person finishing may leave only bots to play.
    OfferFinish();
}

void GameUI::DisableAllWinElements() {
    for (const platform::ObjectRef badge : winElements) SetShown(badge, false);
}

}  // namespace ludo
