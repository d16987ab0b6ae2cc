/*
 * These tests build small scenes and check the object tree, the world transforms, destruction,
 * copying, click areas and hit testing. Objects are reached through ObjectRef handles, which read
 * as empty once their object is destroyed. A Probe component carries handles and writes its clicks
 * and its end into a list of strings, so a test can tell what happened and in what order. The copy
 * and hit tests extend one fixture, which holds that list and the scene.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/scene/ClickArea.h"
#include "platform/scene/Luminance.h"
#include "platform/scene/Component.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"

namespace {

using platform::ClickArea;
using platform::Component;
using platform::ObjectRef;
using platform::RefMap;
using platform::Scene;
using platform::Vec2;
using platform::Vec3;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// The draw layers of these scenes, back to front.
enum class Layer : std::uint8_t { Board, PlayerNormal, Moving };

// Holds references the way game components do, and records clicks and its own end.
struct Probe : Component {
    ObjectRef inside;   // meant to point into the same template
    ObjectRef outside;  // meant to stay as it is in a copy
    // The list belongs to the test and must outlive the probe, because the destructor writes to it
    // too. With null nothing is recorded.
    std::vector<std::string>* events = nullptr;
    std::string label;
    bool failClone = false;

    // The copy constructor takes over every field, the events pointer included; then both handles
    // go through the map, which gives the copied object for one inside the template and the same
    // handle for one outside. The added tick in the label shows that this method made the copy.
    std::unique_ptr<Component> Clone(const RefMap& map) const override {
        if (failClone) throw std::runtime_error("cannot clone " + label);
        auto copy = std::make_unique<Probe>(*this);
        copy->inside = map.Map(inside);
        copy->outside = map.Map(outside);
        copy->label = label + "'";
        return copy;
    }
    void OnClick() override {
        if (events) events->push_back("click " + label);
    }
    ~Probe() override {
        // Asking for the owner during destruction records whether the object could still be
        // reached at that moment.
        if (events) events->push_back(label + (Owner() ? " ends, owner alive" : " ends, owner gone"));
    }
};

// Leaves the other settings at their defaults: the area is enabled and does not ask for the
// nearest centre.
ClickArea Circle(float radius, Vec2 offset = {}) {
    ClickArea area;
    area.shape = ClickArea::Shape::Circle;
    area.radius = radius;
    area.offset = offset;
    return area;
}

ClickArea Polygon(std::vector<Vec2> points) {
    ClickArea area;
    area.shape = ClickArea::Shape::Polygon;
    area.points = std::move(points);
    return area;
}

// Rotated positions go through rounded sines and cosines, so an exact comparison would be too
// strict.
void ExpectNear(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
}

class SceneTest : public ::testing::Test {
protected:
    // Declared before the scene and so destroyed after it: probes that end with the scene still
    // find the list.
    std::vector<std::string> events;
    Scene scene;
};

// ---- Hierarchy ----

TEST_F(SceneTest, FindFollowsASlashPathOfNamesThroughInactiveChildren) {
    const ObjectRef toggle = scene.Create("Toggle");
    const ObjectRef background = scene.Create("Background", toggle);
    const ObjectRef ring = scene.Create("Checkmark", background);
    scene.Create("Checkmark", background);  // a later namesake is not the one found
    background->SetActive(false);

    EXPECT_EQ(toggle->Find("Background/Checkmark"), ring);
    EXPECT_EQ(toggle->Find("Background"), background);
    EXPECT_FALSE(toggle->Find("Checkmark")) << "only direct children at each step";
    EXPECT_FALSE(toggle->Find("Background/Missing"));
    // The trailing slash leaves an empty last name, which matches no child.
    EXPECT_FALSE(toggle->Find("Background/"));
    EXPECT_FALSE(toggle->Find(""));
    EXPECT_FALSE(ring->ActiveInHierarchy()) << "a parent is inactive";
    EXPECT_TRUE(ring->ActiveSelf());
}

TEST_F(SceneTest, ReparentingKeepsLocalValuesAndMovesBetweenChildLists) {
    const ObjectRef board = scene.Create("Board");
    board->localPosition = {5.0f, 5.0f, 0.0f};
    board->localScale = {2.0f, 2.0f};
    const ObjectRef piece = scene.Create("Piece");
    piece->localPosition = {1.0f, 2.0f, 0.0f};

    // The local position stays, so the object moves in the world: x is 5 + 2 * 1 = 7 and y is 5 +
    // 2 * 2 = 9.
    piece->SetParent(board);
    EXPECT_EQ(piece->localPosition, (Vec3{1.0f, 2.0f, 0.0f}));
    ExpectNear(piece->WorldPosition(), {7.0f, 9.0f});
    EXPECT_THAT(board->Children(), ElementsAre(piece));
    EXPECT_THAT(scene.Roots(), ElementsAre(board));

    // An empty handle makes the object a root again, placed after the roots already there.
    piece->SetParent({});
    EXPECT_TRUE(board->Children().empty());
    EXPECT_THAT(scene.Roots(), ElementsAre(board, piece));
}

TEST_F(SceneTest, ReparentingThatWouldMakeALoopOrUseADeadParentIsRefused) {
    const ObjectRef root = scene.Create("Root");
    const ObjectRef child = scene.Create("Child", root);
    const ObjectRef gone = scene.Create("Gone");
    scene.Destroy(gone);
    Scene other;
    const ObjectRef stranger = other.Create("Stranger");

    // Gives the text of the refusal, or "accepted" if the call went through. Another type of
    // exception is not caught and fails the test.
    const auto message = [](auto&& call) {
        try {
            call();
        } catch (const std::invalid_argument& e) {
            return std::string(e.what());
        }
        return std::string("accepted");
    };
    EXPECT_THAT(message([&] { root->SetParent(child); }), HasSubstr("'Child' is the object itself or one of its descendants"));
    EXPECT_THAT(message([&] { root->SetParent(root); }), HasSubstr("SetParent of 'Root'"));
    EXPECT_THAT(message([&] { child->SetParent(gone); }), HasSubstr("destroyed"));
    EXPECT_THAT(message([&] { child->SetParent(stranger); }), HasSubstr("another scene"));
    EXPECT_THAT(message([&] { scene.Create("Late", gone); }), HasSubstr("Create of 'Late': the parent was destroyed"));
    // Checked after five refusals, so a call that detached the child before it threw would show
    // here.
    EXPECT_EQ(child->Parent(), root) << "a refused call changes nothing";
    EXPECT_THAT(scene.Roots(), ElementsAre(root));
}

TEST_F(SceneTest, WorldTransformComposesTranslationRotationAndScaleAndInvertsExactly) {
    const ObjectRef parent = scene.Create("Parent");
    parent->localPosition = {10.0f, 0.0f, 0.0f};
    parent->localRotation = 90.0f;
    parent->localScale = {2.0f, 3.0f};
    const ObjectRef child = scene.Create("Child", parent);
    child->localPosition = {1.0f, 1.0f, 0.0f};
    child->localRotation = 30.0f;
    child->localScale = {0.5f, 0.5f};

    // (1, 1) scaled to (2, 3), turned a quarter to (-3, 2), then moved by (10, 0).
    ExpectNear(child->WorldPosition(), {7.0f, 2.0f});
    // Rotations add up, 90 + 30 = 120, and scales multiply per axis: 2 * 0.5 = 1 and 3 * 0.5 =
    // 1.5.
    EXPECT_FLOAT_EQ(child->WorldRotation(), 120.0f);
    EXPECT_EQ(child->WorldScale(), (Vec2{1.0f, 1.5f}));
    // The child's own world position maps back to its origin, and to (1, 1) in the parent, where
    // it was placed.
    ExpectNear(child->WorldToLocal({7.0f, 2.0f}), {0.0f, 0.0f});
    ExpectNear(parent->WorldToLocal({7.0f, 2.0f}), {1.0f, 1.0f});
    ExpectNear(parent->LocalToWorld({1.0f, 1.0f}), {7.0f, 2.0f});
    ExpectNear(child->LocalToWorld(child->WorldToLocal({-4.0f, 5.0f})), {-4.0f, 5.0f});
    // A zero scale cannot be inverted. The mapped point has to miss even a circle of radius 100,
    // so that an object with no width takes no clicks.
    child->localScale = {0.0f, 1.0f};
    EXPECT_FALSE(Circle(100.0f).Contains(child->WorldToLocal({7.0f, 2.0f}))) << "scaled to nothing";
}

// ---- Destroy ----

TEST_F(SceneTest, DestroyTakesTheSubtreeAndEveryReferenceReadsEmptyEvenWhenTheSlotIsReused) {
    const ObjectRef root = scene.Create("Root");
    const ObjectRef child = scene.Create("Child", root);
    const ObjectRef grandchild = scene.Create("Grandchild", child);
    const ObjectRef keep = scene.Create("Keep", root);
    Probe& probe = grandchild->AddComponent<Probe>();
    probe.events = &events;
    probe.label = "grandchild";
    ASSERT_EQ(scene.ObjectCount(), 4u);

    scene.Destroy(child);
    EXPECT_FALSE(child);
    EXPECT_FALSE(grandchild);
    EXPECT_EQ(grandchild.Get(), nullptr);
    EXPECT_EQ(scene.Get(child), nullptr);
    // The handle to the owner is already empty when the component's destructor runs, so a
    // component must not count on its owner there.
    EXPECT_THAT(events, ElementsAre("grandchild ends, owner gone"));
    EXPECT_THAT(root->Children(), ElementsAre(keep));
    EXPECT_EQ(scene.ObjectCount(), 2u);

    // New objects take the freed slots; the old references stay empty.
    const ObjectRef fresh1 = scene.Create("Fresh1");
    const ObjectRef fresh2 = scene.Create("Fresh2");
    EXPECT_TRUE(fresh1 && fresh2);
    EXPECT_FALSE(child);
    EXPECT_FALSE(grandchild);
    // At least one new object must sit in the child's old slot; otherwise the two checks above
    // would say nothing about reuse.
    EXPECT_TRUE(fresh1.Index() == child.Index() || fresh2.Index() == child.Index());

    scene.Destroy(child);  // already gone: nothing happens
    scene.Destroy({});
    // Two objects were left and two were added; destroying a dead or an empty handle takes none
    // away.
    EXPECT_EQ(scene.ObjectCount(), 4u);
}

TEST(SceneLifetime, TheScenesEndDestroysEveryObjectAndItsComponents) {
    // Lives outside the block so that the probes can still write to it while the scene ends.
    std::vector<std::string> events;
    {
        Scene scene;
        const ObjectRef root = scene.Create("Root");
        Probe& a = scene.Create("A", root)->AddComponent<Probe>();
        a.events = &events;
        a.label = "a";
        Probe& b = scene.Create("B")->AddComponent<Probe>();
        b.events = &events;
        b.label = "b";
    }
    // The order in which the objects end is left open.
    EXPECT_THAT(events, ::testing::UnorderedElementsAre("a ends, owner gone", "b ends, owner gone"));
}

// ---- Copy ----

class CopyTest : public SceneTest {
protected:
    // A small template: Root { Body (sprite, click area) { Mark } }, and a probe on Root that
    // points at Mark (inside) and at an object beside the template (outside).
    void SetUp() override {
        // Made before the template, so it comes first among the roots; the failed copy test relies
        // on that order.
        beside = scene.Create("Beside");
        original = scene.Create("Piece");
        original->localPosition = {1.0f, 2.0f, 3.0f};
        original->localScale = {0.5f, 0.75f};
        original->localRotation = 45.0f;
        const ObjectRef body = scene.Create("Body", original);
        platform::SpriteRenderer& renderer = body->sprite.emplace();
        renderer.sprite = scene.LoadSprite("pieces/red");
        renderer.sortingLayer = Layer::Moving;
        renderer.orderInLayer = 3;
        body->clickArea = Circle(0.3f, {0.1f, 0.0f});
        // Areas start enabled and objects start active, so turning both off here reveals a copy
        // that falls back to defaults.
        body->clickArea->enabled = false;
        const ObjectRef mark = scene.Create("Mark", body);
        mark->SetActive(false);
        Probe& probe = original->AddComponent<Probe>();
        probe.inside = mark;
        probe.outside = beside;
        probe.label = "probe";
    }

    ObjectRef beside;
    ObjectRef original;
};

TEST_F(CopyTest, CopyIsDeepAndItsInternalReferencesPointIntoTheCopy) {
    const ObjectRef parent = scene.Create("Board");
    // The copy hangs under the new parent but keeps the template's local position, scale and
    // rotation.
    const ObjectRef copy = scene.Copy(original, parent);

    ASSERT_TRUE(copy);
    EXPECT_NE(copy, original);
    EXPECT_EQ(copy->Parent(), parent);
    EXPECT_THAT(parent->Children(), ElementsAre(copy));
    EXPECT_EQ(copy->Name(), "Piece");
    EXPECT_EQ(copy->localPosition, (Vec3{1.0f, 2.0f, 3.0f}));
    EXPECT_EQ(copy->localScale, (Vec2{0.5f, 0.75f}));
    EXPECT_EQ(copy->localRotation, 45.0f);

    const ObjectRef body = copy->Find("Body");
    // Find also goes through inactive objects, so the switched-off Mark is found.
    const ObjectRef mark = copy->Find("Body/Mark");
    ASSERT_TRUE(body && mark);
    EXPECT_NE(body, original->Find("Body"));
    // The sprite is shared, not duplicated: loading the same path again gives the same pointer.
    EXPECT_EQ(body->sprite->sprite, scene.LoadSprite("pieces/red"));
    EXPECT_EQ(body->sprite->sortingLayer, Layer::Moving);
    EXPECT_EQ(body->sprite->orderInLayer, 3);
    EXPECT_EQ(body->clickArea->radius, 0.3f);
    EXPECT_FALSE(body->clickArea->enabled);
    EXPECT_FALSE(mark->ActiveSelf());

    const Probe* probe = copy->GetComponent<Probe>();
    // An ASSERT, since the lines below use the pointer and must not run with null.
    ASSERT_NE(probe, nullptr);
    EXPECT_NE(probe, original->GetComponent<Probe>());
    EXPECT_EQ(probe->Owner(), copy);
    EXPECT_EQ(probe->inside, mark) << "a reference into the template points into the copy";
    EXPECT_EQ(probe->outside, beside) << "a reference outside it stays";
    EXPECT_EQ(probe->label, "probe'");

    // The copy is independent of its original.
    mark->SetActive(true);
    // With the template gone, a handle that still pointed into it would read as empty below.
    scene.Destroy(original);
    EXPECT_TRUE(mark->ActiveSelf());
    EXPECT_TRUE(probe->inside);
}

TEST_F(CopyTest, FailedCloneLeavesNoHalfBuiltCopy) {
    // The failing probe sits on the deepest object, two levels below the template's root.
    original->Find("Body/Mark")->AddComponent<Probe>().failClone = true;
    const std::size_t before = scene.ObjectCount();
    EXPECT_THROW(scene.Copy(original), std::runtime_error);
    // The count catches leftover objects anywhere in the scene, and the list of roots catches a
    // stray top object.
    EXPECT_EQ(scene.ObjectCount(), before);
    EXPECT_THAT(scene.Roots(), ElementsAre(beside, original));
}

TEST_F(CopyTest, CopyOfADestroyedTemplateIsRefusedByName) {
    scene.Destroy(original);
    try {
        scene.Copy(original);
        // Reached only if Copy did not throw. EXPECT_THROW alone would not check the message.
        ADD_FAILURE() << "accepted";
    } catch (const std::invalid_argument& e) {
        EXPECT_THAT(e.what(), HasSubstr("Copy: the original was destroyed"));
    }
}

// ---- Click areas and hit testing ----

// WCAG's relative luminance, and the grey that shows it: a grey is its own grey.
TEST(LuminanceTest, WeighsTheChannelsAsTheEyeDoesAndGreysKeepTheirLightness) {
    EXPECT_DOUBLE_EQ(platform::RelativeLuminance(0, 0, 0), 0.0);
    EXPECT_DOUBLE_EQ(platform::RelativeLuminance(255, 255, 255), 1.0);
    EXPECT_NEAR(platform::RelativeLuminance(255, 0, 0), 0.2126, 1e-9);
    EXPECT_NEAR(platform::RelativeLuminance(0, 255, 0), 0.7152, 1e-9);
    // Steps of 15 take in both ends, as 255 is 17 * 15. The trip to luminance and back has to give
    // the very same grey.
    for (int grey = 0; grey < 256; grey += 15) {
        const auto g = static_cast<std::uint8_t>(grey);
        EXPECT_EQ(platform::GreyOf(platform::RelativeLuminance(g, g, g)), g);
    }
    // Blue's weight is what red and green leave, 1 - 0.2126 - 0.7152 = 0.0722. Encoded as a grey
    // that is about 75.96 of 255, so the result must be rounded, not cut off.
    EXPECT_EQ(platform::GreyOf(platform::RelativeLuminance(0, 0, 255)), 76) << "blue is dark";
}

TEST(ClickAreaTest, CirclesAndPolygonsOfEitherWindingContainWhatTheyCover) {
    const ClickArea circle = Circle(0.5f, {1.0f, 0.0f});
    EXPECT_TRUE(circle.Contains({1.4f, 0.0f}));
    // Exactly 0.5 below the centre: a point on the edge counts as inside.
    EXPECT_TRUE(circle.Contains({1.0f, -0.5f}));
    EXPECT_FALSE(circle.Contains({0.4f, 0.0f}));
    // Both offsets, 0.4 and 0.4, are below the radius, but the distance is about 0.57, so a mere
    // box test would fail here.
    EXPECT_FALSE(circle.Contains({1.4f, 0.4f}));

    // An L shape: the notch at the top right is outside.
    std::vector<Vec2> l{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
    for (const bool reversed : {false, true}) {
        SCOPED_TRACE(reversed ? "clockwise" : "counter-clockwise");
        // Reversing the points turns the winding around while the covered area stays the same.
        const ClickArea area = Polygon(reversed ? std::vector<Vec2>(l.rbegin(), l.rend()) : l);
        EXPECT_TRUE(area.Contains({0.5f, 0.5f}));
        EXPECT_TRUE(area.Contains({1.5f, 0.5f}));
        EXPECT_TRUE(area.Contains({0.5f, 1.5f}));
        EXPECT_FALSE(area.Contains({1.5f, 1.5f}));
        EXPECT_FALSE(area.Contains({-0.1f, 0.5f}));
        EXPECT_FALSE(area.Contains({2.5f, 0.5f}));
    }
    // Two points form no polygon, even for a point that lies right on the line between them.
    EXPECT_FALSE(Polygon({{0, 0}, {1, 1}}).Contains({0.5f, 0.5f})) << "no area";
}

class HitTest : public SceneTest {
protected:
    // Makes an object with a circle of radius 1 around its own origin and a probe labelled with
    // its name. Without a layer it gets no sprite, and the order is ignored. Targets left at the
    // origin overlap completely, so rank alone decides between them.
    ObjectRef Target(const std::string& name, std::optional<Layer> layer, int order,
                     ObjectRef parent = {}) {
        const ObjectRef object = scene.Create(name, parent);
        object->clickArea = Circle(1.0f);
        if (layer) {
            platform::SpriteRenderer& renderer = object->sprite.emplace();
            renderer.sortingLayer = *layer;
            renderer.orderInLayer = order;
        }
        Probe& probe = object->AddComponent<Probe>();
        probe.events = &events;
        probe.label = name;
        return object;
    }
};

TEST_F(HitTest, TopmostIsTheHighestLayerThenOrderInLayerThenTheLaterDrawn) {
    const ObjectRef noSprite = Target("noSprite", std::nullopt, 0);
    EXPECT_EQ(scene.HitTest({0, 0}), noSprite);
    // The order of -50 shows that having a sprite at all counts before the order does.
    const ObjectRef back = Target("back", Layer::Board, -50);
    EXPECT_EQ(scene.HitTest({0, 0}), back) << "the back layer at any order beats no sprite";
    const ObjectRef board = Target("board", Layer::Board, 0);
    EXPECT_EQ(scene.HitTest({0, 0}), board);
    const ObjectRef moving = Target("moving", Layer::Moving, 0);
    const ObjectRef lowMoving = Target("lowMoving", Layer::Moving, -1);  // later, but lower order
    EXPECT_EQ(scene.HitTest({0, 0}), moving);
    const ObjectRef twin = Target("twin", Layer::Moving, 0);
    EXPECT_EQ(scene.HitTest({0, 0}), twin) << "same layer and order: the later drawn";
    (void)lowMoving;

    // From here the winners are taken away one by one: a disabled area and then an inactive object
    // give way to the next in rank.
    twin->clickArea->enabled = false;
    EXPECT_EQ(scene.HitTest({0, 0}), moving);
    moving->SetActive(false);
    EXPECT_EQ(scene.HitTest({0, 0}), lowMoving);
    // The point lies outside all the circles, so the result is an empty handle.
    EXPECT_FALSE(scene.HitTest({5, 5}));
}

TEST_F(HitTest, TiesGoToWhatDrawsLaterNotToWhatWasMadeLater) {
    // The two panels are roots, drawn in the order they were made. Their children are then made
    // the other way round, which separates draw order from age.
    const ObjectRef front = scene.Create("FrontPanel");
    const ObjectRef back = scene.Create("BackPanel");
    const ObjectRef late = Target("late", Layer::Board, 0, back);
    const ObjectRef early = Target("early", Layer::Board, 0, front);
    EXPECT_EQ(scene.HitTest({0, 0}), late) << "made first, but its panel draws after";
    // Hiding the panel also takes its child out of the test, which leaves the one in front.
    back->SetActive(false);
    EXPECT_EQ(scene.HitTest({0, 0}), early);

    // It has no sprite, so the text's layer alone lifts it above the Board sprites.
    const ObjectRef label = Target("label", std::nullopt, 0);
    label->text.emplace().sortingLayer = Layer::Moving;
    EXPECT_EQ(scene.HitTest({0, 0}), label) << "a text draws on its own layer";
}

TEST_F(HitTest, OverlappingAreasThatAskForItGoToTheNearestCentre) {
    // Centres at x = 0 and x = 1.2 with radius 1 overlap between 0.2 and 1.0, and the points
    // tested before "stacked" is added lie in that strip.
    const ObjectRef left = Target("left", std::nullopt, 0);
    const ObjectRef right = Target("right", std::nullopt, 0);
    right->localPosition = {1.2f, 0.0f, 0.0f};
    EXPECT_EQ(scene.HitTest({0.5f, 0.0f}), right) << "by draw order while they do not ask";
    left->clickArea->nearestCentreWins = true;
    right->clickArea->nearestCentreWins = true;
    // The point is 0.5 from the left centre and 0.7 from the right one, so the earlier drawn
    // object now wins.
    EXPECT_EQ(scene.HitTest({0.5f, 0.0f}), left);
    // The distances are about 0.76 to the left and 0.58 to the right.
    EXPECT_EQ(scene.HitTest({0.7f, 0.3f}), right);
    EXPECT_EQ(scene.HitTest({0.6f, 0.0f}), right) << "halfway: the later drawn";
    const ObjectRef stacked = Target("stacked", std::nullopt, 0);
    stacked->clickArea->nearestCentreWins = true;
    // Both centres are 0.1 away, and the right circle does not reach this point, so draw order
    // settles it.
    EXPECT_EQ(scene.HitTest({0.0f, 0.1f}), stacked) << "on one centre: the one on top";
    const ObjectRef above = Target("above", Layer::Board, 0);
    above->localPosition = {1.2f, 0.0f, 0.0f};
    above->clickArea->nearestCentreWins = true;
    // It is 0.9 from its centre against 0.3 for the others, so distance is compared only between
    // areas of equal rank.
    EXPECT_EQ(scene.HitTest({0.3f, 0.0f}), above) << "a higher rank wins, however far";
}

TEST_F(HitTest, OnlyObjectsActiveInTheHierarchyAnswer) {
    const ObjectRef panel = scene.Create("Panel");
    const ObjectRef button = Target("button", Layer::Board, 0, panel);
    panel->SetActive(false);
    // The button itself is still active; its inactive parent is enough to silence it.
    EXPECT_FALSE(scene.HitTest({0, 0}));
    panel->SetActive(true);
    EXPECT_EQ(scene.HitTest({0, 0}), button);
}

TEST_F(HitTest, PointIsTestedInTheObjectsOwnScaledAndRotatedSpace) {
    const ObjectRef board = scene.Create("Board");
    board->localPosition = {10.0f, 0.0f, 0.0f};
    board->localScale = {2.0f, 2.0f};
    const ObjectRef bar = scene.Create("Bar", board);
    bar->localRotation = 90.0f;
    // In its own space the bar is 2 wide and 0.2 high. The quarter turn and the parent's scale of
    // 2 make it span x from 9.8 to 10.2 and y from -2 to 2 in the world.
    bar->clickArea = Polygon({{-1.0f, -0.1f}, {1.0f, -0.1f}, {1.0f, 0.1f}, {-1.0f, 0.1f}});

    EXPECT_EQ(scene.HitTest({10.0f, 1.8f}), bar) << "the bar stands upright, two units long";
    // This point would be a hit if the rotation were ignored, and the next one lies just past the
    // end at y = 2.
    EXPECT_FALSE(scene.HitTest({11.8f, 0.0f}));
    EXPECT_FALSE(scene.HitTest({10.0f, 2.2f}));
}

TEST_F(HitTest, ClickReachesEveryComponentOfTheObjectHit) {
    const ObjectRef below = Target("below", Layer::Board, 0);
    const ObjectRef top = Target("top", Layer::Moving, 0);
    // A second component of the same type on one object; both are told of the click, in the order
    // they were added.
    Probe& second = top->AddComponent<Probe>();
    second.events = &events;
    second.label = "top again";
    (void)below;

    EXPECT_EQ(scene.Click({0.5f, 0.0f}), top);
    // The object below also covers the point, but its probe hears nothing: a click does not pass
    // through.
    EXPECT_THAT(events, ElementsAre("click top", "click top again"));
    events.clear();
    EXPECT_FALSE(scene.Click({3.0f, 0.0f}));
    EXPECT_TRUE(events.empty());
}

TEST_F(SceneTest, TheSamePathGivesTheSameSprite) {
    const platform::Sprite* red = scene.LoadSprite("pieces/red");
    // Equal pointers mean the sprite is kept per path, so comparing pointers is enough to compare
    // pictures by path.
    EXPECT_EQ(scene.LoadSprite("pieces/red"), red);
    EXPECT_NE(scene.LoadSprite("pieces/blue"), red);
    EXPECT_EQ(red->path, "pieces/red");
}

}  // namespace
