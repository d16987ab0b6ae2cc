/*
 * Builds the pictures, labels and buttons of one banner and one interstitial once, hidden, and
 * afterwards only switches them on and off and relabels them for the network that shows. Two
 * things are kept for each ad: a plain pointer to the ad that hears taps and the close, and the
 * network, which tells whether something is on screen. They are cleared separately, so an ad can
 * go away while its picture stays. Closing an interstitial hides it at once, but the cover over
 * the game is lifted only by the next Update, which therefore has to run every frame.
 */
#include "ads/simulated/TestAdDisplay.h"

#include <array>
#include <string>
#include <utility>

#include "ads/simulated/SimulatedAd.h"
#include "core/DrawLayer.h"
#include "core/Palette.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Button.h"

namespace ludo {

namespace {

constexpr platform::Vec2 CARD_SIZE{4.8f, 3.0f};
constexpr float CLOSE_SIZE = 0.75f;
constexpr float CLOSE_INSET = 0.6f;  // from the top right corner to the close button's centre
// Until the scene fits the display: a 480 : 854 view around a 5.4 wide board.
constexpr platform::Vec2 FIRST_CANVAS_SIZE{5.4f, 5.4f * 854.0f / 480.0f};

platform::ObjectRef Picture(platform::Scene& scene, platform::ObjectRef parent, std::string name,
                            const char* path, platform::Vec2 size) {
    const platform::ObjectRef object = scene.Create(std::move(name), parent);
    object->sprite = platform::SpriteRenderer{
        .sprite = scene.LoadSprite(path), .sortingLayer = DrawLayer::Ads, .size = size};
    return object;
}

platform::ObjectRef Label(platform::Scene& scene, platform::ObjectRef parent, std::string name,
                          std::string text, float height, platform::Vec2 at,
                          platform::TextRenderer::Align align, bool bold) {
    const platform::ObjectRef object = scene.Create(std::move(name), parent);
    object->localPosition = {at.x, at.y, 0.0f};
    object->text = platform::TextRenderer{.text = std::move(text),
                                          .color = ToColor(INK),
                                          .fontSize = height,
                                          .align = align,
                                          .bold = bold,
                                          .sortingLayer = DrawLayer::Ads};
    return object;
}

// A click area over the whole of the object's picture.
void CoverPicture(platform::SceneObject& object) {
    // The sprite must be set already, as its size gives the corners: the 4.8 by 0.75 banner gets a
    // rectangle from (-2.4, -0.375) to (2.4, 0.375).
    const platform::Vec2 half{object.sprite->size.x / 2.0f, object.sprite->size.y / 2.0f};
    object.clickArea = platform::ClickArea{
        .shape = platform::ClickArea::Shape::Polygon,
        .points = {{-half.x, -half.y}, {half.x, -half.y}, {half.x, half.y}, {-half.x, half.y}}};
}

constexpr AdNetwork NETWORKS[] = {AdNetwork::AdMob, AdNetwork::AudienceNetwork};

// The network's enum value is its place in the label arrays, which have two places, so the values
// have to be 0 and 1.
std::size_t Index(AdNetwork network) { return static_cast<std::size_t>(network); }

// Each name is its own label, so every text there is to draw is known from the start.
std::array<platform::ObjectRef, 2> NetworkNames(platform::Scene& scene, platform::ObjectRef parent,
                                                float height, platform::Vec2 at) {
    std::array<platform::ObjectRef, 2> names;
    for (const AdNetwork network : NETWORKS) {
        const std::string name(AdNetworkName(network));
        names[Index(network)] = Label(scene, parent, name, name, height, at,
                                      platform::TextRenderer::Align::Centre, false);
        // Both names start hidden; ShowName later turns on the one that applies.
        names[Index(network)]->SetActive(false);
    }
    return names;
}

void ShowName(const std::array<platform::ObjectRef, 2>& names, AdNetwork shown) {
    // Both labels are set each time, so the name left from the previous ad goes off as the new one
    // comes on.
    for (const AdNetwork network : NETWORKS) names[Index(network)]->SetActive(network == shown);
}

template <class Action>
void OnTap(platform::SceneObject& object, Action action) {
    object.AddComponent<platform::Button>().AddListener(std::move(action));
}

}  // namespace

TestAdDisplay::TestAdDisplay(platform::Scene& scene, platform::ObjectRef parent) : scene_(scene) {
    using Align = platform::TextRenderer::Align;
    root_ = scene.Create("Ads", parent);

    banner_ = Picture(scene, root_, "Banner", "ui/row_bright", {BANNER_WIDTH, BANNER_HEIGHT});
    CoverPicture(*banner_);
    // The ad is looked up when the tap comes, not when the button is built, so one button serves
    // whichever ad is showing. After Forget the pointer is null and the tap does nothing.
    OnTap(*banner_, [this] {
        if (bannerAd_) bannerAd_->Tap();
    });
    // The tag at the left end, the network's name in the room to its right.
    Label(scene, banner_, "Tag", "Test ad", 0.26f, {0.2f - BANNER_WIDTH / 2.0f, 0.0f}, Align::Left,
          true);
    bannerNames_ = NetworkNames(scene, banner_, 0.26f, {0.5f, 0.0f});
    banner_->SetActive(false);

    interstitial_ = scene.Create("Interstitial", root_);
    // The backdrop gets its click area from Fit, and no button: a tap beside the card has no
    // action of its own.
    backdrop_ = Picture(scene, interstitial_, "Backdrop", "ui/dim", FIRST_CANVAS_SIZE);
    const platform::ObjectRef card =
        Picture(scene, interstitial_, "Card", "ui/panel_bright", CARD_SIZE);
    CoverPicture(*card);
    OnTap(*card, [this] {
        if (interstitialAd_) interstitialAd_->Tap();
    });
    Label(scene, card, "Tag", "Test ad", 0.45f, {0.0f, 0.7f}, Align::Centre, true);
    interstitialNames_ = NetworkNames(scene, card, 0.32f, {0.0f, 0.0f});
    Label(scene, card, "Kind", "Interstitial", 0.24f, {0.0f, -0.7f}, Align::Centre, false);
    closeButton_ =
        Picture(scene, interstitial_, "Close", "ui/button_round_bright", {CLOSE_SIZE, CLOSE_SIZE});
    // Half the picture's width, so the tap circle of radius 0.375 matches the round button.
    closeButton_->clickArea.emplace().radius = CLOSE_SIZE / 2.0f;
    OnTap(*closeButton_, [this] { CloseInterstitial(); });
    // A child of the button, so it moves along when Fit places the button.
    Picture(scene, closeButton_, "Icon", "ui/icon_close_bright", {0.45f, 0.45f});
    interstitial_->SetActive(false);

    // Comes last because it places the banner, the backdrop and the close button, which must all
    // exist.
    Fit(FIRST_CANVAS_SIZE);
}

// The button actions hold a pointer to this display, so the tree must not outlive it.
TestAdDisplay::~TestAdDisplay() { scene_.Destroy(root_); }

void TestAdDisplay::Fit(platform::Vec2 canvasSize) {
    // The canvas is centred on the origin. With a height of 9.6075 the banner's centre is at
    // -4.42875, which puts its lower edge at -4.80375, the bottom of the view.
    banner_->localPosition = {0.0f, (BANNER_HEIGHT - canvasSize.y) / 2.0f, 0.0f};
    backdrop_->sprite->size = canvasSize;
    // The click area is computed from the sprite's size, so it is rebuilt after each resize;
    // otherwise it would keep the old shape.
    CoverPicture(*backdrop_);
    closeButton_->localPosition = {canvasSize.x / 2.0f - CLOSE_INSET,
                                   canvasSize.y / 2.0f - CLOSE_INSET, 0.0f};
}

void TestAdDisplay::Update(const platform::Input& input) {
    // Runs before the back key is read. In the other order, a close by that key would lift the
    // cover in the same frame.
    if (std::exchange(uncoverPending_, false)) SetCovered(false);
    if (interstitialNetwork_ && input.GetKeyDown(platform::Key::Back)) CloseInterstitial();
}

bool TestAdDisplay::CloseInterstitial() {
    // Asks for the network, not the ad, so an interstitial whose ad was forgotten can still be
    // closed.
    if (!interstitialNetwork_) return false;
    interstitial_->SetActive(false);
    interstitialNetwork_.reset();
    // Set before the ad hears of the close: if its closed event shows another interstitial,
    // ShowInterstitial clears the flag again and the cover stays.
    uncoverPending_ = true;
    // Last: the closed event may replace the ad.
    if (SimulatedAd* ad = std::exchange(interstitialAd_, nullptr)) ad->Close();
    return true;
}

void TestAdDisplay::ShowBanner(SimulatedAd& ad, AdNetwork network) {
    // Not owned: the ad has to be forgotten before it is destroyed, or a later tap would reach a
    // dead object.
    bannerAd_ = &ad;
    bannerNetwork_ = network;
    ShowName(bannerNames_, network);
    banner_->SetActive(true);
}

void TestAdDisplay::HideBanner(const SimulatedAd& ad) {
    // A late hide from a banner already replaced must not remove its successor. A forgotten banner
    // matches no ad either, so it stays until another is shown.
    if (bannerAd_ != &ad) return;
    bannerAd_ = nullptr;
    bannerNetwork_.reset();
    banner_->SetActive(false);
}

void TestAdDisplay::ShowInterstitial(SimulatedAd& ad, AdNetwork network) {
    interstitialAd_ = &ad;
    interstitialNetwork_ = network;
    ShowName(interstitialNames_, network);
    interstitial_->SetActive(true);
    // Cancels the uncovering left by a close just before. As covered_ is then still true,
    // SetCovered reports nothing and the game stays paused between the two ads.
    uncoverPending_ = false;
    SetCovered(true);
}

void TestAdDisplay::Forget(const SimulatedAd& ad) {
    // Only the pointers are cleared; the networks stay set, as the pictures are still on screen.
    if (bannerAd_ == &ad) bannerAd_ = nullptr;
    if (interstitialAd_ == &ad) interstitialAd_ = nullptr;
}

void TestAdDisplay::SetCovered(bool covered) {
    if (covered_ == covered) return;
    // Stored before the callback, so a listener that asks Covered() gets the new state.
    covered_ = covered;
    if (coverChanged) coverChanged(covered);
}

}  // namespace ludo
