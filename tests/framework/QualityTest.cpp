/*
 * Steps frames with made-up device values and checks how the graphics components react: quality
 * level, projected shadow, visibility, rectangle shift and render scale. The tests inherit from
 * Sandbox, so they call Frame and Build directly. Device values go in before the step that reads
 * them, because several expectations look at the result straight after it.
 */
#include "engine/input/Input.h"
#include "engine/render/Model.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutRect.h"
#include "framework/Components.h"
#include "framework/engine/CameraMgr.h"
#include "framework/engine/DynamicFrameMgr.h"
#include "framework/engine/DynamicResolutionTest.h"
#include "framework/engine/ProjectorShadow.h"
#include "framework/engine/SafeAdapt.h"
#include "support/Sandbox.h"

using namespace engine;
using namespace Veltrix;
using enum DynamicType;
using testing::ElementsAre;

namespace {

class Quality : public testing::Test, public Sandbox {
protected:
    // Templates name these components, so they must be registered before a test calls Build.
    Quality() { RegisterFrameworkComponents(*components); }

    // Runs the frames and returns the level then in force. The governor is fetched first so that
    // it exists while they run; an empty gpu leaves the device's timing as it is.
    DynamicType LevelAfter(int frames, std::optional<double> gpu) {
        DynamicFrameMgr& governor = DynamicFrameMgr::Instance();
        if (gpu) Device::Current().frameTiming = FrameTiming{*gpu};
        for (int frame = 0; frame < frames; ++frame) Frame();
        return governor.mDynamicType();
    }
};

TEST_F(Quality, TheGovernorWaitsAndThenFollowsTheGpuTimeReluctantly) {
    // The first decision falls on frame 150: 149 frames are not enough and one more is.
    EXPECT_EQ(LevelAfter(149, 12), None);
    EXPECT_EQ(LevelAfter(1, 12), High);
    EXPECT_EQ(log.Count("OnHigh mMeanGpuTimes:12"), 1);

    // The level depends on where it comes from: 20 keeps High but 21 keeps Low, and 18 lifts Low
    // to Normal. Normal holds at 10.5 and at 40; 9 lifts it to High and 45 drops it to Low.
    const std::pair<double, DynamicType> steps[] = {{20, High},   {25, Normal}, {40, Normal},   {45, Low}, {21, Low},
                                                    {18, Normal}, {15, Normal}, {10.5, Normal}, {9, High}};
    for (const auto& [gpu, level] : steps) {
        EXPECT_EQ(LevelAfter(30, gpu), level) << gpu;
        EXPECT_EQ(Device::Current().shadows, level == High) << gpu;
        EXPECT_EQ(Device::Current().targetFrameRate, level == High ? 60 : 30) << gpu;
        EXPECT_EQ(Device::Current().renderScale, Vec2(1)) << gpu;
    }
}

TEST_F(Quality, WithoutTimingsTheGovernorSettlesOnNormal) {
    EXPECT_EQ(LevelAfter(150, std::nullopt), Normal);
}

TEST_F(Quality, AForcedLevelAppliesAtOnceAndDisableFreezesIt) {
    Device::Current().screen = {1440, 2560};
    DynamicFrameMgr& governor = DynamicFrameMgr::Instance();
    // Each call moves the forced level one on, and a single frame applies it without the 150
    // frames of waiting.
    for (const DynamicType level : {High, Normal, Low}) {
        governor.IncForceDynamic();
        EXPECT_EQ(LevelAfter(1, 6), level);
    }
    EXPECT_EQ(governor.DebugTxt(), " Resolution:1920x1080 GPU:0.2 Type:Low Force:Low wScale:0.5-1440x2560");

    governor.mForceDynamicType = Disable;
    EXPECT_EQ(LevelAfter(200, 6), Low);
    governor.IncForceDynamic();
    EXPECT_EQ(LevelAfter(150, 6), High);
    EXPECT_EQ(Device::Current().renderScale, Vec2(1));
}

TEST_F(Quality, TheShadowListsMarkedCastersAndFollowsItsSettings) {
    SceneObject& root = Build(R"(
Projector: {lens: {far: 40}}
ProjectorShadow: {mRenderTarget: World, mLayerCaster: [3]}
children:
  - name: World
    children:
      - {name: Unmarked, Model: {shapes: []}}
      - {name: Body, RenderVis: {}, Model: {shapes: []}, children: [{name: Head, Model: {shapes: []}}]}
      - {name: Pane, RenderVis: {mSubmeshIndex: 1}, Model: {shapes: []}})");
    for (int frame = 0; frame < 2; ++frame) Runtime::Current().Frame(0.02, [] {});
    const auto& camera = root.Require<ShadowCamera>();
    const auto& projector = root.Require<Projector>();
    std::vector<std::string> drawn;
    for (const auto& [model, submesh] : *camera.mCommands)
        drawn.push_back(fmt::format("{} {}", model->Object().Name(), submesh));
    // Unmarked is left out, Head is drawn because its parent Body is marked, and Pane uses its own
    // submesh index.
    EXPECT_THAT(drawn, ElementsAre("Body 0", "Head 0", "Pane 1"));
    // The camera draws either from the command list or by layer: with the list in use it has no
    // layers, and without it, as checked at the end, it has layer 3 and no list.
    EXPECT_EQ(camera.mLayers, LayerMask{});
    EXPECT_EQ(camera.mLens.far, 40);
    EXPECT_EQ(projector.mTextures.at("_ShadowTex"), camera.mTarget);

    ProjectorShadow& shadow = ProjectorShadow::Instance();
    shadow.UseShadow = shadow.UseCommandBuf = false;
    // Set while the shadow is off, the size waits: the lens stays at 23 until UseShadow is on
    // again.
    shadow.ProjectorSize = 7;
    Frame();
    EXPECT_FALSE(camera.IsActive() || projector.IsActive());
    EXPECT_EQ(camera.mLens.size, 23);

    shadow.UseShadow = true;
    Frame();
    EXPECT_TRUE(camera.IsActive() && projector.IsActive());
    EXPECT_EQ(camera.mLens.size, 7);
    EXPECT_EQ(projector.mLens.size, 7);
    EXPECT_EQ(camera.mLayers, LayerMask::Of(3));
    EXPECT_EQ(camera.mCommands, nullptr);
}

/// A shadow without the projector that it casts with is a fault of its template, named by its file as it loads.
TEST_F(Quality, AShadowWithoutItsProjectorIsNamedByItsFile) {
    EXPECT_EQ(Build("ProjectorShadow: {}").Get<ProjectorShadow>(), nullptr);
    EXPECT_THAT(log.TakeErrors(),
                testing::ElementsAre("Test.yaml:1: Test has no Projector; so Test has no ProjectorShadow"));
}

TEST_F(Quality, AMarkerIsVisibleWhileACameraSeesItsModel) {
    Build("Camera: {}");
    SceneObject& marked = Build("{position: [0, 0, 5], RenderVis: {}, Model: {shapes: [{box: 1}]}}");
    EXPECT_TRUE(marked.Require<RenderVis>().IsVisible());
    marked.SetPosition({0, 9, 5});
    EXPECT_FALSE(marked.Require<RenderVis>().IsVisible());
}

TEST_F(Quality, OnlyTallPhonesWithAnOldAndroidMoveTheRectangle) {
    // The shift happens at API level 27 but not 28, and needs a tall screen: 2340 / 1080 is 2.17,
    // while 1920 / 1080 is 1.78 and stays put. The -9 in the last name must not be read as an API
    // level.
    const std::tuple<const char*, IVec2, float> cases[] = {
        {"Android OS 8.1 / API-27 (x)", {1080, 2340}, -88},
        {"Android OS 9 / API-28 (x)", {1080, 2340}, 0},
        {"Android OS 8.1 / API-27 (x)", {1080, 1920}, 0},
        {"Android OS 8.1 / API-27 (x)", {1536, 2048}, 0},
        {"Linux", {1080, 2340}, 0},
        {"Linux 6.1-9-amd64", {1080, 2340}, 0},
    };
    for (const auto& [system, screen, moved] : cases) {
        Device::Current().systemDescription = system;
        Device::Current().screen = screen;
        EXPECT_EQ(Build("{LayoutRect: {}, SafeAdapt: {}}").Require<LayoutRect>().AnchoredPosition().y, moved)
            << system << screen.y;
    }
    Device::Current().systemDescription = "API-26 ";
    Build("SafeAdapt: {}");
    EXPECT_THAT(log.TakeErrors(), ElementsAre("RectTransfrom is null!"));
}

TEST_F(Quality, TheReadoutStepsTheRenderScaleWithinItsLimits) {
    const auto& label =
        Build("{Label: {}, DynamicResolutionTest: {screenText: ., scaleWidthIncrement: .25}}").Require<Label>();
    const auto click = [&](PointerButton button) {
        Input::Current().QueueButton(true, button);
        Input::Current().QueueButton(false, button);
        Wait(50ms);
    };
    Device::Current().frameTiming = FrameTiming{4, 2.5};
    // Each click lowers the width by 0.25 and the height by 0.1, down to 0.5; seven clicks are
    // more than either needs. The secondary click raises them by one step, to 0.75 and 0.6.
    for (int i = 0; i < 7; ++i) click(PointerButton::Primary);
    EXPECT_EQ(label.Text(), "Scale: 0.500x0.500\nResolution: 270x480\nScaleFactor: 0.500x0.500\nGPU: 4.000 CPU: 2.500");
    click(PointerButton::Secondary);
    EXPECT_EQ(Device::Current().renderScale, Vec2(0.75f, 0.6f));
}

}  // namespace
