#include <algorithm>
#include <string>
#include <vector>

#include "desktop/Image.h"
#include "engine/render/Sprite.h"
#include "support/Files.h"
#include "support/Paths.h"

using namespace engine;

namespace {

/// A drawing tool's export with its root at a point of the page, its classes in a style sheet, and a layer's name.
constexpr std::string_view kClassedExport = R"svg(<?xml version="1.0" encoding="utf-8"?>
<!-- Generator: a drawing tool -->
<svg version="1.1" id="Layer_1" xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" x="0px"
	 y="0px" viewBox="0 0 64 64" style="enable-background:new 0 0 64 64;" xml:space="preserve">
<style type="text/css">
	.st0{fill:#E94E1B;}
	.st1{fill:none;stroke:#1D1D1B;stroke-width:2;stroke-miterlimit:10;}
	/* Two classes that share a rule, and one that a later rule paints again. */
	.st2,.st3{fill:#0080FF;fill-opacity:0.5}
	.st3{fill:#00A000 !important}
	.st4{fill:#FFFF00}
</style>
<g data-name="Layer 1">
	<rect x="4" y="4" class="st0" width="56" height="56"/>
	<circle class="st1" cx="32" cy="32" r="20"/>
	<polygon class="st2" points="10,50 32,12 54,50 "/>
	<rect x="20" y="40" class="st3 st4" width="24" height="8" fill="#000" style="fill:#00F"/>
</g>
</svg>
)svg";

/// A frame of a design tool: clipped to its bounds, with its gradients and clip defined after their first use.
constexpr std::string_view kFramedExport =
    R"svg(<svg width="24" height="24" viewBox="0 0 24 24" fill="none" xmlns="http://www.w3.org/2000/svg">
<g clip-path="url(#clip0_12_34)">
<path d="M12 2C6.48 2 2 6.48 2 12s4.48 10 10 10 10-4.48 10-10S17.52 2 12 2z" fill="url(#paint0_linear_12_34)"/>
<path fill-rule="evenodd" clip-rule="evenodd" d="M4 4h16v16H4zM8 8v8h8V8z" fill="#1E1E1E" fill-opacity="0.8"/>
<rect x="-2" y="10" width="28" height="4" fill="#FFC700"/>
</g>
<defs>
<linearGradient id="paint0_linear_12_34" x1="12" y1="2" x2="12" y2="22" gradientUnits="userSpaceOnUse">
<stop stop-color="#FF5C00"/>
<stop offset="1" stop-color="#FFB800" stop-opacity="0.6"/>
</linearGradient>
<clipPath id="clip0_12_34">
<path d="M2 2h20v20H2zM9 9h6v6H9z" clip-rule="evenodd" fill="white"/>
</clipPath>
</defs>
</svg>
)svg";

/// A drawing editor's plain export, sized in millimetres, with its pen painted under the fill.
constexpr std::string_view kPlainExport = R"svg(<?xml version="1.0" encoding="UTF-8" standalone="no"?>
<svg width="50mm" height="50mm" viewBox="0 0 50 50" version="1.1" id="svg1" xmlns="http://www.w3.org/2000/svg">
  <defs id="defs1" />
  <g id="layer1">
    <path style="fill:#00ff00;fill-opacity:1;stroke:#000080;stroke-width:4;stroke-linecap:round;stroke-linejoin:round;stroke-dasharray:none;paint-order:stroke fill markers" d="M 10,10 H 40 V 40 H 10 Z" id="rect1" />
    <circle style="fill:hsl(300, 76%, 72%);stroke:none" cx="25" cy="25" r="8" shape-rendering="crispEdges" />
    <path d="M 5,45 L 45,45" style="stroke:#ff0000;stroke-width:1.5pt;stroke-dasharray:0" />
  </g>
</svg>
)svg";

/// An icon set's file, sized by its viewBox alone, painted in the colour of what shows it.
constexpr std::string_view kIcon =
    R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 24 24" fill="none" stroke="currentColor" stroke-width="2" stroke-linecap="round" stroke-linejoin="round" aria-hidden="true" role="img" focusable="false" data-icon="heart"><path d="M20.84 4.61a5.5 5.5 0 0 0-7.78 0L12 5.67l-1.06-1.06a5.5 5.5 0 0 0-7.78 7.78l1.06 1.06L12 21.23l7.78-7.78 1.06-1.06a5.5 5.5 0 0 0 0-7.78z"/><g color="Orchid"><circle cx="12" cy="11" r="3" fill="CurrentColor" stroke="none"/></g></svg>)svg";

/// Every form of colour and length that CSS gives, with quoted references, important declarations and a group at an
/// opacity over shapes that overlap. Its font's size, which the game passes over, tells the library that an em is 16
/// pixels, as in CSS and the drawing tools, rather than its own 12.
constexpr std::string_view kSwatches =
    R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="80" height="40" viewBox="0 0 80 40" font-size="16px">
  <linearGradient id="g"><stop offset="0" stop-color="rgb(255 0 0)"/><stop offset="1" stop-color="transparent"/></linearGradient>
  <rect width="10" height="10" fill="rgb(255 0 0)"/>
  <rect x="10" width="10" height="10" fill="rgba(0, 0, 255, .5)"/>
  <rect x="20" width="10" height="10" fill="rgb(100%, 50%, 0%)"/>
  <rect x="30" width="10" height="10" fill="hsl(120 100% 25%)"/>
  <rect x="40" width="10" height="10" fill="hsla(240, 100%, 50%, 0.3)"/>
  <rect x="50" width="10" height="10" fill="#f0f8"/>
  <rect x="60" width="10" height="10" fill="#ff000080"/>
  <rect x="70" width="10" height="10" fill="orchid" stroke="rgb(0 0 0 / 50%)"/>
  <rect y="10" width="12.5%" height="0.625em" style="fill: url('#g')" fill="#000"/>
  <rect x="10" y="10" width="10" height="10" style="fill:url(&quot;#g&quot;)"/>
  <rect x="20pt" y="10" width="7.5pt" height="10" fill="teal" stroke="black" stroke-width="0.5mm"/>
  <rect x="30" y="10" width="0.1in" height="1cm" fill="darkslategray"/>
  <rect x="40" y="10" width="6pc" height="10" fill="transparent" stroke="currentcolor"/>
  <g opacity="0.5"><rect y="25" width="30" height="10" fill="#f00"/><rect x="20" y="25" width="30" height="10" fill="#00f"/></g>
  <rect x="55" y="25" width="20" height="10" fill="#0f0" opacity="50%"/>
  <rect x="75" y="25" width="5" height="10" style="fill: #0ff !important; fill: #f00" fill="#000"/>
</svg>
)svg";

int MostDifference(const desktop::Image& a, const desktop::Image& b) {
    int most = a.size == b.size ? 0 : 256;
    for (std::size_t i = 0; most < 256 && i < a.pixels.size(); ++i) {
        for (int channel = 0; channel < 4; ++channel) {
            most = std::max(most, std::abs(a.pixels[i][channel] - b.pixels[i][channel]));
        }
    }
    return most;
}

}  // namespace

/// What the usual drawing tools export draws from the game's text as the SVG library draws the file itself.
TEST(SpriteExports, DrawAsTheirEditorDrewThem) {
    const std::pair<std::string, std::string> cases[] = {
        {"classed", std::string(kClassedExport)},
        {"framed", std::string(kFramedExport)},
        {"plain", std::string(kPlainExport)},
        {"icon", std::string(kIcon)},
        {"swatches", std::string(kSwatches)},
        // A rotated pen with round joins, small enough that the library's arcs show any other composing.
        {"perk-walk-speed-multi", ReadFile(ShippedContent() / "Hospital/RefTextures/perk-walk-speed-multi.svg")},
    };
    for (const auto& [name, text] : cases) {
        const Sprite sprite = Sprite::Read(name, text);
        ASSERT_EQ(sprite.fault, "") << name;
        for (const int width : {128, 300}) {
            const IVec2 size{width, static_cast<int>(std::lround(width * sprite.size.y / sprite.size.x))};
            const desktop::Image own = desktop::Image::OfSvgText(text, size);
            const desktop::Image drawn = desktop::Image::Rasterise(sprite, width);
            EXPECT_LE(MostDifference(own, drawn), 1) << name << " at " << width;
            // Each draws something of its own, so that agreeing shows something.
            EXPECT_GT(std::ranges::count_if(own.pixels, [](const PackedColor& pixel) { return pixel[3] > 0; }),
                      width * width / 20)
                << name;
        }
    }
}

/// A root without a size takes its viewBox's, and one sized in other units is measured in pixels.
TEST(SpriteExports, TakeTheirSizeFromTheirUnitsOrTheirViewBox) {
    EXPECT_EQ(Sprite::Read("icon", kIcon).size, Vec2(24, 24));
    EXPECT_EQ(Sprite::Read("classed", kClassedExport).size, Vec2(64, 64));
    EXPECT_NEAR(Sprite::Read("plain", kPlainExport).size.x, 50 / 25.4 * 96, 1e-3);
    const auto sized = [](std::string_view root) {
        return Sprite::Read("sized", fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" {}/>)", root));
    };
    EXPECT_EQ(sized(R"(width="48" viewBox="0 0 24 12")").size, Vec2(48, 24));
    EXPECT_EQ(sized(R"(width="50%" height="2em" viewBox="0 0 24 12")").size, Vec2(12, 32));
    EXPECT_EQ(sized(R"(viewBox="0 0 24 12")").size, Vec2(24, 12));
    EXPECT_EQ(sized(R"(width="24")").fault, "the <svg> element needs a width and a height, each from 1 to 4096");
    EXPECT_EQ(sized(R"(viewBox="0 0 8000 10")").fault,
              "the <svg> element needs a width and a height, each from 1 to 4096");
}

/// What an export may hold beyond what draws is still refused by name.
TEST(SpriteExports, WhatLiesBeyondTheListIsNamed) {
    const auto drawing = [](std::string_view body) {
        return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="10">{}</svg>)", body);
    };
    const std::pair<std::string, std::string> cases[] = {
        {drawing("<style>rect{fill:red}</style>"),
         R"(its style sheet has the selector "rect", which a sprite may not)"},
        {drawing("<style>.a rect{fill:red}</style>"),
         R"(its style sheet has the selector ".a rect", which a sprite may not)"},
        {drawing("<style>@import url(other.css);</style>"),
         "its style sheet holds the at-rule @import, which a sprite may not"},
        {drawing("<style>.a{filter:url(#f)}</style>"), "its style sheet sets filter, which a sprite may not"},
        {drawing(R"(<style>.a{transform:scale(2)}</style><rect class="a"/>)"),
         "the style sheet sets transform on a <rect>, which a sprite may not"},
        {drawing(R"(<clipPath id="c"><g/></clipPath>)"), "it holds a <g> in a <clipPath>, which a sprite may not"},
        {drawing(R"(<clipPath id="c" clipPathUnits="objectBoundingBox"/>)"),
         "its <clipPath> is in the units of what it clips, which a sprite may not"},
        {drawing(R"~(<rect width="20" height="10" clip-path="url(#nothing)"/>)~"),
         "its clip-path refers to #nothing, which is no clip in it"},
        {drawing(R"~(<clipPath id="c"><rect width="20" height="10" clip-path="url(#c)"/></clipPath>)~"),
         "it holds a <rect> with clip-path=\"...\", which a sprite may not"},
        {drawing(R"~(<rect width="20" height="10" fill="hsl(120 100 25 50)"/>)~"),
         R"~(its fill is "hsl(120 100 25 50)", which is not a colour)~"},
        {drawing(R"(<rect width="20" height="10" fill="#12345"/>)"), R"(its fill is "#12345", which is not a colour)"},
        {drawing(R"(<rect width="20vw" height="10"/>)"), R"(its width is "20vw", which is not a length)"},
        {drawing(R"(<rect width="20" height="10" stroke="#000" stroke-width="2000in"/>)"),
         "its stroke-width is 2000in, beyond 100000"},
        {drawing(R"(<rect width="20" height="10" stroke-dasharray="2 1"/>)"),
         "it holds a <rect> with stroke-dasharray=\"...\", which a sprite may not"},
        {drawing(R"(<rect width="20" height="10" paint-order="stroke stroke"/>)"),
         R"(its paint-order is "stroke stroke", which is not an order of fill, stroke and markers)"},
    };
    for (const auto& [text, fault] : cases) EXPECT_EQ(Sprite::Read("Kit/Bad", text).fault, fault) << text;
}

/// A group at an opacity is drawn on a picture of its own, as a shape at one is, and a clip's shapes are drawn too.
TEST(SpriteExports, WeighAGroupAtAnOpacityAsTheLayerItIs) {
    const auto weight = [](std::string_view body) {
        const Sprite sprite = Sprite::Read("Kit/Weighed", fmt::format(R"(<svg width="10" height="10">{}</svg>)", body));
        EXPECT_EQ(sprite.fault, "") << body;
        return sprite.drawing ? sprite.drawing->Weighs() : Sprite::Weight{};
    };
    EXPECT_EQ(weight(R"(<g opacity="0.5"><rect width="5" height="5"/><rect width="5" height="5"/></g>)").layers, 1);
    EXPECT_EQ(weight(R"(<g opacity="1"><rect width="5" height="5"/></g>)").layers, 0);
    EXPECT_EQ(weight(R"(<rect width="5" height="5" opacity="0.5"/><rect width="5" height="5" opacity=".5"/>)").layers,
              2);
    const Sprite::Weight clipped =
        weight(R"~(<clipPath id="c"><circle r="4"/></clipPath><rect width="5" height="5" clip-path="url(#c)"/>)~");
    EXPECT_EQ(clipped.shapes, 2);
    EXPECT_NEAR(clipped.plainArea, 0.25 + 0.16, 1e-6);
}

/// An element with more attributes than any drawing tool writes is refused before the XML parser, whose check of each
/// against the others grows with the square of their number; as many as an editor could use still read.
TEST(SpriteExports, ReadNoMoreAttributesOnAnElementThanAToolWrites) {
    const auto withAttributes = [](int count, std::string_view form) {
        std::string attributes;
        for (int i = 0; i < count; ++i) attributes += fmt::format(fmt::runtime(form), i);
        return Sprite::Read("Kit/Many", fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:e="urn:e" )"
                                                    R"(width="20" height="10"><g {}/></svg>)",
                                                    attributes));
    };
    EXPECT_EQ(withAttributes(256, R"( e:a{}="1")").fault, "");
    EXPECT_EQ(withAttributes(257, R"( e:a{}="1")").fault,
              "its <g> has more than 256 attributes, which a sprite may not");
    EXPECT_EQ(withAttributes(257, R"( xmlns:n{0}="urn:{0}")").fault,
              "its <g> has more than 256 attributes, which a sprite may not");
    // What looks like an attribute within a comment, a quoted value or a section of text is none.
    const Sprite quoted = Sprite::Read(
        "Kit/Quoted", fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="10" )"
                                  R"(data-x="{0}"><!-- <g {0}/> --><desc><![CDATA[ <g {0}> ]]></desc></svg>)",
                                  std::string(1000, '=')));
    EXPECT_EQ(quoted.fault, "");
}
