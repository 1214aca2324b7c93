/*
 * Checks the object pool and the helper functions for objects, clips, labels and vectors, mostly
 * against scenes built from inline text. The pool tests share a fixture whose template is offset
 * and turned and whose parent stands away from the origin, so a position tells which of the two
 * was applied. Where destruction is deferred, a frame runs before its effect is checked.
 */
#include "engine/core/Device.h"
#include "engine/input/Input.h"
#include "framework/ObjectPool.h"
#include "framework/util/Clips.h"
#include "framework/util/Geometry.h"
#include "framework/util/Interface.h"
#include "framework/util/Objects.h"
#include "support/Sandbox.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// Compares by distance, below 0.001, because rotations leave rounding errors.
auto Near(float x, float y, float z) {
    return testing::ResultOf([=](Vec3 v) { return Distance(v, Vec3(x, y, z)); }, testing::Lt(1e-3f));
}

struct Pool : testing::Test {
    Pool() {
        box.content.Write("Agent/Customer.yaml", "{position: [1, 0, 0], rotation: [0, 90, 0]}");
        pool.Init();
        ward.SetPosition({10, 0, 0});
    }

    Sandbox box;
    ObjectPool& pool = ObjectPool::Instance();
    SceneObject& ward = SceneObject::Create("Ward");
};

TEST_F(Pool, AnInstanceIsReusedOnceUnderAnyPathWithItsName) {
    SceneObject* first = pool.Get("Agent", "Customer", &ward);
    EXPECT_EQ(first->Path(), "Ward/Customer(Clone)");
    EXPECT_THAT(first->Position(), Near(11, 0, 0));

    pool.Recycle(*first);
    // A second recycling must not store the instance twice, or the two calls to Get below could
    // hand out the same object.
    pool.Recycle(*first);
    EXPECT_FALSE(first->IsActive());
    EXPECT_EQ(first->Path(), "Pool/Customer(Clone)");

    EXPECT_EQ(pool.Get("Customer"), first);
    EXPECT_TRUE(first->IsActive());
    // Without a parent the instance keeps the world position of its last use, 10 + 1 = 11.
    EXPECT_THAT(first->Position(), Near(11, 0, 0));

    SceneObject* second = pool.Get("Customer", &ward, true);
    EXPECT_NE(second, first);
    // The true leaves out the template's offset and turn, so the new instance sits at ward's own
    // place and faces forward.
    EXPECT_THAT(second->Position(), Near(10, 0, 0));
    EXPECT_THAT(second->Forward(), Near(0, 0, 1));
}

TEST_F(Pool, AnIdleInstanceThatWasDestroyedIsNotHandedOut) {
    // The false leaves the idle instance below ward, so destroying ward destroys it too and Get
    // has to make another.
    pool.Recycle(*pool.Get("Agent/Customer", &ward), false);
    ward.Destroy();
    box.Frame();
    EXPECT_EQ(pool.Get("Agent/Customer")->Path(), "Pool/Customer(Clone)");
}

TEST_F(Pool, ARegisteredTemplateNeedsNoFileAndAMissingOneIsReportedOnce) {
    pool.RegTemplate(nullptr);
    pool.RegTemplate(Resources::Load<Template>("Agent/Customer"));
    EXPECT_NE(pool.Get("Elsewhere/Customer"), nullptr);
    EXPECT_EQ(pool.Get("Agent/Ghost"), nullptr);
    EXPECT_EQ(pool.Get("Agent/Ghost"), nullptr);
    EXPECT_THAT(box.log.TakeErrors(), ElementsAre(HasSubstr("Agent/Ghost")));
}

TEST_F(Pool, AnEffectReturnsAfterItsDelayEveryTime) {
    // The second round finds one child again, so the effect was reused; each time 0.4 seconds is
    // short of the 0.5 second delay and 0.6 is past it.
    for (int round = 0; round < 2; ++round) {
        DelayClearModel::PlayEffect("Agent/Customer", {0, 3, 0}, 0.5f);
        ASSERT_EQ(pool.PoolTrans()->ChildCount(), 1);
        const SceneObject& effect = pool.PoolTrans()->Child(0);
        EXPECT_THAT(effect.Position(), Near(0, 3, 0));
        box.Wait(0.4s);
        EXPECT_TRUE(effect.IsActive());
        box.Wait(0.2s);
        EXPECT_FALSE(effect.IsActive());
    }
}

TEST(Objects, TemplatesArePlacedAtTheOriginOrAsTheySay) {
    Sandbox box;
    box.content.Write("Chair.yaml", "{position: [1, 2, 3], rotation: [0, 90, 0]}");
    SceneObject& ward = box.Build("position: [10, 0, 0]");
    // AddGameObj puts the chair at the world origin, whatever ward and the template say; AddUIObj
    // adds the two up, 10 + 1 = 11.
    EXPECT_THAT(Util::AddGameObj(&ward, "Chair").Position(), Near(0, 0, 0));
    SceneObject& chair = Util::AddUIObj(&ward, "Chair");
    EXPECT_THAT(chair.Position(), Near(11, 2, 3));
    EXPECT_THAT([&] { Util::AddUIObj(&ward, "Sofa"); },
                testing::ThrowsMessage<std::invalid_argument>("filePath Sofa not existed!"));

    Util::SetPosY(chair, 7);
    Util::SetRotX(chair, 30);
    EXPECT_THAT(chair.LocalPosition(), Near(1, 7, 3));
    EXPECT_NEAR(chair.LocalEuler().x, 30, 1e-3);
    EXPECT_NEAR(chair.LocalEuler().y, 90, 1e-3);
}

TEST(Objects, TheTreeIsSearchedLayeredAndCleared) {
    Sandbox box;
    SceneObject& ward = box.Build(R"(
name: Ward
children:
  - {name: Bay, children: [{name: Bed, children: [{name: Pillow}]}]}
  - {name: Bed}
)");
    SceneObject& pillow = *Util::FindRecurse(ward, "Pillow");
    // Bay comes first and holds a Bed of its own, yet the Bed nearer to the root is the one found.
    EXPECT_EQ(Util::FindRecurse(ward, "Bed")->Path(), "Ward/Bed");
    EXPECT_EQ(Util::FindRecurse(ward, "Sofa"), nullptr);
    EXPECT_EQ(Util::ChildIndex(ward, *ward.Find("Bed")), 1);
    EXPECT_EQ(Util::ChildIndex(ward, pillow), -1);
    Util::SetLayerRecursively(ward, 5);
    EXPECT_EQ(pillow.Layer(), 5);

    // With true the children are gone at once; without it they still count until the frame has
    // run.
    Util::ClearChildren(*ward.Find("Bay"), true);
    EXPECT_EQ(ward.Find("Bay")->ChildCount(), 0);
    Util::ClearChildren(ward);
    EXPECT_EQ(ward.ChildCount(), 2);
    box.Frame();
    EXPECT_EQ(ward.ChildCount(), 0);
}

TEST(Clips, SeekingShowsAFrameAndHoldsIt) {
    Sandbox box;
    SceneObject& door = box.Build(R"(
ClipPlayer:
  always: true
  clips:
    open: {length: 2, loop: true, tracks: {.: {x: [0, 4], linear: true}}}
    lift: {length: 4, tracks: {.: {y: [0, 4], linear: true}}}
)");
    const Handle<ClipPlayer> player = door.Get<ClipPlayer>();
    Util::SetAnimSpeed(player, 3);
    box.Wait(0.5s);
    // At speed 3, half a second is 1.5 seconds of the clip, so x is 3. Playing on would wrap to x
    // 0.5, so seeking even a missing clip stops the motion.
    Util::SeekPos(player, "missing", 0);
    box.Wait(0.25s);
    EXPECT_THAT(door.Position(), Near(3, 0, 0));

    // A position of -1 shows the end of the clip, x 4.
    Util::SeekPos(player, -1);
    box.Wait(0.25s);
    EXPECT_THAT(door.Position(), Near(4, 0, 0));
    Util::SeekProgress(player, 0.25f);
    EXPECT_THAT(door.Position(), Near(1, 0, 0));
    Util::SeekProgress(player, "lift", 0.5f);
    EXPECT_NEAR(door.Position().y, 2, 1e-3);
    EXPECT_NO_THROW(Util::SeekProgress(nullptr, 1));

    // Only the default clip was sped up.
    player->Play("lift");
    box.Wait(1s);
    EXPECT_NEAR(door.Position().y, 1, 1e-3);
}

TEST(Widgets, SettersFormatTextsAndLeaveMissingLabelsAlone) {
    Sandbox box;
    const Handle<Label> label = box.Build("Label: {text: old, color: FFFFFF00}").Get<Label>();
    Util::SetText(label, "{0}/{1}", 2, 5);
    EXPECT_EQ(label->Text(), "2/5");
    Util::SetText(label, 1 / 3.0f);
    EXPECT_EQ(label->Text(), "0.3333333");
    Util::SetText(label, 2030y / 1 / 5);
    EXPECT_EQ(label->Text(), "2030-1-5");
    // The given alpha of 1 is ignored; the label keeps its own 0.
    Util::SetRGB(*label, {1, 0, 0, 1});
    EXPECT_EQ(label->GetColor(), (Color{1, 0, 0, 0}));

    label->Object().DestroyNow();
    EXPECT_NO_THROW(Util::SetText(label, "gone"));
}

TEST(Objects, ALogLineNamesTheClassOfItsSourceAsItReallyIs) {
    Sandbox box;
    const Handle<Label> label = box.Build("Label: {}").Get<Label>();
    // The references have base types, so the logged name must come from the object itself and not
    // from the declared type.
    const Component& component = *label;
    const Graphic& graphic = *label;
    Util::Log(component, "shown");
    Util::LogWarning(graphic, "faded");
    EXPECT_EQ(box.log.Count("[engine::Label] shown"), 1);
    EXPECT_EQ(box.log.Count("[engine::Label] faded"), 1);
}

TEST(Widgets, OnlyTargetsOnInterfaceLayersShieldTheWorld) {
    Sandbox box;
    const SceneObject& stage = box.Build(R"(
layer: 5
children:
  - {name: Eye, Camera: {layers: all}}
  - name: Screen
    Canvas: {camera: Eye}
    children: [{name: Panel, LayoutRect: {size: 100}, Image: {target: true}}]
)");
    // Sets the layer and moves the pointer, then runs a frame so that the input is handled before
    // the query.
    const auto shielded = [&](Vec2 pointer, int layer) {
        stage.Find("Screen/Panel")->SetLayer(layer);
        Input::Current().QueueMove(pointer);
        box.Frame();
        return Util::IsPointerOverUIObject();
    };
    const Vec2 middle = Vec2(Device::Current().screen) / 2.0f;
    EXPECT_TRUE(shielded(middle, 5));
    EXPECT_TRUE(shielded(middle, 3));
    EXPECT_FALSE(shielded(middle, 0));
    EXPECT_FALSE(shielded({1, 1}, 5));
}

TEST(Geometry, CurvesAndTurns) {
    const Vec3 start(0), end(4, 0, 0);
    EXPECT_THAT(Util::PointsCenter(start, end, kUp, 0.5f), Near(2, 2, 0));
    EXPECT_THAT(Util::GetBezierByG(start, end, 0.5f), Near(2, 1, 0));
    EXPECT_THAT(Util::GetBezierByG(start, end, 3), Near(4, 0, 0));
    EXPECT_THAT(Util::GetBezierByG(end, end, 0.5f), Near(4, 0, 0));
    EXPECT_THAT(Util::PointsMiddle(start, end, kUp, 90, 0.5f), Near(0, 2, 0));
    // true turns in the xz plane and false in the xy plane. The offset along the axis is dropped:
    // {2, 0, 5} around {1, 0, 2} has offset {1, 0, 3}, which becomes {0, 1, 0}.
    EXPECT_THAT(Util::GetRotPos({1, 5, 0}, start, 90, true), Near(0, 0, 1));
    EXPECT_THAT(Util::GetRotPos({2, 0, 5}, {1, 0, 2}, 90, false), Near(1, 1, 2));
    EXPECT_THAT(Util::NearestPointToLine(start, end, {1, 3, 0}), Near(1, 0, 0));
    EXPECT_THAT(Util::NearestPointToLine(start, end, {9, 3, 0}), Near(4, 0, 0));
    EXPECT_THAT(Util::NearestPointToLine(end, end, {9, 3, 0}), Near(4, 0, 0));
}

TEST(Geometry, AnOrientationKeepsTheAxisItIsToldTo) {
    Sandbox box;
    SceneObject& object = SceneObject::Create("Lamp");
    // With true the forward direction is exact and up gives way: {4, 3, 0} has length 5, so
    // forward is {0.8, 0.6, 0}. With false up is kept and forward is flattened.
    Util::UpLookRotation(object, {0, 9, 0}, {4, 3, 0}, true);
    EXPECT_THAT(object.Forward(), Near(0.8f, 0.6f, 0));
    EXPECT_THAT(object.Up(), Near(-0.6f, 0.8f, 0));
    Util::UpLookRotation(object, {0, 9, 0}, {4, 3, 0}, false);
    EXPECT_THAT(object.Forward(), Near(1, 0, 0));
    // Opposite directions define no orientation, so the object keeps the one it had.
    Util::UpLookRotationByDir(object, kUp, -kUp, true);
    EXPECT_THAT(object.Forward(), Near(1, 0, 0));
}

TEST(Geometry, RotationsFollowTheirRates) {
    Sandbox box;
    const Quat tilted = FromEuler({20, 30, 40});
    EXPECT_THAT(Util::DerivToAngVel(tilted, Util::AngVelToDeriv(tilted, {1, 2, 3})), Near(1, 2, 3));

    Quat spun = kNoRotation;
    // 100 steps of 0.01 seconds at a quarter turn a second add up to 90 degrees, from z to x.
    for (int step = 0; step < 100; ++step) spun = Util::IntegrateRotation(spun, kUp * (kPi / 2), 0.01f);
    EXPECT_THAT(spun * kForward, Near(1, 0, 0));

    Quat turned = kNoRotation, rate(0, 0, 0, 0);
    for (int frame = 0; frame < 120; ++frame) {
        box.Frame();
        // 270 degrees is the same heading as -90, so the short way never passes through positive
        // x.
        turned = Util::SmoothDamp(turned, AngleAxis(270, kUp), rate, 0.2f);
        ASSERT_LE((turned * kForward).x, 0) << "it took the long way round";
    }
    EXPECT_THAT(turned * kForward, Near(-1, 0, 0));
}

}  // namespace
