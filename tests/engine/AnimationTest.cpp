/*
 * Checks clips, the two components that play them, and the particle and trail effects, by exact
 * positions after known times. Scenes are built from short templates in a Sandbox, whose Frame and
 * Wait move the clock, and faults in a template are read back from its log. Posing is usually put
 * off until a picture is presented, so a test that reads a pose draws first, unless it calls
 * Sample or checks an object that is posed in each frame. The effects are painted into a list of
 * quads, whose centres stand for particles and trail marks.
 */
#include "engine/anim/Animator.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/anim/ParticleEmitter.h"
#include "engine/anim/Trail.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "support/Sandbox.h"
#include "support/Vectors.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// Presents a picture with nothing painted in it, which is enough to make players and animators
// apply poses they have put off.
void Draw() {
    Runtime::Current().Present([] {});
}

// Keys are added to the leaf's own position of (10, 0, 0), and a plain list is spread evenly over
// the clip's 2 seconds. For [0, 32] at 0.5 s a quarter has passed: eased, 3 * 0.25² - 2 * 0.25³ =
// 0.15625, times 32 is 5, while linear gives 8. In [0, 8, 16] the curve runs through the middle
// key at a slope of 8, so halfway it is at 3 and not 4. In [0, 8, 8] it must not swing above 8.
// Before the first key and after the end the nearest value holds.
TEST(Clips, KeysAreReadInEveryFormAndPlayedSmoothly) {
    const struct {
        const char* track;
        float time;
        Vec3 position;
    } cases[] = {
        {"{position: [1, 2, 3]}", 1, {11, 2, 3}},
        {"{position: {1: 0, 2: [0, 4, 8]}}", 1.5f, {10, 2, 4}},
        {"{y: {1: 3, 2: 5}}", 0.5f, {10, 3, 0}},
        {"{y: [0, 32]}", 0.5f, {10, 5, 0}},
        {"{y: [0, 32], linear: true}", 0.5f, {10, 8, 0}},
        {"{y: [0, 8, 16]}", 0.5f, {10, 3, 0}},
        {"{y: [0, 8, 8]}", 1.25f, {10, 8, 0}},
        {"{y: [0, 8]}", 9, {10, 8, 0}},
    };
    Sandbox sandbox;
    for (const auto& c : cases) {
        // Doubled braces are single ones after formatting, and only the innermost {} takes the
        // track. The track says Leaf although the object lies below Frame, so a name is also found
        // deeper down.
        SceneObject& root = sandbox.Build(fmt::format(R"(
            ClipPlayer: {{clips: {{move: {{length: 2, tracks: {{Leaf: {}}}}}}}}}
            children: [{{name: Frame, children: [{{name: Leaf, position: [10, 0, 0]}}]}}])",
                                                      c.track));
        root.Require<ClipPlayer>().SetTime(c.time);
        // Sample poses at once, without waiting for a picture.
        root.Require<ClipPlayer>().Sample();
        EXPECT_THAT(root.Find("Frame/Leaf")->LocalPosition(), IsNear(c.position)) << c.track;
    }
}

TEST(Clips, FaultsNameTheirPlace) {
    Sandbox sandbox;
    const auto build = [&](std::string tracks) {
        sandbox.Build("ClipPlayer:\n  clips: {a: {length: 1, tracks: " + tracks + "}}");
    };
    // A property that cannot be read, as a misspelt one, costs only itself; so does a number that cannot be read, or a
    // key at no time of the clip.
    const std::pair<std::string, std::string> passedOver[] = {
        {"{.: {tilt: 1}}", "a clip cannot key tilt; it is passed over"},
        {"{.: {x: []}}", "expected at least one key; x is passed over"},
        {"{.: [x]}", "expected a map of names and values; the track of . is passed over"},
        {"{.: {x: {1: 1, 0: 2}}}", "keys must be in order of time; this one is passed over"},
        {"{.: {x: {0: 1, 3: 1}}}", "a key's time is 3, but it must be 0 to 1; the key is passed over"},
        {"{.: {x: [0, abc]}}", "x is abc, but it must be a number; the default is used"},
        {"{.: {position: [1, 2]}}",
         "position holds 2 values, but it must hold 3 numbers, or one for all; the default is used"},
    };
    for (const auto& [tracks, fault] : passedOver) {
        build(tracks);
        EXPECT_THAT(sandbox.log.TakeErrors(), ElementsAre("Test.yaml:2: " + fault)) << tracks;
    }
    // A length that cannot be read falls back to its default, and the track is kept without a
    // further fault.
    sandbox.Build("ClipPlayer:\n  clips: {a: {length: abc, tracks: {.: {x: [0, 1]}}}}");
    EXPECT_THAT(sandbox.log.TakeErrors(),
                ElementsAre("Test.yaml:2: length is abc, but it must be 0.001 to 1000000; the default is used"));
    // These two depend on the objects and not only on the text: there is no child Wing, and the
    // object has nothing that alpha could act on. A picture is presented before the log is read,
    // and one fault is expected from each scene.
    build("{Wing: {x: 1}}");
    build("{.: {alpha: 1}}");
    Draw();
    EXPECT_THAT(sandbox.log.TakeErrors(), ElementsAre(HasSubstr("there is no Wing"), HasSubstr("alpha needs")));
}

TEST(ClipPlayer, PosesForAPictureOrAlways) {
    Sandbox sandbox;
    sandbox.content.Write("Slide.clip", "{length: 1, loop: true, tracks: {.: {x: [0, 4], linear: true}}}");
    SceneObject& forTheEye = sandbox.Build("ClipPlayer: {clips: {slide: Slide}}");
    SceneObject& forTheGame = sandbox.Build("ClipPlayer: {clips: {slide: Slide}, always: true}");
    // The clip loops after 1 s, so 1.25 s is a quarter of the way: x is 1. Without a picture only
    // the player with always set has moved; after Draw both show the same.
    sandbox.Wait(1.25s);
    EXPECT_EQ(forTheEye.Position().x, 0);
    EXPECT_NEAR(forTheGame.Position().x, 1, 1e-4);
    Draw();
    EXPECT_EQ(forTheEye.Position(), forTheGame.Position());
}

/// Otherwise a tap would reach a button where it is drawn in one run and somewhere else in another.
TEST(ClipPlayer, PosesInEveryFrameWhatThePointerCanReach) {
    Sandbox sandbox;
    sandbox.content.Write("Slide.clip", "{length: 1, loop: true, tracks: {Moved: {x: [0, 4], linear: true}}}");
    // The number is the x expected without any picture drawn. A target image, a button or a
    // collider on or below the moved object puts it in the pointer's reach. In the last case the
    // button is on a sibling and the image is no target, so posing can wait and x stays 0.
    const std::pair<const char*, float> cases[] = {
        {"[{name: Moved, children: [{Image: {target: true}}]}]", 1},
        {"[{name: Moved, Button: {}}]", 1},
        {"[{name: Moved, BoxCollider: {size: 1}}]", 1},
        {"[{name: Moved, children: [{Image: {}}]}, {Button: {}}]", 0},
    };
    std::vector<SceneObject*> moved;
    for (const auto& [children, x] : cases) {
        moved.push_back(
            sandbox.Build(fmt::format("{{ClipPlayer: {{clips: {{slide: Slide}}}}, children: {}}}", children))
                .Find("Moved"));
    }
    sandbox.Wait(1.25s);
    for (std::size_t i = 0; i < moved.size(); ++i) {
        EXPECT_NEAR(moved[i]->LocalPosition().x, cases[i].second, 1e-4) << cases[i].first;
    }
}

TEST(ClipPlayer, PlaysStopsAndChangesSpeed) {
    Sandbox sandbox;
    SceneObject& root = sandbox.Build(R"(
        ClipPlayer:
          playOnEnable: false
          clips:
            fade: {length: 1, tracks: {Icon: {alpha: [1, 0], size: [1, 3], linear: true}}}
            hide: {length: 1, tracks: {Icon: {active: {0: true, .5: false}}}}
        children: [{name: Icon, scale: 2, Image: {}}])");
    auto& player = root.Require<ClipPlayer>();
    SceneObject& icon = root.Child(0);
    EXPECT_FALSE(player.IsPlaying());
    // An unknown clip is refused, and the result says so.
    EXPECT_FALSE(player.Play("dance"));

    // The second Play does not start the clip again. A frame of 0.25 s at speed 1 and one at speed
    // 2 make 0.75 s, and the frame after Stop adds nothing. So alpha is 1 - 0.75 = 0.25, and the
    // size of 2.5 multiplies the icon's scale of 2 to 5.
    player.Play();
    sandbox.Frame(0.25);
    player.Play();
    player.SetSpeed(2);
    sandbox.Frame(0.25);
    player.Stop();
    sandbox.Frame(0.25);
    Draw();
    EXPECT_EQ(icon.Require<Image>().Alpha(), 0.25f);
    EXPECT_EQ(icon.LocalScale(), Vec3(5));

    // Changing to a clip without a size key gives the icon its own scale of 2 back. The clip does
    // not loop, so after its second it has ended, but the object it switched off stays off.
    player.Play("hide");
    sandbox.Wait(1s);
    Draw();
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_FALSE(icon.IsActive());
    EXPECT_EQ(icon.LocalScale(), Vec3(2));
}

// The members are built in the order they are declared, and person and animator are made from
// sandbox, so it must stay before them.
struct Animators : testing::Test {
    Vec3 Body() {
        Draw();
        return person.Child(0).LocalPosition();
    }

    Sandbox sandbox;
    SceneObject& person = sandbox.Build(R"(
        Animator:
          controller:
            fade: .5
            bools:
              sit: {length: 1, tracks: {Body: {y: -1}}}
              lie: {length: 1, fade: 2, tracks: {Body: {y: -4}}}
              walk: {length: 4, tracks: {Body: {z: [0, 4], linear: true}}}
            triggers:
              leave: {length: 1, tracks: {Body: {x: [0, 2]}}}
        children: [{name: Body}])");
    Animator& animator = person.Require<Animator>();
};

// Sit is listed before walk and wins while both are true. After 0.25 s of the 0.5 s fade each
// state counts half: sit gives y = -0.5, and walk, which plays on to 1.25 s, gives z = 0.625. The
// state's name changes at once, without waiting for the fade. With both bools false the body
// returns to rest.
TEST_F(Animators, FadeToTheFirstTrueBool) {
    animator.SetBool("walk", true);
    sandbox.Wait(1s);
    EXPECT_THAT(Body(), IsNear({0, 0, 1}));
    animator.SetBool("sit", true);
    EXPECT_EQ(animator.StateName(), "sit");
    sandbox.Frame(0.25);
    EXPECT_THAT(Body(), IsNear({0, -0.5f, 0.625f}));
    animator.SetBool("sit", false);
    animator.SetBool("walk", false);
    sandbox.Wait(1s);
    EXPECT_EQ(Body(), Vec3(0));
}

// The clip's own fade of 2 s replaces the controller's 0.5 s. After 0.25 s it is at an eighth, and
// an eighth of -4 is -0.5.
TEST_F(Animators, TakeAsLongOverAFadeAsItsClipAsks) {
    sandbox.Wait(1s);
    animator.SetBool("lie", true);
    sandbox.Frame(0.25);
    EXPECT_THAT(Body(), IsNear({0, -0.5f, 0}));
}

// The bool is false only between two calls within one frame, so the state must not start again.
// Six frames of 0.25 s at speed 2 are 3 s of a walk that covers one unit a second.
TEST_F(Animators, KeepWalkingWhenTheBoolIsResetAndSetInEveryFrame) {
    animator.SetSpeed(2);
    for (int frame = 0; frame < 6; ++frame) {
        animator.SetBool("walk", false);
        animator.SetBool("walk", true);
        sandbox.Frame(0.25);
    }
    EXPECT_THAT(Body(), IsNear({0, 0, 3}));
}

TEST_F(Animators, HoldATriggerUntilReboundOrSwitchedOff) {
    animator.SetTrigger("leave");
    sandbox.Wait(2s);
    // The trigger's clip is over after 1 s, but its last pose holds. Setting a bool that the
    // controller does not know changes nothing.
    animator.SetBool("unknown", true);
    EXPECT_THAT(Body(), IsNear({2, 0, 0}));
    // Reset returns to rest at once, without a fade.
    animator.Reset();
    EXPECT_EQ(Body(), Vec3(0));

    // Switching the object off drops both the trigger and the bool set before it. Walk is set
    // while the object is off and does count, but its time starts when the object comes back, so z
    // is 0.25 and not 2.25. There is no fade either, or z would be smaller.
    animator.SetBool("sit", true);
    animator.SetTrigger("leave");
    person.SetActive(false);
    animator.SetBool("walk", true);
    sandbox.Wait(2s);
    person.SetActive(true);
    sandbox.Frame(0.25);
    EXPECT_THAT(Body(), IsNear({0, 0, 0.25f}));
}

// Plays the part of the painter itself and keeps only the quads. Inside this fixture Draw means
// the painter's method, so pictures are presented through Centers.
struct Effects : testing::Test, Painter {
    void Draw(const Quad& quad) override { quads.push_back(quad); }
    void DrawModels(const SceneObject&) override {}
    void SetClip(std::optional<Rect>) override {}

    std::vector<Vec3> Centers(const Overlay& effect) {
        quads.clear();
        Runtime::Current().Present([&] { effect.Paint(*this, camera); });
        std::vector<Vec3> centers;
        // Corners 0 and 2 lie opposite each other, so their mean is the middle of the quad.
        for (const Quad& quad : quads) centers.push_back((quad.corners[0] + quad.corners[2]) * 0.5f);
        return centers;
    }

    Sandbox sandbox;
    // Looks straight down, so a particle facing it lies flat and its corners differ in x and z.
    Camera& camera = sandbox.Build("{Camera: {}, rotation: [90, 0, 0]}").Require<Camera>();
    std::vector<Quad> quads;
};

TEST_F(Effects, ABurstFliesFadesAndEnds) {
    SceneObject& root = sandbox.Build(R"(
        scale: 2
        ParticleEmitter: {count: 1, speed: 4, spread: 0, gravity: 8, size: 1, endScale: 0, fade: 1}
        children: [{ParticleEmitter: {count: 20, speed: 2}}])");
    auto& emitter = root.Require<ParticleEmitter>();
    // A copy of the game's generator, taken before anything is emitted. Both give the same next
    // value at the end only if the effect has drawn nothing from the shared one.
    Random undisturbed = Random::Game();
    EXPECT_TRUE(Centers(emitter).empty());

    // The root's scale of 2 doubles the path: after 0.5 s it is 2 * (4 * 0.5 - 8 * 0.5² / 2) = 2.
    // Half of its life is over, so the size has shrunk from 2 to 1, which puts a corner 0.5 from
    // the centre, and alpha is 0.5. Playing the root also plays the emitter below it.
    emitter.Play();
    sandbox.Wait(0.5s);
    ASSERT_THAT(Centers(emitter), ElementsAre(IsNear({0, 2, 0})));
    EXPECT_THAT(quads[0].corners[2], IsNear({0.5f, 2, 0.5f}));
    EXPECT_NEAR(quads[0].color.a, 0.5, 1e-4);

    const auto sparks = Centers(root.Child(0).Require<ParticleEmitter>());
    ASSERT_EQ(sparks.size(), 20u);
    for (const Vec3 spark : sparks) EXPECT_NEAR(Length(spark), 2, 1e-3);
    EXPECT_GT(Distance(sparks[0], sparks[1]), 0.1);
    // Painting again without time passing must give the same places, or sparks would jitter
    // between pictures.
    EXPECT_EQ(Centers(root.Child(0).Require<ParticleEmitter>()), sparks);
    EXPECT_EQ(Random::Game().Value(), undisturbed.Value());

    sandbox.Wait(0.6s);
    EXPECT_FALSE(emitter.IsPlaying());
    EXPECT_TRUE(Centers(emitter).empty());
}

TEST_F(Effects, ALoopKeepsItsStreamOverItsCanvas) {
    SceneObject& canvas = sandbox.Build(R"(
        Canvas: {order: 40}
        children: [{ParticleEmitter: {count: 5, duration: 1, lifetime: 2, loop: true, playOnEnable: true}}])");
    auto& emitter = canvas.Child(0).Require<ParticleEmitter>();
    // One above the order of the canvas it lies in, so that it shows over that canvas.
    EXPECT_EQ(emitter.SortOrder(), 41);
    sandbox.Wait(0.5s);
    // Five a second is one each 0.2 s: those of 0, 0.2 and 0.4 s are out. Later 5 * 2 s of life
    // keep ten alive, and a long wait of 60 s must not pile up more.
    EXPECT_EQ(Centers(emitter).size(), 3u);
    sandbox.Wait(60s);
    EXPECT_EQ(Centers(emitter).size(), 10u);
    emitter.Object().SetActive(false);
    EXPECT_TRUE(Centers(emitter).empty());
}

TEST_F(Effects, ATrailMarksTheWayButNotAJump) {
    auto& trail = sandbox.Build("Trail: {size: 1, spacing: 1, lifetime: 1}").Require<Trail>();
    // The first painting sets the mark the trail starts from. Moving 2.5 units then leaves marks
    // at each full unit passed: 0, 1 and 2. The far jump to 99 drops them and starts afresh.
    Centers(trail);
    trail.Object().SetPosition({2.5f, 0, 0});
    sandbox.Frame(0.25);
    EXPECT_THAT(Centers(trail), ElementsAre(IsNear({0, 0, 0}), IsNear({1, 0, 0}), IsNear({2, 0, 0})));
    trail.Object().SetPosition({99, 0, 0});
    EXPECT_THAT(Centers(trail), ElementsAre(IsNear({99, 0, 0})));
}

TEST_F(Effects, ATimeOrSizeOutsideWhatItsUseAllowsIsNamedAndTheEffectPlaysWithItsDefault) {
    // A burst of three that live for the default second, though the template gives them a wait of -5 s before it
    // ends, and some a life below 0.
    auto& burst = sandbox
                      .Build(
                          "ParticleEmitter:\n  count: 3\n  duration: -5\n  lifetime: [-1, 1]\n"
                          "  playOnEnable: true")
                      .Require<ParticleEmitter>();
    // The default size of 0.2 spaced by its whole, and the default life of half a second, not a day.
    auto& trail = sandbox.Build("Trail:\n  size: -1\n  spacing: 1\n  lifetime: 86400").Require<Trail>();
    EXPECT_THAT(sandbox.log.TakeErrors(),
                ElementsAre(HasSubstr("Test.yaml:3: duration is -5, but it must be at least 0; the default is used"),
                            HasSubstr("Test.yaml:4: lifetime is -1, but it must be at least 0; that number keeps"),
                            HasSubstr("Test.yaml:2: size is -1, but it must be at least 0"),
                            HasSubstr("Test.yaml:4: lifetime is 86400, but it must be 0 to 60")));

    // With the default size as its step, a way of 0.5 leaves marks at 0, 0.2 and 0.4.
    Centers(trail);
    trail.Object().SetPosition({0.5f, 0, 0});
    sandbox.Wait(0.25s);
    EXPECT_EQ(Centers(burst).size(), 3u);
    EXPECT_THAT(Centers(trail), ElementsAre(IsNear({0, 0, 0}), IsNear({0.2f, 0, 0}), IsNear({0.4f, 0, 0})));

    // By now 1.05 s have passed, more than the burst's second and the marks' half second. What is
    // left of the trail is one mark where the object rests.
    sandbox.Wait(0.8s);
    EXPECT_FALSE(burst.IsPlaying());
    EXPECT_THAT(Centers(trail), ElementsAre(IsNear({0.5f, 0, 0})));
}

}  // namespace
