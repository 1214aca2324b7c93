#include <fstream>
#include <numbers>

#include "desktop/FrameTimer.h"
#include "desktop/Host.h"
#include "desktop/Image.h"
#include "desktop/Screenshot.h"
#include "desktop/SpriteCost.h"
#include "desktop/Window.h"
#include "engine/core/Device.h"
#include "engine/core/TempFolder.h"
#include "engine/render/Camera.h"
#include "engine/render/Model.h"
#include "engine/render/Projector.h"
#include "engine/render/Sprite.h"
#include "support/Sandbox.h"

using namespace engine;

namespace {

/// A camera that looks straight down on 10 by 10 units, drawn at 100 by 100 pixels.
class Drawing : public testing::Test {
protected:
    Drawing() { AddCamera(); }

    void AddCamera() {
        Device::Current().screen = {100, 100};
        camera = &sandbox.Build("{position: [0, 20, 0], rotation: [90, 0, 0], Camera: {size: 5, background: 0000FF}}")
                      .Require<Camera>();
    }

    /// The sun stands at 45 degrees, so a shadow falls toward +x by the height of its caster.
    ShadowCamera& AddSunAndFloor() {
        sandbox.Build("Model: {shapes: [{quad: 20}]}");
        SceneObject& sun = sandbox.Build(R"(
rotation: [45, 90, 0]
Light: {direct: '808080', sky: '808080'}
Projector: {lens: {near: -20, far: 20}})");
        auto& projector = sun.Require<Projector>();
        auto& shadows = sun.Add<ShadowCamera>();
        shadows.mLens = projector.mLens;
        shadows.mLayers = LayerMask::All();
        shadows.mTarget = projector.mTextures["_ShadowTex"] =
            std::make_shared<RenderTexture>(RenderTexture{"Test", 512});
        return shadows;
    }

    /// A canvas of 750 by 750 units.
    SceneObject& AddCanvas(std::string_view children) {
        SceneObject& root = sandbox.Build(fmt::format(R"(
children:
  - {{name: Eye, position: [100, 0, 0], Camera: {{order: 1, layers: [5], clear: Depth}}}}
  - {{name: Canvas, layer: 5, Canvas: {{camera: Eye}}, children: {}}})",
                                                      children));
        sandbox.Frame();
        return root;
    }

    /// Of the pixel over a point of the ground.
    std::string ColorAt(float x, float z) {
        const PackedColor pixel = screenshot.Take().At(static_cast<int>(x * 10 + 50), static_cast<int>(z * 10 + 50));
        return fmt::format("{:02X}{:02X}{:02X}", pixel[0], pixel[1], pixel[2]);
    }
    int BrightnessAt(float x, float z) { return std::stoi(ColorAt(x, z).substr(0, 2), nullptr, 16); }

    static constexpr int kSunlit = 219, kShaded = 128;

    Sandbox sandbox;
    desktop::Screenshot screenshot;
    Camera* camera = nullptr;
};

TEST_F(Drawing, NearerModelsCoverFartherOnesOnTheCamerasLayers) {
    sandbox.Build(R"(
children:
  - Model: {shapes: [{box: 2, at: [2, 3, 2], color: FF0000, glow: true}]}
  - Model: {shapes: [{box: 4, at: [2, 0, 2], color: 00FF00, glow: true}]}
  - Model: {shapes: [{box: 2, at: [-2, 0, -2], color: FF000033, glow: true}]}
  - {layer: 3, Model: {shapes: [{box: 2, at: [-2, 0, 2]}]}})");
    camera->mLayers = LayerMask::Of(0);
    EXPECT_EQ(ColorAt(2, 2), "FF0000");
    EXPECT_EQ(ColorAt(3.5f, 3.5f), "00FF00");
    EXPECT_EQ(ColorAt(-2, -2), "3300CC");
    EXPECT_EQ(ColorAt(-2, 2), "0000FF");
}

TEST_F(Drawing, SceneryIsOneCallAStripWithoutWhatCannotBeSeenAndFollowsChanges) {
    SceneObject& scenery = sandbox.Build(R"(
Scenery: {}
children:
  - Model: {shapes: [{box: [1, .1], at: [0, 1, 0], glow: true}]}
    each: [{position: [-2, 0, 0]}, {position: [2, 0, 0]}, {position: [0, 0, 2]}, {position: [50, 0, 0]}])");
    camera->Object().SetEuler({80, 0, 0});
    camera->Object().SetPosition(camera->Object().Forward() * -20.0f);
    EXPECT_EQ(ColorAt(-2, 0), "FFFFFF");
    // The boxes lie in two of the five strips, and a call of two triangles lays each strip over the picture.
    EXPECT_EQ(screenshot.Stats().drawCalls, 2 + 5);
    EXPECT_LE(screenshot.Stats().triangles, 3 * 6 + 5 * 2);

    scenery.Child(0).SetActive(false);
    EXPECT_EQ(ColorAt(-2, 0), "0000FF");
    scenery.Child(1).SetPosition({0, 0, -2});
    EXPECT_EQ(ColorAt(2, 0), "0000FF");
    EXPECT_EQ(ColorAt(0, -2), "FFFFFF");
    scenery.Child(2).Require<Model>().mTint = {1, 0, 0};
    EXPECT_EQ(ColorAt(0, 2), "FF0000");
    scenery.DestroyNow();
    sandbox.Frame();
    EXPECT_EQ(ColorAt(0, -2), "0000FF");
}

TEST_F(Drawing, ShadowsFallBelowTheirCastersAndMoveWithThem) {
    AddSunAndFloor();
    SceneObject& post = sandbox.Build("{position: [-3, 0, 3], Scenery: {}, Model: {shapes: [{box: [1, 2], base: 0}]}}");
    SceneObject& walker = sandbox.Build("{position: [-3, 0, 0], Model: {shapes: [{box: [1, 2], base: 0}]}}");
    EXPECT_NEAR(BrightnessAt(-1.5f, 3), kShaded, 2);
    EXPECT_NEAR(BrightnessAt(-1.5f, 0), kShaded, 2);
    EXPECT_NEAR(BrightnessAt(-3, 0), kSunlit, 2) << "a caster's top";
    EXPECT_NEAR(BrightnessAt(-4, 0), kSunlit, 2);

    walker.SetPosition({-3, 0, -3});
    EXPECT_NEAR(BrightnessAt(-1.5f, 0), kSunlit, 2);
    EXPECT_NEAR(BrightnessAt(-1.5f, -3), kShaded, 2);
    EXPECT_NEAR(BrightnessAt(-1.5f, 3), kShaded, 2);
    post.SetActive(false);
    EXPECT_NEAR(BrightnessAt(-1.5f, 3), kSunlit, 2);
}

TEST_F(Drawing, OnlyListedCastersAndHeededLayersHaveShadows) {
    ShadowCamera& shadows = AddSunAndFloor();
    SceneObject& listed = sandbox.Build("{position: [0, 0, 3], Model: {shapes: [{box: [1, 2], base: 0}]}}");
    sandbox.Build("Model: {shapes: [{box: [1, 2], base: 0}]}");
    shadows.mLayers = {};
    shadows.mCommands = std::make_shared<CommandList>(CommandList{{&listed.Require<Model>(), 0}});
    EXPECT_NEAR(BrightnessAt(1.5f, 3), kShaded, 2);
    EXPECT_NEAR(BrightnessAt(1.5f, 0), kSunlit, 2);
    shadows.Object().Require<Projector>().mIgnoredLayers = LayerMask::Of(0);
    EXPECT_NEAR(BrightnessAt(1.5f, 3), kSunlit, 2);
}

TEST_F(Drawing, WithShadowsOffThingsStillDarkenTheFloorAtTheirFeet) {
    AddSunAndFloor();
    sandbox.Build("Model: {shapes: [{box: [1, 2], base: 0}]}");
    Device::Current().shadows = false;
    EXPECT_NEAR(BrightnessAt(1.5f, 0), kSunlit, 2);
    EXPECT_LT(BrightnessAt(0.55f, 0), kSunlit - 10);
}

TEST_F(Drawing, AReducedRenderScaleStillFillsThePicture) {
    sandbox.Build("Model: {shapes: [{quad: [20, 5], at: [0, 0, 2.5], glow: true}]}");
    Device::Current().renderScale = Vec2(0.25f);
    EXPECT_EQ(ColorAt(0, 0.05f), "FFFFFF");
    camera->mDynamicResolution = true;
    EXPECT_NE(ColorAt(0, 0.05f), "FFFFFF");
    EXPECT_EQ(ColorAt(4.95f, 4.95f), "FFFFFF");
    EXPECT_EQ(ColorAt(4.95f, -4.95f), "0000FF");
}

TEST_F(Drawing, SpritesStandUprightAndANewRunSeesItsOwn) {
    for (const char* color : {"FF0000", "00FF00"}) {
        sandbox.content.Write(
            "Flag.svg",
            fmt::format(R"(<svg width="10" height="10"><rect width="10" height="5" fill="#{}"/></svg>)", color));
        sandbox.Restart();
        AddCamera();
        AddCanvas("[{LayoutRect: {size: 600}, Image: {sprite: Flag}}]");
        EXPECT_EQ(ColorAt(0, 2), color);
        EXPECT_EQ(ColorAt(0, -2), "0000FF");
    }
}

TEST_F(Drawing, AModelInAWindowIsClippedAndPaintedInItsTurn) {
    AddCanvas(R"([
        {LayoutRect: {size: 750}, Image: {color: '000000'}},
        {LayoutRect: {size: 300}, Clip: {}, children: [
            {LayoutRect: {size: 100}, ModelView: {}, children: [{Model: {shapes: [{box: [600, 600, 9], color: FF0000, glow: true}]}}]}]},
        {LayoutRect: {size: 75}, Image: {color: 00FF00}}])");
    EXPECT_EQ(ColorAt(0, 0), "00FF00");
    EXPECT_EQ(ColorAt(1.5f, 0), "FF0000");
    EXPECT_EQ(ColorAt(3, 0), "000000");
}

TEST_F(Drawing, SpritesOutlastAFullAtlas) {
    sandbox.content.Write("Block.svg",
                          R"(<svg width="10" height="10"><rect width="10" height="10" fill="#fff"/></svg>)");
    std::string sizes;
    for (int size = 3800; size > 3400; size -= 10) sizes += fmt::format("{{LayoutRect: {{size: {}}}}},", size);
    AddCanvas(fmt::format(R"([{{position: [1900, 0, 0], Image: {{sprite: Block, color: FF0000}}, each: [{}]}},
                             {{LayoutRect: {{size: 75}}, Image: {{color: 00FF00}}}}])",
                          sizes));
    EXPECT_EQ(ColorAt(0, 0), "00FF00");
    EXPECT_EQ(ColorAt(1, 0), "FF0000");
    EXPECT_EQ(ColorAt(-1, 0), "0000FF");
}

TEST_F(Drawing, AFileThatCannotBeWrittenIsAnError) {
    EXPECT_THAT([&] { screenshot.Save(sandbox.content.Path() / "missing/shot.png"); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("missing/shot.png")));
}

TEST_F(Drawing, TheGpuTimeOfAFrameIsMeasuredWithoutWaitingForIt) {
    sandbox.Build("Model: {shapes: [{box: 4, repeat: [40, 1, 40], step: 0.25}]}");
    desktop::FrameTimer timer;
    EXPECT_FALSE(timer.Latest());
    for (int frame = 0; frame < 100 && !timer.Latest(); ++frame) {
        timer.Begin();
        screenshot.Take();
        timer.End(std::chrono::milliseconds(3));
    }
    ASSERT_TRUE(timer.Latest()) << "no frame of a hundred had its time answered";
    EXPECT_GT(timer.Latest()->gpu, 0);
    EXPECT_EQ(timer.Latest()->cpu, 3);
}

TEST(Sprites, KeepTheirColoursWithAlphaPremultipliedAndTheBottomRowFirst) {
    const Sprite sprite = Sprite::Read("Kit/Halves", R"(<svg width="2" height="2">
        <rect width="2" height="1" fill="#FF0000" fill-opacity="0.5"/><rect y="1" width="2" height="1" fill="#0000FF"/>
        </svg>)");
    const desktop::Image image = desktop::Image::Rasterise(sprite, 4);
    ASSERT_EQ(image.size, IVec2(4, 4));
    EXPECT_EQ(image.At(1, 0), (PackedColor{0, 0, 255, 255}));
    const PackedColor halfRed = image.At(2, 3);
    EXPECT_NEAR(halfRed[0], 128, 1);
    EXPECT_EQ(halfRed[1], 0);
    EXPECT_EQ(halfRed[2], 0);
    EXPECT_NEAR(halfRed[3], 128, 1);
}

/// What the SVG library reads is what the game wrote of what it checked: nothing of the file's own text, and nothing
/// that draws nothing.
TEST(Sprites, TheLibraryReadsOnlyWhatTheGameWroteOfAFile) {
    const Sprite sprite = Sprite::Read("Kit/Written", R"svg(<?xml version="1.0" encoding="UTF-8"?>
<!-- made by hand -->
<svg xmlns="http://www.w3.org/2000/svg" xmlns:inkscape="http://www.inkscape.org/namespaces/inkscape"
     width="20px" height="10" viewBox="0,0,20,10" version="1.1" xml:space="preserve" inkscape:version="1.2">
  <metadata><title>kept to itself</title></metadata>
  <defs><linearGradient id="shade" x2="100%"><stop offset="50%" style="stop-color:#0F0"/></linearGradient></defs>
  <g id="layer1" inkscape:label="Layer" transform="translate(1,2) scale(2)">
    <path id="path12" style="fill:url(#shade);stroke-width:.5;font-family:Sans;-inkscape-stroke:none;marker:none"
          d="m0 0h5v5zM1 1c1 0 1 1 1 1s1 1 2 1a1 1 0 0 1 1 1" fill="red"/>
  </g>
  <circle r="1e-500" fill="rgb(255, 0, 0)" stroke="#ABC" class="dot"/>
</svg>)svg");
    ASSERT_EQ(sprite.fault, "");
    EXPECT_EQ(sprite.drawing->Svg(),
              R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="10" viewBox="0 0 20 10">)"
              R"(<defs><linearGradient id="p0" x2="100%"><stop offset="0.5" stop-color="#00ff00"></stop>)"
              R"~(</linearGradient></defs><g transform="translate(1 2) scale(2)">)~"
              R"~(<path d="M 0 0 L 5 0 L 5 5 Z M 1 1 C 2 1 2 2 2 2 C 2 2 3 3 4 3 A 1 1 0 0 1 5 4" fill="url(#p0)" )~"
              R"(stroke-width="0.5"></path></g><circle r="0" fill="#ff0000" stroke="#aabbcc"></circle></svg>)");
}

/// What got past the checks of the file's text: values that the library reads as CSS, numbers and transforms that
/// compose to far more than each says, and a number longer than the check read. Each is refused by name, or drawn
/// smaller; and what the game passes over, such as a style sheet within `metadata`, the library never reads.
TEST(Sprites, AValueIsReadAsTheGameReadsItAndBoundedByWhatItBecomes) {
    const auto drawing = [](std::string_view body) {
        return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="10">{}</svg>)", body);
    };
    std::string stops;
    for (int stop = 0; stop < 64; ++stop) stops += R"(<stop offset="0" stop-color="#F00"/><stop offset="0"/>)";
    std::string rects;
    for (int rect = 0; rect < 16; ++rect) rects += R"~(<rect width="20" height="10" fill="url(#g)"/>)~";
    const std::pair<std::string, std::string> cases[] = {
        {drawing(R"~(<rect width="20" height="10" fill="u\72l(data:image/svg+xml;base64,PHN2Zz4=)"/>)~"),
         R"~(its fill is "u\72l(data:image/svg+xml;base64,PHN2Zz4=...", which is not a colour)~"},
        {drawing(R"(<rect width="20" height="10" stroke="#000" stroke-width="\31 0"/>)"),
         R"(its stroke-width is "\31 0", which is not a number)"},
        {drawing(R"~(<rect width="20" height="10" style="fill:/**/url(data:x)"/>)~"),
         R"~(its fill is "/**/url(data:x)", which is not a colour)~"},
        {drawing(R"~(<rect width="20" height="10" fill="url(&quot;data:x&quot;)"/>)~"),
         "its fill refers to something outside it, which a sprite may not"},
        {drawing(R"~(<rect width="20" height="10" fill="URL(#g)"/>)~"),
         R"~(its fill is "URL(#g)", which is not a colour)~"},
        {drawing(R"~(<rect width="20" height="10" transform="translate(1/**/2)"/>)~"),
         R"~(its transform is "translate(1/**/2)", which is not a transform)~"},
        {drawing(R"(<path d="M0 0L1 1L2 0" stroke="#000" stroke-width="100000" )"
                 R"~(transform="scale(100000) scale(1500)"/>)~"),
         "its <path> is drawn with a pen wider than the picture's diagonal, which a sprite may not"},
        // Each pen and radius is within the bounds on its own, or under any one of its transforms.
        {drawing(R"~(<g transform="scale(30)"><path d="M0 0L1 1L2 0" stroke="#000" stroke-width="0.5" )~"
                 R"~(transform="scale(30)"/></g>)~"),
         "its <path> is drawn with a pen wider than the picture's diagonal, which a sprite may not"},
        {drawing(R"~(<path d="M0 0L1 1L2 0" stroke="#000" stroke-width="0.5" transform="scale(30) scale(30)"/>)~"),
         "its <path> is drawn with a pen wider than the picture's diagonal, which a sprite may not"},
        // Transforms that compose to more than a number holds, or to a stretch that its square would not.
        {drawing(fmt::format(R"~(<g transform="{0}"><g transform="{0}"><g transform="{0}"><rect width="1" )~"
                             R"~(height="1"/></g></g></g>)~",
                             fmt::join(std::vector<std::string>(30, "scale(1e5)"), " "))),
         "its <rect> is transformed beyond what a number can hold, which a sprite may not"},
        {drawing(fmt::format(R"~(<g transform="{}"><rect width="1" height="1" stroke="#000"/></g>)~",
                             fmt::join(std::vector<std::string>(40, "scale(1e5)"), " "))),
         "its <rect> is drawn with a pen wider than the picture's diagonal, which a sprite may not"},
        {drawing(R"~(<g transform="scale(100)"><circle r="100000"/></g>)~"),
         "its <circle> reaches more than 4 times the picture's size beyond it, which a sprite may not"},
        {drawing(R"~(<g transform="scale(100)"><circle r="10"/></g>)~"),
         "its <circle> reaches more than 4 times the picture's size beyond it, which a sprite may not"},
        {drawing(R"~(<path d="M0 0L0.)~" + std::string(62, '0') + R"~(1e99 10"/>)~"),
         "its d holds the number 0." + std::string(38, '0') + "..., beyond 100000"},
        {drawing(R"~(<linearGradient id="g">)~" + stops + R"~(<stop offset="1"/></linearGradient>)~"),
         "it holds a gradient of more than 64 stops, which a sprite may not"},
        {drawing(R"(<linearGradient id="g" x2="0.01" spreadMethod="repeat">)" + stops.substr(0, stops.size() / 2) +
                 "</linearGradient>" + rects),
         ""},
        {drawing(
             R"~(<metadata><style>rect { fill: u\72l(#g) }</style></metadata><linearGradient id="g">)~"
             R"~(<stop offset="0" stop-color="#0F0"/></linearGradient><rect width="20" height="10" fill="#F00"/>)~"),
         ""},
    };
    for (const auto& [text, fault] : cases) {
        const Sprite sprite = Sprite::Read("Kit/Bad", text);
        EXPECT_EQ(sprite.fault, fault) << text;
        if (!fault.empty()) continue;
        const desktop::Image image = desktop::Image::Rasterise(sprite, 4096);
        // Only the gradient of many stops over many rects costs more than the budget at full size.
        const bool costly = text.find("spreadMethod") != std::string::npos;
        EXPECT_EQ(image.size.x < 4096, costly) << text;
        EXPECT_GT(image.size.x, 500);
        EXPECT_EQ(std::ranges::count(image.pixels, PackedColor{0, 255, 0, 255}), 0) << text;
    }
}

/// Damaged files of the kinds that mutated sprites make: a gradient centred beyond any float, a file cut short, a
/// byte that is no text, an element closed that was never opened, and a reference to itself.
TEST(Sprites, ADamagedPictureDrawsOrGivesAnErrorThatNamesItsFile) {
    constexpr std::string_view kRoot = R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="10">)";
    const std::pair<std::string, std::string> cases[] = {
        {R"svg(<radialGradient id="g" gradientUnits="userSpaceOnUse" cy="4e38"><stop offset="0"/><stop offset="1"/>
            </radialGradient><rect width="20" height="10" fill="url(#g)"/></svg>)svg",
         "its cy holds the number 4e38, beyond 100000"},
        {R"(<rect width="20" height="10" fill="#F00"/><circle r=")",
         "it is not well-formed XML at line 1: Premature end of data in tag svg line 1"},
        {"<rect width=\"20\" height=\"10\" fill=\"#F\xFF\"/></svg>",
         "it is not well-formed XML at line 1: Input is not proper UTF-8, indicate encoding ! Bytes: 0xFF 0x22 0x2F "
         "0x3E"},
        {R"(<rect width="20" height="10"></g></svg>)",
         "it is not well-formed XML at line 1: Opening and ending tag mismatch: rect line 1 and g"},
        {R"(<use href="#a" id="a"/><rect width="20" height="10" fill="#F00"/></svg>)",
         "it holds a <use>, which a sprite may not"},
        {R"~(<rect width="20" height="10" fill="url(#nothing)"/></svg>)~",
         "its fill refers to #nothing, which is no gradient in it"},
        {R"(<rect width="20" height="10" fill="#F00"/></svg>)", ""},
    };
    for (const auto& [body, fault] : cases) {
        Sandbox sandbox;
        sandbox.content.Write("Kit/Bad.svg", std::string(kRoot) + body);
        const auto sprite = Resources::Load<Sprite>("Kit/Bad");
        const desktop::Image image = desktop::Image::Rasterise(*sprite, 40);
        // A file that is not XML gives no size of its own.
        EXPECT_EQ(image.size, fault.starts_with("it is not well-formed") ? IVec2(40, 40) : IVec2(40, 20)) << fault;
        if (fault.empty()) {
            EXPECT_THAT(sandbox.log.TakeErrors(), testing::IsEmpty());
            EXPECT_EQ(image.At(0, 0), (PackedColor{255, 0, 0, 255}));
        } else {
            EXPECT_THAT(sandbox.log.TakeErrors(), testing::ElementsAre("Kit/Bad.svg cannot be drawn: " + fault));
        }
    }
}

/// A sprite written as a UTF-16 file, with its mark.
std::string InUtf16(std::string_view text) {
    std::string wide = "\xFF\xFE";
    for (const char c : text) wide += {c, '\0'};
    return wide;
}

/// What a sprite may not hold is named, from the costliest that the SVG library draws to what reaches outside the
/// file, and the sprite is a blank picture of its own size.
TEST(Sprites, WhatASpriteMayNotHoldIsNamedAndLeavesItBlank) {
    const auto drawing = [](std::string_view body, std::string_view head = "") {
        return fmt::format(R"({}<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" )"
                           R"(width="20" height="10">{}</svg>)",
                           head, body);
    };
    std::string kernel;
    for (int cell = 0; cell < 25 * 25; ++cell) kernel += " 1";
    std::string uses = R"(<rect id="u0" width="1" height="1"/>)";
    for (int depth = 1; depth <= 8; ++depth) {
        uses += fmt::format(R"(<g id="u{}">)", depth);
        for (int copy = 0; copy < 10; ++copy) uses += fmt::format(R"(<use href="#u{}"/>)", depth - 1);
        uses += "</g>";
    }
    std::string tooMany;
    for (int shape = 0; shape < 4000; ++shape) tooMany += "<g/>";
    std::string tooDeep = "<rect/>";
    for (int level = 0; level < 32; ++level) tooDeep = "<g>" + tooDeep + "</g>";
    const std::pair<std::string, std::string> cases[] = {
        {drawing(fmt::format(R"svg(<filter id="f"><feConvolveMatrix order="25" kernelMatrix="{}"/></filter>)svg"
                             R"svg(<rect width="20" height="10" filter="url(#f)"/>)svg",
                             kernel)),
         "it holds a <filter>, which a sprite may not"},
        {drawing(R"svg(<rect width="20" height="10" style="filter: url(#f)"/>)svg"),
         "the style of a <rect> sets filter, which a sprite may not"},
        {drawing(R"(<image width="12000" height="12000" href="data:image/svg+xml;utf8,&lt;svg )"
                 R"(xmlns='http://www.w3.org/2000/svg' width='12000' height='12000'/&gt;"/>)"),
         "it holds an <image>, which a sprite may not"},
        {drawing(uses), "it holds a <use>, which a sprite may not"},
        {InUtf16(drawing("&a;", R"(<!DOCTYPE svg [<!ENTITY a "x">]>)")), "it is UTF-16, and a sprite is UTF-8"},
        {drawing("&a;", R"(<!DOCTYPE svg [<!ENTITY a "x">]>)"), "it declares an entity"},
        {drawing("", R"(<?xml-stylesheet href="style.css"?>)"),
         "it holds a processing instruction, which a sprite may not"},
        {drawing(R"(<linearGradient id="g" xlink:href="#h"/><rect id="h"/>)"),
         "its <linearGradient> refers to #h, which is no gradient in it"},
        {drawing(R"(<radialGradient id="g" href="other.svg#g"/>)"),
         "its <radialGradient> refers to something outside it, which a sprite may not"},
        {drawing(R"(<linearGradient id="g" href="#h"/><linearGradient id="h" xlink:href="#g"/>)"),
         "its gradients refer to one another in a loop, which a sprite may not"},
        {drawing(R"(<linearGradient id="g0" href="#g1"/><linearGradient id="g1" href="#g2"/>)"
                 R"(<linearGradient id="g2" href="#g3"/><linearGradient id="g3" href="#g4"/>)"
                 R"(<linearGradient id="g4" href="#g5"/><linearGradient id="g5"/>)"),
         "its <linearGradient> refers through more than 4 gradients, which a sprite may not"},
        {drawing(R"svg(<rect width="20" height="10" fill="url(file:///etc/hostname#g)"/>)svg"),
         "its fill refers to something outside it, which a sprite may not"},
        {drawing(R"~(<g mask="url(#m)"><rect width="20" height="10"/></g>)~"),
         "it holds a <g> with mask=\"...\", which a sprite may not"},
        {drawing(R"(<rect width="20" height="10" style="stroke-dasharray: 1 2"/>)"),
         "the style of a <rect> sets stroke-dasharray, which a sprite may not"},
        {drawing(R"(<path d="M0 0L1e6 10"/>)"), "its d holds the number 1e6, beyond 100000"},
        {drawing(tooMany), "it holds more than 4000 elements, which a sprite may not"},
        {drawing(tooDeep), "it nests elements more than 32 deep, which a sprite may not"},
    };
    for (const auto& [text, fault] : cases) {
        Sandbox sandbox;
        sandbox.content.Write("Kit/Bad.svg", text);
        const auto sprite = Resources::Load<Sprite>("Kit/Bad");
        EXPECT_THAT(sandbox.log.TakeErrors(), testing::ElementsAre("Kit/Bad.svg cannot be drawn: " + fault));
        // Its size is its own, but for a file whose size is not read: one not in UTF-8, or with entities.
        const bool readable = !fault.starts_with("it is UTF-16") && fault != "it declares an entity";
        EXPECT_EQ(sprite->size, readable ? Vec2(20, 10) : Vec2(64, 64)) << fault;
        const desktop::Image image = desktop::Image::Rasterise(*sprite, 40);
        EXPECT_EQ(image.size, readable ? IVec2(40, 20) : IVec2(40, 40)) << fault;
        EXPECT_EQ(std::ranges::count(image.pixels, PackedColor{}), image.size.x * image.size.y) << fault;
    }
}

/// All that the shipped sprites and a drawing tool's flat icon use still draws.
TEST(Sprites, FlatArtOfEveryAllowedKindDraws) {
    Sandbox sandbox;
    sandbox.content.Write("Kit/Flat.svg", R"svg(<?xml version="1.0" encoding="UTF-8"?>
<!-- A drawing tool's comment -->
<svg xmlns="http://www.w3.org/2000/svg" version="1.1" width="40" height="20" viewBox="0 0 40 20" data-slice="1 2 3 4">
  <title>Flat</title>
  <defs>
    <linearGradient id="l" x1="0" y1="0" x2="40" y2="0" gradientUnits="userSpaceOnUse" spreadMethod="pad">
      <stop offset="0" stop-color="#FF0000"/><stop offset="1" style="stop-color: #FF0000; stop-opacity: 1"/>
    </linearGradient>
    <radialGradient id="r" cx="0.5" cy="0.5" r="0.5" fx="0.5" fy="0.5" gradientTransform="scale(1)">
      <stop offset="0" stop-color="#00F"/>
    </radialGradient>
  </defs>
  <g transform="translate(0 0)" fill-opacity="1" stroke-linecap="round">
    <rect x="0" y="0" width="20" height="20" rx="2" ry="2" fill="url(#l)"/>
    <path d="M20 0h20v20H20z" fill="#0000FF" fill-rule="evenodd" opacity="1"/>
    <circle cx="5" cy="5" r="1" style="fill: none; stroke: #000; stroke-width: 0.5"/>
    <ellipse cx="5" cy="5" rx="1" ry="1" fill="none"/>
    <line x1="0" y1="0" x2="1" y2="1" stroke="none"/>
    <polyline points="0,0 1,1" fill="none"/><polygon points="0,0 1,0 1,1" fill="url(#r)" display="none"/>
  </g>
</svg>)svg");
    const auto sprite = Resources::Load<Sprite>("Kit/Flat");
    EXPECT_EQ(sprite->size, Vec2(40, 20));
    EXPECT_EQ(sprite->slice, Vec4(1, 2, 3, 4));
    const desktop::Image image = desktop::Image::Rasterise(*sprite, 40);
    EXPECT_EQ(image.At(10, 10), (PackedColor{255, 0, 0, 255}));
    EXPECT_EQ(image.At(30, 10), (PackedColor{0, 0, 255, 255}));
}

/// An icon editor's export of 40 styled paths with relative curves and arcs, in a translated layer, with all that the
/// editor keeps for itself.
std::string EditorExport() {
    std::string paths;
    for (int path = 0; path < 40; ++path) {
        std::string d = fmt::format("m {},{} ", 10 + path * 2, 10);
        for (int step = 0; step < 20; ++step) d += "c 0.25,0.5 0.5,0.5 0.75,0 a 0.5,0.5 0 0 1 0.25,0.5 ";
        paths += fmt::format(R"(
    <path inkscape:connector-curvature="0" sodipodi:nodetypes="cccc" id="path{}"
       style="fill:#ff0000;fill-opacity:1;fill-rule:nonzero;stroke:#000000;stroke-width:0.264583px;stroke-linecap:butt;stroke-linejoin:miter;stroke-opacity:1;stroke-dasharray:none;paint-order:normal"
       d="{}z" />)",
                             path, d);
    }
    return fmt::format(R"svg(<?xml version="1.0" encoding="UTF-8" standalone="no"?>
<!-- Created with an icon editor -->
<svg width="100" height="100" viewBox="0 0 100 100" version="1.1" id="svg5" xml:space="preserve"
   inkscape:version="1.2.2" sodipodi:docname="icon.svg"
   xmlns:inkscape="http://www.inkscape.org/namespaces/inkscape"
   xmlns:sodipodi="http://sodipodi.sourceforge.net/DTD/sodipodi-0.dtd"
   xmlns="http://www.w3.org/2000/svg" xmlns:svg="http://www.w3.org/2000/svg"
   xmlns:rdf="http://www.w3.org/1999/02/22-rdf-syntax-ns#" xmlns:cc="http://creativecommons.org/ns#"
   xmlns:dc="http://purl.org/dc/elements/1.1/">
  <sodipodi:namedview id="namedview7" pagecolor="#ffffff" inkscape:zoom="2"><inkscape:grid id="grid1"/></sodipodi:namedview>
  <defs id="defs2" />
  <metadata id="metadata1"><rdf:RDF><cc:Work rdf:about=""><dc:title>Icon</dc:title></cc:Work></rdf:RDF></metadata>
  <g inkscape:label="Layer 1" inkscape:groupmode="layer" id="layer1" transform="translate(0,-2)"
     style="display:inline;opacity:1">
    <svg:rect style="fill:#ff0000;stroke:none" id="rect1" width="100" height="4" x="0" y="96" />{}
  </g>
</svg>)svg",
                       paths);
}

/// An icon editor's gradients, which take their stops from another through a link, and the units too where they give
/// none: a radial one in the lower half, red at its centre.
constexpr std::string_view kLinkedGradients = R"svg(<?xml version="1.0" encoding="UTF-8"?>
<svg width="100" height="100" viewBox="0 0 100 100" xmlns="http://www.w3.org/2000/svg"
   xmlns:xlink="http://www.w3.org/1999/xlink" xmlns:inkscape="http://www.inkscape.org/namespaces/inkscape">
  <defs id="defs2">
    <linearGradient id="linearGradient1" inkscape:collect="always">
      <stop style="stop-color:#ff0000;stop-opacity:1" offset="0" id="stop1"/>
      <stop style="stop-color:#ff0000;stop-opacity:1" offset="0.5" id="stop2"/>
      <stop style="stop-color:#0000ff;stop-opacity:0" offset="1" id="stop3"/>
    </linearGradient>
    <linearGradient inkscape:collect="always" xlink:href="#linearGradient1" id="linearGradient2" x1="0" y1="25"
       x2="100" y2="25" gradientUnits="userSpaceOnUse"/>
    <radialGradient inkscape:collect="always" xlink:href="#linearGradient2" id="radialGradient3" cx="50" cy="75"
       r="25"/>
  </defs>
  <rect style="fill:url(#linearGradient2)" width="100" height="50"/>
  <circle style="fill:url(#radialGradient3)" cx="50" cy="75" r="25"/>
</svg>)svg";

/// What artists draw is drawn as large as asked, and not refused: a big file, a long outline that does not cross
/// itself, many small parts, a round coin as one polygon, and an icon editor's exports.
TEST(Sprites, OrdinaryArtDraws) {
    std::string coin, traced, parts;
    for (int point = 0; point < 127; ++point) {
        const double angle = 2 * std::numbers::pi * point / 127;
        coin += fmt::format("{:.3f},{:.3f} ", 50 + 48 * std::cos(angle), 50 + 48 * std::sin(angle));
    }
    for (int point = 0; point < 4000; ++point) {
        const double angle = 2 * std::numbers::pi * point / 4000, radius = 45 + 3 * std::sin(angle * 60);
        traced += fmt::format("{}{:.5f} {:.5f}", point == 0 ? "M" : "L", 50 + radius * std::cos(angle),
                              50 + radius * std::sin(angle));
    }
    for (int part = 0; part < 300; ++part) {
        parts += fmt::format(R"(<rect x="{}" y="{}" width="4" height="4" rx="1" fill="#{:06X}"/>)", part % 20 * 5,
                             part / 20 * 5, 0xFF0000 + part);
    }
    const auto drawing = [](std::string_view body) {
        return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100">{}</svg>)", body);
    };
    // Each with a pixel that is red.
    const std::pair<std::string, IVec2> cases[] = {
        {drawing(fmt::format(R"(<polygon points="{}" fill="#FF0000"/>)", coin)), {512, 512}},
        {drawing(fmt::format(R"(<path d="{}z" fill="#FF0000" stroke="#000" stroke-width="0.5"/>)", traced)),
         {512, 512}},
        {drawing(parts), {530, 530}},
        {EditorExport(), {300, 40}},
        {std::string(kLinkedGradients), {512, 256}},
        // A gradient defined after its first use, as a design tool writes its definitions last.
        {drawing(R"~(<rect width="100" height="100" fill="url(#late)"/><defs><linearGradient id="late">)~"
                 R"~(<stop stop-color="#F00"/></linearGradient></defs>)~"),
         {512, 512}},
    };
    EXPECT_GT(cases[1].first.size(), 64 * 1024);
    EXPECT_GT(cases[3].first.size(), 34 * 1024);
    for (const auto& [text, red] : cases) {
        Sandbox sandbox;
        sandbox.content.Write("Kit/Art.svg", text);
        const auto sprite = Resources::Load<Sprite>("Kit/Art");
        EXPECT_THAT(sandbox.log.TakeErrors(), testing::IsEmpty()) << text.substr(0, 200);
        const desktop::Image image = desktop::Image::Rasterise(*sprite, 1024);
        ASSERT_EQ(image.size, IVec2(1024, 1024)) << text.substr(0, 200);
        EXPECT_EQ(image.At(red.x, red.y)[0], 255) << text.substr(0, 200);
        EXPECT_EQ(image.At(red.x, red.y)[3], 255) << text.substr(0, 200);
    }
}

/// Every transform is composed with the viewBox before a shape is weighed, and it is weighed only where it lies on the
/// picture.
TEST(Sprites, AShapeWeighsWhatItBecomesOnceItsTransformsAreComposed) {
    struct Case {
        std::string body;
        double plainArea, blendedArea, edgeRows, crossings;
    };
    const Case cases[] = {
        {R"(<rect width="5" height="5"/>)", 0.25, 0, 1, 0},
        {R"~(<g transform="scale(2)"><rect width="5" height="5"/></g>)~", 1, 0, 2, 0},
        {R"~(<g transform="translate(5 0)"><rect transform="scale(2)" width="5" height="5"/></g>)~", 0.5, 0, 2, 0},
        {R"(<svg viewBox="0 0 1 1" width="10" height="10"><rect width="0.5" height="0.5"/></svg>)", 0.25, 0, 1, 0},
        {R"(<rect width="5" height="5" fill-opacity="0.5"/>)", 0, 0.25, 1, 0},
        {R"(<rect width="5" height="5" style="fill-opacity: 0.5"/>)", 0, 0.25, 1, 0},
        {R"(<polygon points="0,0 10,10 10,0 0,10"/>)", 1, 0, 4, 1},
        {R"(<polygon points="0,0 10,10 10,0 0,10" fill="none" stroke="#000" stroke-width="0"/>)", 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        const std::string text =
            c.body.starts_with("<svg") ? c.body : R"(<svg width="10" height="10">)" + c.body + "</svg>";
        const Sprite sprite = Sprite::Read("Kit/Weighed", text);
        ASSERT_TRUE(sprite.drawing) << sprite.fault;
        const Sprite::Weight& weight = sprite.drawing->Weighs();
        EXPECT_NEAR(weight.plainArea, c.plainArea, 1e-6) << c.body;
        EXPECT_NEAR(weight.blendedArea, c.blendedArea, 1e-6) << c.body;
        EXPECT_NEAR(weight.edgeRows, c.edgeRows, 1e-6) << c.body;
        EXPECT_NEAR(weight.crossings, c.crossings, 1e-6) << c.body;
    }
}

/// A pen is weighed as the library strokes it: a cap at each end of every open part, zero-length ones too, a join at
/// every corner, and the pieces of it that overlap; a miter's spike counts in how far it reaches.
TEST(Sprites, APenWeighsItsCapsJoinsAndOverlaps) {
    struct Case {
        std::string body;
        double roundEnds, roundEndPens, squareEnds, penOverlaps;
    };
    const auto stroked = [](std::string_view shape, std::string_view pen) {
        return fmt::format(R"(<{} fill="none" stroke="#000" {}/>)", shape, pen);
    };
    // Pens of 0.4, 0.2 and 0.1 of the picture, whose square roots are 0.632, 0.447 and 0.316.
    const Case cases[] = {
        {stroked(R"(path d="M5 5h0")", R"(stroke-width="4" stroke-linecap="round")"), 1.265, 0.8, 0, 0},
        {stroked(R"(path d="M5 5h0")", R"(stroke-width="4" stroke-linecap="square")"), 0, 0, 1.265, 0},
        {stroked(R"(path d="M5 5h0")", R"(stroke-width="4")"), 0, 0, 0, 0},
        {stroked(R"(path d="M2 5h0M3 5h0M8 5h0")", R"(stroke-width="2" stroke-linecap="square")"), 0, 0, 2.683, 1},
        // It turns by three quarters of a half turn; a closed part has no caps.
        {stroked(R"(polyline points="1,5 9,5 5,9")", R"(stroke-width="1" stroke-linejoin="round")"), 0.237, 0.075, 0,
         0},
        {stroked(R"(rect width="5" height="5")", R"(stroke-width="1" stroke-linejoin="round")"), 0.632, 0.2, 0, 0},
        {stroked(R"(polyline points="1,5 9,5 5,9")", R"(stroke-width="1" stroke-linecap="round")"), 0.632, 0.2, 0, 0},
    };
    for (const Case& c : cases) {
        const Sprite sprite = Sprite::Read("Kit/Pen", R"(<svg width="10" height="10">)" + c.body + "</svg>");
        ASSERT_TRUE(sprite.drawing) << sprite.fault;
        const Sprite::Weight& weight = sprite.drawing->Weighs();
        EXPECT_NEAR(weight.roundEnds, c.roundEnds, 1e-3) << c.body;
        EXPECT_NEAR(weight.roundEndPens, c.roundEndPens, 1e-6) << c.body;
        EXPECT_NEAR(weight.squareEnds, c.squareEnds, 1e-3) << c.body;
        EXPECT_NEAR(weight.penOverlaps, c.penOverlaps, 1e-6) << c.body;
    }

    // A corner whose miter reaches 95 times half the pen, 4.75 pictures beyond it: within the limit of 100, and
    // beveled by the usual limit of 4.
    const std::string corner = R"(<svg width="10" height="10"><polyline points="1,4.9579 5,5 1,5.0421" )"
                               R"(fill="none" stroke="#000" stroke-width="1" stroke-miterlimit="{}"/></svg>)";
    EXPECT_EQ(Sprite::Read("Kit/Spike", fmt::format(fmt::runtime(corner), 100)).fault,
              "its <polyline> reaches more than 4 times the picture's size beyond it, which a sprite may not");
    EXPECT_EQ(Sprite::Read("Kit/Spike", fmt::format(fmt::runtime(corner), 4)).fault, "");

    // Long pieces that overlap are counted apart from short ones: the first and last of a Z cross, and its middle
    // meets each end to end.
    const Sprite zed =
        Sprite::Read("Kit/Zed", R"(<svg width="10" height="10">)" +
                                    stroked(R"(polyline points="1,1 9,9 1,9 9,1")", R"(stroke-width="1")") + "</svg>");
    ASSERT_TRUE(zed.drawing) << zed.fault;
    EXPECT_EQ(zed.drawing->Weighs().longPenOverlaps, 1);
    EXPECT_EQ(zed.drawing->Weighs().penOverlaps, 0);
}

/// A group at an opacity is drawn on a picture of its own, as wide as the whole and as tall as all that it holds, and
/// a shape at an opacity within it on a whole picture, held at the same time.
TEST(Sprites, AGroupAtAnOpacityWeighsAsALayerOfAllItCovers) {
    const Sprite sprite = Sprite::Read("Kit/Layers", R"(<svg width="10" height="10">
        <rect x="8" y="8" width="2" height="2"/>
        <g opacity="0.5"><rect width="2" height="2"/><rect x="5" y="3" width="2" height="2" opacity="0.5"/></g>
        </svg>)");
    ASSERT_TRUE(sprite.drawing) << sprite.fault;
    EXPECT_EQ(sprite.drawing->Weighs().layers, 2);
    EXPECT_NEAR(sprite.drawing->Weighs().layerArea, 0.5 + 1, 1e-6);
    EXPECT_NEAR(sprite.drawing->Weighs().largestLayer, 0.5 + 1, 1e-6);
}

/// A sprite that would take a noticeable pause to draw as large as asked is drawn smaller, to be stretched; one that
/// would at any size is refused by name.
TEST(Sprites, OneThatWouldCostAPauseIsDrawnSmallerOrNotAtAll) {
    std::string shapes;
    for (int shape = 0; shape < 16; ++shape) shapes += R"svg(<rect width="10" height="10" opacity="0.5"/>)svg";
    const Sprite costly = Sprite::Read("Kit/Costly", R"(<svg width="10" height="10">)" + shapes + "</svg>");
    // Each pixel costs 1.8 ns for the picture, and each of the 16 shapes 0.25 ns to paint it blended, 0.9 ns for the
    // whole at each shape's opacity and 1.5 ns for the picture of its own that it covers: 44.2 ns. With 4.5 us for
    // each shape, and 5 ns for each row of their 32 edges that stand upright and 600 ns for each of their 64 edges,
    // 1060 pixels square cost 50 ms.
    EXPECT_EQ(desktop::Image::Rasterise(costly, 4096).size, IVec2(1060, 1060));
    EXPECT_EQ(desktop::Image::Rasterise(costly, 100).size, IVec2(100, 100));
    const Sprite plain =
        Sprite::Read("Kit/Plain", R"(<svg width="10" height="10"><rect width="10" height="10"/></svg>)");
    EXPECT_EQ(desktop::Image::Rasterise(plain, 4096).size, IVec2(4096, 4096));

    // A dotted line of 3120 dots of a pen of 12, as an artist draws one: each round-capped dot takes 15 us at 512
    // pixels wide.
    std::string dots;
    for (int dot = 0; dot < 3120; ++dot) dots += fmt::format("M{} {}h0", 8 + dot % 60 * 4, 8 + dot / 60 * 4.5);
    const Sprite dotted = Sprite::Read("Kit/Dotted", R"(<svg width="256" height="256"><path d=")" + dots +
                                                         R"(" fill="none" stroke="#000" stroke-width="12" )"
                                                         R"(stroke-linecap="round"/></svg>)");
    ASSERT_TRUE(dotted.drawing) << dotted.fault;
    EXPECT_LE(desktop::AffordableWidth(dotted, 4096), 600);

    std::string crossing;
    for (int point = 0; point < 4000; ++point)
        crossing += fmt::format("{},{} ", point * 7919 % 100, point * 104729 % 97);
    const Sprite tangle =
        Sprite::Read("Kit/Tangle", R"(<svg width="100" height="100"><polygon points=")" + crossing + R"("/></svg>)");
    EXPECT_THAT([&] { desktop::Image::Rasterise(tangle, 1024); },
                testing::ThrowsMessage<std::runtime_error>(
                    "Kit/Tangle.svg cannot be drawn: it would cost a pause to draw at any size"));
}

/// What the cost model misses costs one pause, never one for each size that a sprite is shown at: a sprite that took
/// more than twice the budget is named once, with both figures, and is drawn no larger again, and only so large as
/// keeps what the model missed within the budget. One that overruns even so is not drawn again.
TEST(Sprites, OneThatTookAPauseToDrawIsNamedOnceAndDrawnSmallerFromThenOn) {
    Sandbox sandbox;
    const Sprite plain =
        Sprite::Read("Kit/Plain", R"(<svg width="10" height="10"><rect width="10" height="10"/></svg>)");
    desktop::DrawingWatch watch;
    // What is drawn here is small, so that it takes far less than the budget in any build.
    watch.Drew(plain, {2048, 2048}, 99);
    EXPECT_EQ(watch.Widest(plain, 4096), 4096);
    EXPECT_EQ(desktop::Image::Rasterise(plain, 64, watch).size, IVec2(64, 64));

    // Modelled at 1.95 ns a pixel, 4.5 us for the shape and 0.6 us for each of its 4 edges, and 5 ns for each row of
    // its 2 upright ones: 8.2 ms. The 283 ns a pixel that it took beyond that leave 418 pixels wide within 50 ms.
    watch.Drew(plain, {2048, 2048}, 1200);
    EXPECT_EQ(sandbox.log.Count("Kit/Plain.svg took 1200 ms to draw at 2048x2048, where its cost was worked out as "
                                "8.2 ms; it is drawn at most 418 wide from now on"),
              1);
    EXPECT_EQ(watch.Widest(plain, 4096), 418);
    EXPECT_EQ(watch.Widest(plain, 100), 100);
    EXPECT_EQ(desktop::Image::Rasterise(plain, 4096, watch).size, IVec2(418, 418));
    watch.Drew(plain, {418, 418}, 300);
    EXPECT_EQ(watch.Widest(plain, 4096), 0);
    EXPECT_EQ(sandbox.log.Count("Kit/Plain.svg took 300 ms to draw again at 418x418, where its cost was worked out as "
                                "0.4 ms; it is not drawn again"),
              1);
    EXPECT_THAT(
        [&] { desktop::Image::Rasterise(plain, 40, watch); },
        testing::ThrowsMessage<std::runtime_error>("Kit/Plain.svg cannot be drawn: it took a pause to draw before"));
    watch.Drew(plain, {418, 418}, 300);
    EXPECT_EQ(sandbox.log.Count("Kit/Plain.svg took"), 2);

    // Where what was missed leaves no size within the budget, the sprite is not drawn again at once.
    const Sprite other = Sprite::Read("Kit/Other", R"(<svg width="10" height="10"><circle r="5"/></svg>)");
    EXPECT_EQ(watch.Widest(other, 4096), 4096);
    watch.Drew(other, {1, 1}, 500);
    EXPECT_EQ(watch.Widest(other, 4096), 0);
    EXPECT_EQ(sandbox.log.Count("Kit/Other.svg took 500 ms to draw at 1x1, where its cost was worked out as 0.0 ms; "
                                "it is not drawn again"),
              1);
}

/// The window goes without an icon rather than the game not starting.
TEST(WindowIcon, IsLeftOutWhenItsSpriteCannotBeDrawn) {
    Sandbox sandbox;
    sandbox.content.Write("Kit/Icons/logo.svg", R"(<svg width="8" height="8"><filter/></svg>)");
    sandbox.content.Write("Kit/Icons/good.svg", R"(<svg width="8" height="8"/>)");
    EXPECT_FALSE(desktop::WindowIcon("Kit/Icons/logo"));
    EXPECT_THAT(
        sandbox.log.TakeErrors(),
        testing::ElementsAre("Kit/Icons/logo.svg cannot be drawn: it holds a <filter>, which a sprite may not"));
    ASSERT_TRUE(desktop::WindowIcon("Kit/Icons/good"));
    EXPECT_EQ(desktop::WindowIcon("Kit/Icons/good")->size, IVec2(128, 128));
    // Its taller side is the icon's, down to a width of one pixel.
    sandbox.content.Write("Kit/Icons/tall.svg", R"(<svg width="10" height="40"/>)");
    sandbox.content.Write("Kit/Icons/thin.svg", R"(<svg width="1" height="255"/>)");
    EXPECT_EQ(desktop::WindowIcon("Kit/Icons/tall")->size, IVec2(32, 128));
    EXPECT_EQ(desktop::WindowIcon("Kit/Icons/thin")->size, IVec2(1, 255));
}

TEST(Sprites, ShowNothingOfAFileOutsideThemselves) {
    const TempFolder folder;
    desktop::Image red({4, 4});
    std::ranges::fill(red.pixels, PackedColor{255, 0, 0, 255});
    const std::string picture = (folder.Path() / "red.png").string();
    red.SavePng(picture);
    const std::string drawing = (folder.Path() / "red.svg").string();
    std::ofstream(drawing)
        << R"(<svg xmlns="http://www.w3.org/2000/svg"><rect id="r" width="4" height="4" fill="#F00"/></svg>)";
    const auto shown = [](std::string_view body) {
        const Sprite sprite = Sprite::Read("Kit/Outside", fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" )"
                                                                      R"(xmlns:xlink="http://www.w3.org/1999/xlink" )"
                                                                      R"(width="4" height="4">{}</svg>)",
                                                                      body));
        std::string seen;
        for (const PackedColor& pixel : desktop::Image::Rasterise(sprite, 4).pixels) seen += pixel[0] > 0 ? 'R' : '.';
        return seen;
    };
    // What is drawn from the sprite itself is shown, so that what follows shows nothing for a reason.
    EXPECT_EQ(shown(R"(<rect width="4" height="4" fill="#F00"/>)"), std::string(16, 'R'));
    const std::string references[] = {
        fmt::format(R"(<image href="{}" width="4" height="4"/>)", picture),
        fmt::format(R"(<image href="file://{}" width="4" height="4"/>)", picture),
        fmt::format(R"(<image xlink:href="{}" width="4" height="4"/>)", picture),
        R"(<image href="red.png" width="4" height="4"/>)",
        fmt::format(R"(<use href="file://{}#r"/>)", drawing),
        fmt::format(R"(<use href="{}#r"/>)", drawing),
        fmt::format(R"~(<rect width="4" height="4" fill="url({}#r)"/>)~", drawing),
    };
    for (const std::string& reference : references) {
        EXPECT_EQ(shown(reference), std::string(16, '.')) << reference;
    }
}

TEST(Letterbox, KeepsThePictureBetweenTheTallestAndTheWidestShape) {
    const std::array<IVec2, 3> cases[] = {
        {{{540, 960}, {0, 0}, {540, 960}}},
        {{{1920, 1080}, {555, 0}, {810, 1080}}},
        {{{360, 1000}, {0, 80}, {360, 840}}},
    };
    for (const auto& [window, origin, size] : cases) {
        EXPECT_EQ(desktop::Letterbox::In(window).origin, origin);
        EXPECT_EQ(desktop::Letterbox::In(window).size, size);
    }
}

}  // namespace
