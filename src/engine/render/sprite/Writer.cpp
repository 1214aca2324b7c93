/*
 * Turns a parsed drawing into SVG text by appending to one string held by a `Text`. `Write` opens
 * the `svg` tag and gives it its size, `Element` adds the root's own attributes and ends that tag,
 * and `Drawn` then recurses through the children. An attribute may only be written between `Open`
 * and `EndOpen`, and whoever opens a tag has to see that it is closed. Gradients and clips get ids
 * from their index in the tree, which paints and clip references repeat.
 */
#include "engine/render/sprite/Writer.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/render/sprite/Values.h"

namespace engine::sprite {
namespace {

// An opaque colour takes six digits. Otherwise the alpha is rounded to a byte and added as two
// more: 0.5 * 255 = 127.5 rounds to 128, so the text ends in `80`.
std::string ColourText(const Colour& colour) {
    const std::string rgb = fmt::format("#{:02x}{:02x}{:02x}", colour.red, colour.green, colour.blue);
    return colour.alpha == 1 ? rgb : rgb + fmt::format("{:02x}", std::lround(colour.alpha * 255));
}

std::string PaintText(const Paint& paint) {
    switch (paint.kind) {
        case Paint::Kind::None: return "none";
        case Paint::Kind::Current: return "currentColor";
        // Must match the id that `Gradient` writes, `p` and the index in `tree.gradients`.
        case Paint::Kind::Gradient: return fmt::format("url(#p{})", paint.gradient);
        default: return ColourText(paint.colour);
    }
}

const char* RuleText(Rule rule) {
    return rule == Rule::EvenOdd ? "evenodd" : "nonzero";
}

// Puts one space between all parts, letters and numbers alike, as in `M 1 2 L 3 4`. How many of a
// command's numbers are read depends on its `Count()`.
std::string PathText(const std::vector<Command>& path) {
    std::string text;
    for (const Command& command : path) {
        text += text.empty() ? "" : " ";
        text += command.letter;
        for (int i = 0; i < command.Count(); ++i) text += " " + Written(command.n[i]);
    }
    return text;
}

// Points are parted by spaces and their coordinates by a comma: (1, 2) and (3, 4) give `1,2 3,4`.
// No points give an empty text.
std::string PointsText(const std::vector<Point>& points) {
    std::string text;
    for (const Point& point : points)
        text += fmt::format("{}{},{}", text.empty() ? "" : " ", Written(point.x), Written(point.y));
    return text;
}

class Text {
public:
    // The value goes between the quotes as it is, with no escaping, so it must hold no quote or
    // markup character.
    void Attribute(std::string_view name, std::string_view value) { mSvg += fmt::format(R"( {}="{}")", name, value); }
    void Open(std::string_view name) { mSvg += fmt::format("<{}", name); }
    void EndOpen() { mSvg += ">"; }
    void Close(std::string_view name) { mSvg += fmt::format("</{}>", name); }

    // Writes only the properties that are set. One left out is inherited from the elements around,
    // which is not the same as one set to its default.
    void Style(const sprite::Style& style) {
        if (style.clipRule) Attribute("clip-rule", RuleText(*style.clipRule));
        if (style.colour) Attribute("color", ColourText(*style.colour));
        if (style.fill) Attribute("fill", PaintText(*style.fill));
        if (style.fillOpacity) Attribute("fill-opacity", Written(*style.fillOpacity));
        if (style.fillRule) Attribute("fill-rule", RuleText(*style.fillRule));
        // `normal` is written too when it is given, since it undoes a `stroke` inherited from a
        // group.
        if (style.strokeFirst) Attribute("paint-order", *style.strokeFirst ? "stroke" : "normal");
        if (style.rendering) {
            // Indexed by the enum's value, so the words must stay in the order of its enumerators.
            // The same holds for the other word tables here.
            static constexpr const char* kRenderings[] = {"auto", "optimizeSpeed", "crispEdges", "geometricPrecision"};
            Attribute("shape-rendering", kRenderings[static_cast<int>(*style.rendering)]);
        }
        if (style.stroke) Attribute("stroke", PaintText(*style.stroke));
        if (style.cap) {
            static constexpr const char* kCaps[] = {"butt", "round", "square"};
            Attribute("stroke-linecap", kCaps[static_cast<int>(*style.cap)]);
        }
        if (style.join) {
            static constexpr const char* kJoins[] = {"miter", "round", "bevel"};
            Attribute("stroke-linejoin", kJoins[static_cast<int>(*style.join)]);
        }
        if (style.miterLimit) Attribute("stroke-miterlimit", Written(*style.miterLimit));
        if (style.strokeOpacity) Attribute("stroke-opacity", Written(*style.strokeOpacity));
        if (style.strokeWidth) Attribute("stroke-width", Written(*style.strokeWidth));
    }

    // Writes the opening tag with all its attributes and leaves the element open, so that children
    // can follow. The caller closes it.
    void Element(const sprite::Element& element) {
        const char* name = NameOf(element.kind);
        // The root's tag is already open as `svg`, with attributes that only `Write` knows, and
        // this adds to it.
        if (element.kind != Kind::Root) Open(name);
        const auto& geometry = Geometry(element.kind);
        // The names for a kind and the element's values run in parallel: value `i` belongs to name
        // `i`, and an unset one is skipped.
        for (std::size_t i = 0; i < geometry.size(); ++i) {
            if (element.geometry[i]) Attribute(geometry[i], Written(*element.geometry[i]));
        }
        if (element.kind == Kind::Path) Attribute("d", PathText(element.path));
        if (element.kind == Kind::Polyline || element.kind == Kind::Polygon) {
            Attribute("points", PointsText(element.points));
        }
        if (element.clip) Attribute("clip-path", fmt::format("url(#c{})", *element.clip));
        if (!element.displayed) Attribute("display", "none");
        Style(element.style);
        if (element.transform) Attribute("transform", element.transform->Text());
        // Both states are written, since a `visible` element still shows inside a `hidden` group.
        if (element.style.visible) Attribute("visibility", *element.style.visible ? "visible" : "hidden");
        if (element.opacity) Attribute("opacity", Written(*element.opacity));
        EndOpen();
    }

    // `index` must be the gradient's place in `tree.gradients`, as paints refer to it by that
    // number.
    void Gradient(const sprite::Gradient& gradient, int index) {
        const char* name = gradient.radial ? "radialGradient" : "linearGradient";
        Open(name);
        Attribute("id", fmt::format("p{}", index));
        const auto& names = CoordinatesOf(gradient.radial);
        for (std::size_t i = 0; i < names.size(); ++i) {
            // A percentage keeps its sign, because `50%` and `50` are different places when the
            // units are those of user space.
            if (const auto& at = gradient.at[i]) Attribute(names[i], Written(at->value) + (at->percent ? "%" : ""));
        }
        if (gradient.userSpace)
            Attribute("gradientUnits", *gradient.userSpace ? "userSpaceOnUse" : "objectBoundingBox");
        if (gradient.transform) Attribute("gradientTransform", gradient.transform->Text());
        if (gradient.spread) {
            static constexpr const char* kSpreads[] = {"pad", "reflect", "repeat"};
            Attribute("spreadMethod", kSpreads[static_cast<int>(*gradient.spread)]);
        }
        EndOpen();
        for (const Stop& stop : gradient.stops) {
            Open("stop");
            Attribute("offset", Written(stop.offset));
            // A stop's colour and its opacity multiply, so the colour's own alpha is written as part of its opacity.
            Colour opaque = stop.colour;
            // With an alpha of 1, `ColourText` gives the six-digit form, so the alpha is not
            // counted twice.
            opaque.alpha = 1;
            Attribute("stop-color", ColourText(opaque));
            // A stop opacity of 0.5 on a colour with alpha 0.5 gives 0.25. An opacity that was not
            // given counts as 1.
            const double opacity = stop.opacity.value_or(1) * stop.colour.alpha;
            // An opacity that was given is written even if it comes to 1. One that was not is
            // written only when the colour's alpha makes a difference.
            if (stop.opacity || opacity != 1) Attribute("stop-opacity", Written(opacity));
            EndOpen();
            Close("stop");
        }
        Close(name);
    }

    // The id is `c` and the index in `tree.clips`, as `Element` writes it in `clip-path`.
    void Clip(const sprite::Clip& clip, int index) {
        Open("clipPath");
        Attribute("id", fmt::format("c{}", index));
        if (clip.transform) Attribute("transform", clip.transform->Text());
        EndOpen();
        for (const sprite::Element& shape : clip.shapes) Drawn(shape);
        Close("clipPath");
    }

    // Children go between the opening tag and the closing one, so they are nested in the text as
    // in the tree, and later siblings paint over earlier ones.
    void Drawn(const sprite::Element& element) {
        Element(element);
        for (const sprite::Element& child : element.children) Drawn(child);
        Close(NameOf(element.kind));
    }

    std::string& Svg() { return mSvg; }

private:
    std::string mSvg;
};

}  // namespace

std::string Write(const Tree& tree) {
    Text text;
    text.Open("svg");
    text.Attribute("xmlns", "http://www.w3.org/2000/svg");
    text.Attribute("width", Written(tree.size.x));
    text.Attribute("height", Written(tree.size.y));
    if (tree.viewBox) {
        const auto& box = *tree.viewBox;
        text.Attribute("viewBox",
                       fmt::format("{} {} {} {}", Written(box[0]), Written(box[1]), Written(box[2]), Written(box[3])));
    }
    if (tree.aspectGiven) {
        // The first entry only fills the place of `Align::None`, which is handled apart. `Mid` and
        // `Max` give `xMidYMax`.
        static constexpr const char* kAligns[] = {"", "Min", "Mid", "Max"};
        std::string aspect = tree.alignX == Align::None ? "none"
                                                        : fmt::format("x{}Y{}", kAligns[static_cast<int>(tree.alignX)],
                                                                      kAligns[static_cast<int>(tree.alignY)]);
        text.Attribute("preserveAspectRatio", aspect + (tree.slices ? " slice" : ""));
    }
    // Ends the `svg` tag, so every attribute of the picture must be written before this and every
    // child after it.
    text.Element(tree.root);
    if (!tree.gradients.empty() || !tree.clips.empty()) {
        text.Open("defs");
        text.EndOpen();
        for (std::size_t i = 0; i < tree.gradients.size(); ++i) text.Gradient(tree.gradients[i], static_cast<int>(i));
        for (std::size_t i = 0; i < tree.clips.size(); ++i) text.Clip(tree.clips[i], static_cast<int>(i));
        text.Close("defs");
    }
    for (const Element& child : tree.root.children) text.Drawn(child);
    text.Close("svg");
    // `Svg()` returns a reference to a member, so without the move the whole text would be copied.
    return std::move(text.Svg());
}

}  // namespace engine::sprite
