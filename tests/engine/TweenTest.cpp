/*
 * Steps tweens through frames of known length and compares the moved, scaled, turned or faded
 * object with values worked out from the easing curve. The fixture gives each test a new sandbox
 * and an object to animate; Tween calls return a handle through which a test sets the ease, loops
 * and completion or ends the tween early. Nothing moves until the sandbox runs a frame, so the
 * order of setup, frame and check matters throughout.
 */
#include "engine/tween/Tween.h"
#include "engine/ui/AlphaGroup.h"
#include "support/Sandbox.h"
#include "support/Vectors.h"

using namespace engine;

namespace {

struct Tweens : testing::Test {
    // Declared before object so that the sandbox exists when the object is created.
    Sandbox sandbox;
    SceneObject& object = SceneObject::Create("Object");
};

TEST_F(Tweens, EaseOutByDefaultAndCompleteOnceOnTheGoal) {
    int completions = 0;
    Tween tween = Tween::Move(object, {0.3f, 8, 0}, 0.5f);
    // Adds one only if the tween has already stopped running when its completion is called.
    tween.OnComplete(&object, [&] { completions += !tween.Running(); });
    sandbox.Frame(0.25);
    // Halfway through, the default ease has covered 1 - 0.5 * 0.5 = 0.75 of the way, and 8 * 0.75
    // = 6.
    EXPECT_FLOAT_EQ(object.Position().y, 6);
    EXPECT_EQ(completions, 0);
    sandbox.Wait(1s);
    EXPECT_EQ(object.Position(), Vec3(0.3f, 8, 0));
    EXPECT_EQ(completions, 1);
}

TEST_F(Tweens, FollowTheirEaseAndLoops) {
    const struct {
        Ease ease;
        int rounds;
        LoopMode mode;
        // Frames of 0.25 in rounds of one second. Five quarters with Restart are a quarter into
        // round two, 16 * 0.25 = 4; nine with Incremental keep adding up, 16 * 2.25 = 36.
        int quarters;
        float value;
    } cases[] = {
        {Ease::InOutQuad, 1, LoopMode::Restart, 1, 2},
        {Ease::InOutQuad, 1, LoopMode::Restart, 3, 14},
        {Ease::Linear, 2, LoopMode::Restart, 5, 4},
        {Ease::Linear, Tween::kForever, LoopMode::Incremental, 9, 36},
    };
    for (const auto& c : cases) {
        float value = -1;
        Tween::Value(object, 0, 16, 1, [&](float v) { value = v; }).SetEase(c.ease).SetLoops(c.rounds, c.mode);
        for (int i = 0; i < c.quarters; ++i) sandbox.Frame(0.25);
        EXPECT_NEAR(value, c.value, 1e-3) << "case " << &c - cases;
        // Ends the endless tween too, before the value its setter refers to goes out of scope.
        Tween::KillAll(object);
    }
}

TEST_F(Tweens, ReadTheirStartAtTheFirstStepAndMayIgnoreTheTimeScale) {
    Time::SetScale(0);
    Tween::MoveLocal(object, {9, 0, 0}, 0.25f);
    Tween::Scale(object, Vec3(5), 0.5f).SetEase(Ease::Linear).SetUnscaled();
    // Set after the tween was made: starting from 3, halfway to 5 is 4, whereas a start read at
    // creation would not see the 3. The move obeys the time scale of 0 and stays put.
    object.SetLocalScale(Vec3(3));
    sandbox.Frame(0.25);
    EXPECT_EQ(object.LocalScale(), Vec3(4));
    EXPECT_EQ(object.LocalPosition(), Vec3(0));
}

TEST_F(Tweens, EndWithoutCompletingWhenKilledOrOrphaned) {
    SceneObject& doomed = SceneObject::Create("Doomed");
    const auto fail = [] { ADD_FAILURE() << "completed"; };
    const Tween killed = Tween::Move(object, {4, 0, 0}, 0.5f).OnComplete(&object, fail);
    const Tween orphan = Tween::Move(doomed, {4, 0, 0}, 0.5f).OnComplete(&object, fail);
    // Here only the owner of the completion is destroyed, so the scaling still reaches 2 but the
    // callback is dropped.
    Tween::Scale(object, Vec3(2), 0.5f).OnComplete(&doomed, fail);
    Tween suicide;
    // Has no duration and kills itself from its own setter, in the very step that would have
    // completed it.
    suicide = Tween::Value(object, 0, 1, 0, [&](float) { suicide.Kill(); }).OnComplete(&object, fail);
    sandbox.Frame(0.25);
    killed.Kill();
    doomed.DestroyNow();
    EXPECT_FALSE(orphan.Running());
    sandbox.Wait(1s);
    // The killed move stays where the first frame left it, at 4 * 0.75 = 3.
    EXPECT_EQ(object.Position(), Vec3(3, 0, 0));
    EXPECT_EQ(object.LocalScale(), Vec3(2));
}

TEST_F(Tweens, SurviveCompletionsThatStartMoreOrFail) {
    Tween::Scale(object, Vec3(2), 0).OnComplete(&object, [] { throw std::runtime_error("broken"); });
    Tween::Move(object, {1, 0, 0}, 0).OnComplete(&object, [&] {
        // Tweens started inside a completion take their first step in the next frame, so x is 1
        // after this frame and 2 after the following one.
        for (int i = 0; i < 50; ++i) Tween::Move(object, {2, 0, 0}, 0);
    });
    sandbox.Frame();
    EXPECT_EQ(object.Position().x, 1);
    sandbox.Frame();
    EXPECT_EQ(object.Position().x, 2);
    EXPECT_THAT(sandbox.log.TakeErrors(), testing::ElementsAre(testing::HasSubstr("broken")));
}

TEST_F(Tweens, RotateThroughWholeTurns) {
    object.SetLocalEuler({0, 0, 30});
    // Half of 1140 added to 30 is 600, which reads as 240; the full turn ends at 1170, which reads
    // as 90.
    Tween::RotateBy(object, {0, 0, 1140}, 0.5f).SetEase(Ease::Linear);
    sandbox.Frame(0.25);
    EXPECT_NEAR(object.LocalEuler().z, 240, 0.01);
    sandbox.Wait(1s);
    EXPECT_NEAR(object.LocalEuler().z, 90, 0.01);
}

TEST_F(Tweens, TravelAPathByDistance) {
    Tween::Path(object, {{1, 1, 0}, {4, 2, 0}, {7, 1, 0}, {8, 0, 0}}, 1).SetEase(Ease::Linear);
    sandbox.Frame(0.25);
    // Equal time for each stretch would put the object on the first point, (1, 1), after a
    // quarter; by distance it is already past it, as the first stretch is short.
    EXPECT_THAT(object.Position(), IsNear({1.73f, 1.37f, 0}, 0.1f));
    sandbox.Frame(0.25);
    EXPECT_THAT(object.Position(), IsNear({4, 2, 0}));
    sandbox.Wait(1s);
    EXPECT_EQ(object.Position(), Vec3(8, 0, 0));
}

TEST_F(Tweens, FadeAGroup) {
    SceneObject& panel = sandbox.Build("{LayoutRect: {size: 10}, AlphaGroup: {alpha: 0}}");
    Tween::Fade(panel.Require<AlphaGroup>(), 1, 0.5f);
    sandbox.Frame(0.25);
    EXPECT_FLOAT_EQ(panel.Require<AlphaGroup>().Alpha(), 0.75f);
}

}  // namespace
