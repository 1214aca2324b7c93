#include <fstream>

#include "desktop/FrameTimer.h"
#include "desktop/Host.h"
#include "desktop/Image.h"
#include "desktop/Screenshot.h"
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
    const engine::Sprite sprite{.path = "Kit/Halves",
                                .svg = R"(<svg width="2" height="2">
        <rect width="2" height="1" fill="#FF0000" fill-opacity="0.5"/><rect y="1" width="2" height="1" fill="#0000FF"/>
        </svg>)",
                                .size = {2, 2}};
    const desktop::Image image = desktop::Image::Rasterise(sprite, 4);
    ASSERT_EQ(image.size, IVec2(4, 4));
    EXPECT_EQ(image.At(1, 0), (PackedColor{0, 0, 255, 255}));
    const PackedColor halfRed = image.At(2, 3);
    EXPECT_NEAR(halfRed[0], 128, 1);
    EXPECT_EQ(halfRed[1], 0);
    EXPECT_EQ(halfRed[2], 0);
    EXPECT_NEAR(halfRed[3], 128, 1);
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
        {R"(<rect width="20" height="10" fill="#F00"/></svg>)", ""},
    };
    for (const auto& [body, fault] : cases) {
        const engine::Sprite sprite{.path = "Kit/Bad", .svg = std::string(kRoot) + body, .size = {20, 10}};
        try {
            const desktop::Image image = desktop::Image::Rasterise(sprite, 40);
            EXPECT_EQ(fault, "") << body;
            EXPECT_EQ(image.size, IVec2(40, 20));
        } catch (const std::runtime_error& error) {
            EXPECT_EQ(error.what(), "Kit/Bad.svg cannot be drawn: " + fault) << body;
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
    for (int shape = 0; shape < 128; ++shape) tooMany += R"(<rect width="1" height="1"/>)";
    std::string tooBlended;
    for (int shape = 0; shape < 17; ++shape) tooBlended += R"(<rect width="20" height="10" opacity="0.5"/>)";
    std::string tooDeep = "<rect/>";
    for (int level = 0; level < 8; ++level) tooDeep = "<g>" + tooDeep + "</g>";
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
        {drawing(R"(<linearGradient id="g" xlink:href="#h"/>)"),
         "it holds a <linearGradient> with xlink:href=\"...\", which a sprite may not"},
        {drawing(R"svg(<rect width="20" height="10" fill="url(file:///etc/hostname#g)"/>)svg"),
         "its fill refers to something outside it, which a sprite may not"},
        {drawing(R"(<g opacity="0.5"><rect width="20" height="10"/></g>)"),
         "it holds a <g> with opacity=\"...\", which a sprite may not"},
        {drawing(R"(<path d="M0 0L1e6 10"/>)"), "its d holds the number 1e6, beyond 100000"},
        {drawing(tooMany), "it holds more than 128 elements, which a sprite may not"},
        {drawing(tooDeep), "it nests elements more than 8 deep, which a sprite may not"},
        {drawing(tooBlended),
         "it holds more than 16 shapes painted with a gradient or at an opacity, which a sprite may not"},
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
        // Drawn without loading, it is refused the same way.
        EXPECT_THAT(
            [&] {
                desktop::Image::Rasterise({.path = "Kit/Bad", .svg = text, .size = {20, 10}}, 40);
            },
            testing::ThrowsMessage<std::runtime_error>("Kit/Bad.svg cannot be drawn: " + fault));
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

/// A sprite that would take a noticeable pause to draw as large as asked is drawn smaller, to be stretched.
TEST(Sprites, OneThatWouldCostAPauseIsDrawnSmaller) {
    std::string shapes;
    for (int shape = 0; shape < 16; ++shape)
        shapes += R"svg(<rect width="10" height="10" fill="url(#g)" opacity="0.5"/>)svg";
    const Sprite costly{
        .path = "Kit/Costly",
        .svg = R"(<svg width="10" height="10"><linearGradient id="g"><stop offset="0"/></linearGradient>)" + shapes +
               "</svg>",
        .size = {10, 10}};
    // Each shape costs 1 + 50 + 17 plain pixels for each of its pixels, and the picture 20, so at most
    // 166e6 / 1108 = 149819 pixels.
    EXPECT_EQ(desktop::Image::Rasterise(costly, 4096).size, IVec2(387, 387));
    const Sprite plain{.path = "Kit/Plain",
                       .svg = R"(<svg width="10" height="10"><rect width="10" height="10"/></svg>)",
                       .size = {10, 10}};
    // 166e6 / 21 pixels at most.
    EXPECT_EQ(desktop::Image::Rasterise(plain, 4096).size, IVec2(2811, 2811));
    EXPECT_EQ(desktop::Image::Rasterise(costly, 100).size, IVec2(100, 100));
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
    const std::string references[] = {
        fmt::format(R"(<image href="{}" width="4" height="4"/>)", picture),
        fmt::format(R"(<image href="file://{}" width="4" height="4"/>)", picture),
        fmt::format(R"(<image xlink:href="{}" width="4" height="4"/>)", picture),
        R"(<image href="red.png" width="4" height="4"/>)",
        fmt::format(R"(<use href="file://{}#r"/>)", drawing),
        fmt::format(R"(<use href="{}#r"/>)", drawing),
    };
    for (const std::string& reference : references) {
        const engine::Sprite sprite{.path = "Kit/Outside",
                                    .svg = R"(<svg xmlns="http://www.w3.org/2000/svg" )"
                                           R"(xmlns:xlink="http://www.w3.org/1999/xlink" width="4" height="4">)" +
                                           reference + "</svg>",
                                    .size = {4, 4}};
        std::string shown;
        try {
            const desktop::Image image = desktop::Image::Rasterise(sprite, 4);
            for (const PackedColor& pixel : image.pixels) shown += pixel[0] > 0 ? 'R' : '.';
        } catch (const std::runtime_error& error) {
            EXPECT_THAT(error.what(), testing::StartsWith("Kit/Outside.svg cannot be drawn: ")) << reference;
        }
        EXPECT_THAT(shown, testing::Not(testing::HasSubstr("R"))) << reference;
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
