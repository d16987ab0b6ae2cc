/*
 * Lets a click on a yard's square stand for a click on a piece waiting in it. BuildYardTaps makes
 * the four squares and gives each its half width and a pointer to the shared setup, which must
 * outlive them; OnClick then searches the current player's pieces and passes the click to the
 * first that fits.
 */
#include "board/YardTap.h"

#include <cmath>
#include <string>

#include "board/GamePiece.h"
#include "platform/scene/SceneObject.h"

namespace ludo {

void YardTap::OnClick() {
    if (GameBoardSetupRef == nullptr) return;
    const platform::Vec3 centre = Owner()->localPosition;
    for (const std::array<Piece*, 4>& player : GameBoardSetupRef->CurrentPlayerPieces())
        for (Piece* piece : player) {
            auto* shown = dynamic_cast<GamePiece*>(piece);
            if (shown == nullptr || !piece->IsOnHome()) continue;
            // A piece whose own click area is off cannot be chosen through the yard either.
            if (!shown->pieceCollider->clickArea->enabled) continue;
            const platform::Vec2 home = shown->HomePosition();
            // The edges count as inside: with centre x 3 and halfSize 2, home x from 1 to 5
            // passes.
            if (std::abs(home.x - centre.x) > halfSize || std::abs(home.y - centre.y) > halfSize)
                continue;
            shown->HandleClick();
            return;
        }
}

// The copy keeps pointing to the same setup; the map is not used.
std::unique_ptr<platform::Component> YardTap::Clone(const platform::RefMap&) const {
    return std::make_unique<YardTap>(*this);
}

void BuildYardTaps(platform::Scene& scene, platform::ObjectRef boardSetup,
                   const std::array<platform::Vec2, 4>& yardCentres, float size,
                   GameBoardSetup& setup) {
    const float half = size / 2.0f;
    for (std::size_t k = 0; k < yardCentres.size(); ++k) {
        platform::ObjectRef yard = scene.Create("YardTap" + std::to_string(k + 1), boardSetup);
        yard->localPosition = {yardCentres[k].x, yardCentres[k].y, 0.0f};
        platform::ClickArea& area = yard->clickArea.emplace();
        area.shape = platform::ClickArea::Shape::Polygon;
        area.points = {{-half, -half}, {half, -half}, {half, half}, {-half, half}};
        YardTap& tap = yard->AddComponent<YardTap>();
        tap.GameBoardSetupRef = &setup;
        tap.halfSize = half;
    }
}

}  // namespace ludo
