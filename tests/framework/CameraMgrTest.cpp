/*
 * Drives CameraMgr with queued pointer input and whole frames, then checks where its target,
 * angles and lenses end up. Start builds a small scene with two cameras, a target and an image,
 * and has to come first in a test, since the other helpers work on CameraMgr::Instance. Press,
 * DragTo and Release queue input and then call Run, which advances the sandbox before the camera's
 * LogicUpdate.
 */
#include "engine/core/Device.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "framework/engine/CameraMgr.h"
#include "support/Sandbox.h"
#include "support/Vectors.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using Veltrix::CameraMgr;
using Veltrix::CtrlMode;

namespace {

/// A screen 500 wide, and a camera that looks along +x and 60 degrees down.
struct CameraControl : testing::Test {
    // The extra fields go into the third line of the YAML, counting the empty one at the top, and
    // the lens test expects errors to name that line. Left empty, they leave a trailing comma,
    // which YAML allows. Doubled braces are how fmt writes a single one.
    CameraMgr& Start(std::string_view fields = "") {
        Device::Current().screen = {500, 750};
        sandbox.components->Add<CameraMgr>();
        sandbox.Build(fmt::format(R"(
            CameraMgr: {{mCamera: World, mSceneUICamera: Panels, mCameraFollow: Target, mCtrlMode: PlaneXZ,
                         mCameraDis: 10, mCameraEuler: [60, 90, 0], CameraLowest: -8, CameraHighest: 8, {}}}
            children:
              - {{name: World, Camera: {{}}, children: [{{name: Panels, Camera: {{}}}}]}}
              - {{name: Target}}
              - {{Image: {{}}}})",
                                  fields));
        // Comes after Build, when the cameras and the target named in the fields exist.
        CameraMgr::Instance().Init();
        return CameraMgr::Instance();
    }
    // Input queued beforehand is taken up in the frame, so LogicUpdate has to follow it to act on
    // that input in the same round.
    void Run(int frames = 1, double seconds = 1.0 / 60) {
        for (int i = 0; i < frames; ++i) {
            sandbox.Frame(seconds);
            CameraMgr::Instance().LogicUpdate();
        }
    }
    void Press() {
        Input::Current().QueueMove({100, 100});
        Input::Current().QueueButton(true);
        Run();
    }
    void DragTo(Vec2 position, double seconds = 1.0 / 60) {
        Input::Current().QueueMove(position);
        Run(1, seconds);
    }
    void Release() {
        Input::Current().QueueButton(false);
        Run();
    }
    static Vec3 Target() { return CameraMgr::Instance().mCameraFollow->Position(); }

    Sandbox sandbox;
};

TEST_F(CameraControl, ADragPansAlongTheAxesOfItsMode) {
    CameraMgr& camera = Start();
    const std::pair<CtrlMode, Vec3> cases[] = {
        {CtrlMode::None, {0, 0, 0}}, {CtrlMode::X, {0, 0, 1}},        {CtrlMode::Y, {0, -4, 0}},
        {CtrlMode::Z, {-2, 0, 0}},   {CtrlMode::PlaneXZ, {-2, 0, 1}}, {CtrlMode::PlaneXY, {0, -4, 1}},
    };
    for (const auto& [mode, target] : cases) {
        camera.mCtrlMode = mode;
        // Puts the target back so that each mode is measured from the origin.
        camera.ResetPos();
        Press();
        // The pointer travels 50 across and 200 up from the press. Across gives 1 along z; the 200
        // give -2 along x or -4 along y, depending on the mode.
        DragTo({150, 300});
        // The pointer rests for a frame before it is released. The flick test leaves this out, and
        // there the target glides on.
        Run();
        Release();
        EXPECT_THAT(Target(), IsNear(target)) << EnumName(mode);
        EXPECT_EQ(camera.IsClosest(), mode == CtrlMode::X || mode == CtrlMode::Y || mode == CtrlMode::Z);
    }
    Run(90);
    // With the camera at rest, the point 10 ahead of it is the target that the last case, PlaneXY,
    // left behind.
    EXPECT_THAT(camera.PosOfDis(10), IsNear({0, -4, 1}));
}

TEST_F(CameraControl, AFlickGlidesOnBehindAWindowButNotOutOfBounds) {
    CameraMgr& camera = Start();
    Press();
    DragTo({110, 100});
    Release();
    const float released = Target().z;
    // Blocks control only after the release, so the glide already under way has to carry on.
    camera.SetCanCtrl([] { return false; });
    Run(60);
    EXPECT_GT(Target().z, released + 0.1f);

    camera.SetCanCtrl({});
    Press();
    // At 0.02 for each pixel, 399 pixels add 7.98 to a target already beyond 0.2, so only
    // CameraHighest can hold it at exactly 8.
    DragTo({499, 100});
    Release();
    Run(60);
    EXPECT_EQ(Target().z, 8);
}

TEST_F(CameraControl, NoJumpComesOfABlockedPressOrAFrameOfNoLength) {
    bool open = false;
    Start().SetCanCtrl([&] { return open; });
    Press();
    DragTo({200, 200});
    // Control returns while the button is still down, but the press began while it was blocked, so
    // this drag must not move the target.
    open = true;
    Run();
    // In a frame of no length, a speed taken as distance over time would not be finite, and a
    // glide built on it would throw the target away.
    DragTo({300, 300}, 0);
    Release();
    Run(30);
    EXPECT_EQ(Target(), Vec3(0));
}

TEST_F(CameraControl, TurningOrbitsTheTargetAtOnce) {
    CameraMgr& camera = Start();
    camera.mCtrlMode = CtrlMode::RotationY;
    Press();
    DragTo({225, 400});
    // 125 pixels are a quarter of the screen's width and turn the camera by 45 degrees, from 90 to
    // 135. The upward movement leaves the pitch at 60 in this mode.
    EXPECT_THAT(camera.mCameraEuler, IsNear({60, 135, 0}, 0.01f));
    camera.mCtrlMode = CtrlMode::RotationFree;
    DragTo({225, 450});
    // 50 more pixels upward are a tenth of the width, 18 degrees, so the pitch drops from 60 to
    // 42.
    EXPECT_THAT(camera.mCameraEuler, IsNear({42, 135, 0}, 0.01f));
    EXPECT_THAT(camera.PosOfDis(10), IsNear({0, 0, 0}));
}

TEST_F(CameraControl, ATallScreenKeepsTheWidthWithinASecondOfGameTime) {
    CameraMgr& camera = Start();
    EXPECT_EQ(camera.Camera().mOrthographicSize, 8);
    Device::Current().screen = {500, 1000};
    // With game time stopped, 120 frames must not bring the size any closer to the new screen.
    Time::SetScale(0);
    Run(120);
    EXPECT_EQ(camera.Camera().mOrthographicSize, 8);
    Time::SetScale(1);
    // 62 frames last just over a second, enough for the change to finish.
    Run(62);
    EXPECT_NEAR(camera.Camera().mOrthographicSize, 8.9955, 1e-3);

    camera.ScaleScene(2);
    camera.ScaleStaticSceneByDelay(0.25f, 0.2f);
    Run(6);
    // After a tenth of a second the size is still on its way: a jump to double would give 17.99,
    // and a jump to the final value 4.4978.
    EXPECT_THAT(camera.Camera().mOrthographicSize, testing::AllOf(testing::Gt(5), testing::Lt(17)));
    Run(120);
    // Both scales multiply the fitted size: 8.9955 * 2 * 0.25 = 4.4978.
    EXPECT_NEAR(camera.SceneUICamera().mOrthographicSize, 4.4978, 1e-3);
}

TEST_F(CameraControl, APerspectiveViewZoomsByDistance) {
    CameraMgr& camera = Start("mOrthographic: false");
    Device::Current().screen = {500, 1000};
    camera.ScaleScene(1.5f);
    Run(120);
    EXPECT_NEAR(camera.SceneUICamera().mFieldOfView, 65.98, 0.01);
    EXPECT_THAT(camera.PosOfDis(15), IsNear({0, 0, 0}));
    // The middle of the screen, 10 ahead of a camera that is 15 away, lies 5 short of the target:
    // 5 * cos 60 = 2.5 back along x and 5 * sin 60 = 4.330 up.
    EXPECT_THAT(camera.ScreenToWorldPoint(250, 500), IsNear({-2.5f, 4.330f, 0}));
}

TEST_F(CameraControl, ALensOutsideWhatItsUseAllowsIsNamedAndATallScreenIsFramedWithTheDefault) {
    struct Case {
        std::string_view fields, error;
        float orthographicSize, fieldOfView;
    };
    // On a screen of 2:1 the width is kept: the default size of 8 grows to 8.9955, and the default view of 60
    // degrees to 65.98.
    const Case cases[] = {
        {"mOrthographicSize: 0", "Test.yaml:3: mOrthographicSize is 0, but it must be at least 0.01", 8.9955f, 60},
        {"mStandardRatio: 0", "Test.yaml:3: mStandardRatio is 0, but it must be 0.1 to 10", 8.9955f, 60},
        {"mOrthographic: false, mFieldOfView: 180", "Test.yaml:3: mFieldOfView is 180, but it must be 1 to 179", 8,
         65.98f},
    };
    for (const auto& [fields, error, orthographicSize, fieldOfView] : cases) {
        // Each case needs a new scene, because Start registers the component and builds everything
        // again.
        sandbox.Restart();
        CameraMgr& camera = Start(fields);
        EXPECT_THAT(sandbox.log.TakeErrors(), ElementsAre(HasSubstr(error))) << fields;
        Device::Current().screen = {500, 1000};
        Run(62);
        EXPECT_NEAR(camera.Camera().mOrthographicSize, orthographicSize, 1e-3) << fields;
        EXPECT_NEAR(camera.Camera().mFieldOfView, fieldOfView, 0.01) << fields;
    }
}

TEST_F(CameraControl, AShakeEndsWhereItBegan) {
    Start("mCameraTargetPos: [1, 0, 2]").Shake(0.5f, 1);
    float furthest = 0;
    // 40 frames last two thirds of a second, longer than the shake of 0.5, so the last position is
    // the one after it has ended.
    for (int i = 0; i < 40; ++i) {
        Run();
        furthest = std::max(furthest, Distance(Target(), Vec3(1, 0, 2)));
    }
    EXPECT_NEAR(furthest, 0.9, 0.25);
    // Compared exactly, so no remainder of the shake may be left in the target.
    EXPECT_EQ(Target(), Vec3(1, 0, 2));
}

TEST_F(CameraControl, NoPictureLeavesTheBackgroundInPlace) {
    CameraMgr& camera = Start();
    camera.SetBackGround(nullptr);
    EXPECT_EQ(camera.Camera().mClear, ClearMode::Color);
    const auto sky = std::make_shared<Sprite>();
    camera.SetBackGround(sky);
    // Taking the picture away again changes nothing: the sprite stays on the image, and the camera
    // goes on clearing depth only.
    camera.SetBackGround(nullptr);
    EXPECT_EQ(camera.Camera().mClear, ClearMode::Depth);
    EXPECT_EQ(camera.Object().GetInChildren<Image>()->GetSprite(), sky);
}

}  // namespace
