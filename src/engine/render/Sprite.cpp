#include "engine/render/Sprite.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <map>
#include <numbers>
#include <optional>
#include <set>
#include <vector>

#include <libxml/parser.h>
#include <libxml/tree.h>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/render/sprite/Geometry.h"
#include "engine/render/sprite/Values.h"
#include "engine/render/sprite/Weigher.h"

namespace engine::sprite {
namespace {

constexpr const char* kSvgNamespace = "http://www.w3.org/2000/svg";
constexpr const char* kLinkNamespace = "http://www.w3.org/1999/xlink";

/// A sprite that cannot be drawn keeps its own size when it gave one, and is otherwise this square.
constexpr Vec2 kBlankSize{64, 64};

// ---- The elements ----

using Attributes = std::vector<std::pair<std::string, std::string>>;

/// What each property becomes as the game writes it; throws a `Fault` naming the property when it cannot be read.
using Property = std::string (*)(std::string_view name, std::string_view value);

std::string PaintProperty(std::string_view name, std::string_view value) {
    if (const auto reference = ReferenceOf(name, value)) return fmt::format("url(#{})", *reference);
    if (Trim(value) == "none") return "none";
    return ColourOf(name, value).value_or("none");
}
std::string ColourProperty(std::string_view name, std::string_view value) {
    return ColourOf(name, value).value_or("#000000");
}
std::string OpacityProperty(std::string_view name, std::string_view value) {
    return Written(OpacityOf(name, value));
}
/// A shape's length, which may also be a percentage of the viewBox.
std::string ShapeLength(std::string_view name, std::string_view value) {
    return NumberOrPercent(name, value);
}
std::string PositiveShapeLength(std::string_view name, std::string_view value) {
    const std::string written = NumberOrPercent(name, value);
    return written.starts_with('-') ? "0" : written;
}
std::string PositiveLength(std::string_view name, std::string_view value) {
    return Written(std::max(LengthOf(name, value), 0.0));
}
std::string MiterProperty(std::string_view name, std::string_view value) {
    return Written(std::clamp(NumberOf(name, value), 1.0, 100.0));
}
std::string FillRule(std::string_view name, std::string_view value) {
    return Keyword(name, value, {"nonzero", "evenodd"});
}
std::string LineCap(std::string_view name, std::string_view value) {
    return Keyword(name, value, {"butt", "round", "square"});
}
std::string LineJoin(std::string_view name, std::string_view value) {
    return Keyword(name, value, {"miter", "round", "bevel"});
}
std::string Display(std::string_view, std::string_view value) {
    return Trim(value) == "none" ? "none" : "inline";
}
std::string Visibility(std::string_view name, std::string_view value) {
    return Keyword(name, value, {"visible", "hidden", "collapse"});
}
std::string TransformProperty(std::string_view name, std::string_view value) {
    return TransformOf(name, value).Text();
}
std::string StopOffset(std::string_view name, std::string_view value) {
    const std::string_view trimmed = Trim(value);
    const double offset =
        trimmed.ends_with('%') ? NumberOf(name, trimmed.substr(0, trimmed.size() - 1)) / 100 : NumberOf(name, trimmed);
    return Written(std::clamp(offset, 0.0, 1.0));
}
std::string Units(std::string_view name, std::string_view value) {
    return Keyword(name, value, {"userSpaceOnUse", "objectBoundingBox"});
}
std::string Spread(std::string_view name, std::string_view value) {
    return Keyword(name, value, {"pad", "reflect", "repeat"});
}
std::string GradientCoordinate(std::string_view name, std::string_view value) {
    return NumberOrPercent(name, value);
}
std::string AspectRatio(std::string_view name, std::string_view value) {
    Scanner scanner(name, value);
    std::string written;
    static constexpr std::string_view kAligns[] = {"none",     "xMinYMin", "xMidYMin", "xMaxYMin", "xMinYMid",
                                                   "xMidYMid", "xMaxYMid", "xMinYMax", "xMidYMax", "xMaxYMax"};
    for (const std::string_view align : kAligns) {
        if (scanner.TakeWord(align)) written = align;
    }
    if (written.empty()) throw scanner.NotA("an alignment");
    if (scanner.TakeWord("meet")) written += " meet";
    if (written.find(' ') == std::string::npos && scanner.TakeWord("slice")) written += " slice";
    scanner.ExpectEnd("an alignment");
    return written;
}

/// How an element may be painted, in an attribute or in its `style`, on the root, a group or a shape.
const std::map<std::string, Property, std::less<>> kPaint = {
    {"fill", PaintProperty},
    {"fill-opacity", OpacityProperty},
    {"fill-rule", FillRule},
    {"stroke", PaintProperty},
    {"stroke-width", PositiveLength},
    {"stroke-opacity", OpacityProperty},
    {"stroke-linecap", LineCap},
    {"stroke-linejoin", LineJoin},
    {"stroke-miterlimit", MiterProperty},
    {"color", ColourProperty},
    {"display", Display},
    {"visibility", Visibility},
    {"transform", TransformProperty},
};
/// Painting a shape at an opacity draws it alone first; a group at an opacity would need a whole picture of its own
/// for every level of groups, so only a shape has one.
const std::map<std::string, Property, std::less<>> kShapeOpacity = {{"opacity", OpacityProperty}};
const std::map<std::string, Property, std::less<>> kStopPaint = {
    {"stop-color", ColourProperty},
    {"stop-opacity", OpacityProperty},
};

enum class Role { Root, Group, Defs, Shape, Gradient, Stop };

struct Kind {
    Role role;
    /// Its geometry, written in this order.
    std::vector<std::pair<std::string_view, Property>> attributes;
};

const std::map<std::string, Kind, std::less<>>& Kinds() {
    static const std::map<std::string, Kind, std::less<>> kinds = {
        {"svg", {Role::Root, {{"preserveAspectRatio", AspectRatio}}}},
        {"g", {Role::Group, {}}},
        {"defs", {Role::Defs, {}}},
        {"path", {Role::Shape, {{"d", nullptr}}}},
        {"rect",
         {Role::Shape,
          {{"x", ShapeLength},
           {"y", ShapeLength},
           {"width", PositiveShapeLength},
           {"height", PositiveShapeLength},
           {"rx", PositiveShapeLength},
           {"ry", PositiveShapeLength}}}},
        {"circle", {Role::Shape, {{"cx", ShapeLength}, {"cy", ShapeLength}, {"r", PositiveShapeLength}}}},
        {"ellipse",
         {Role::Shape,
          {{"cx", ShapeLength}, {"cy", ShapeLength}, {"rx", PositiveShapeLength}, {"ry", PositiveShapeLength}}}},
        {"line", {Role::Shape, {{"x1", ShapeLength}, {"y1", ShapeLength}, {"x2", ShapeLength}, {"y2", ShapeLength}}}},
        {"polyline", {Role::Shape, {{"points", nullptr}}}},
        {"polygon", {Role::Shape, {{"points", nullptr}}}},
        {"linearGradient",
         {Role::Gradient,
          {{"x1", GradientCoordinate},
           {"y1", GradientCoordinate},
           {"x2", GradientCoordinate},
           {"y2", GradientCoordinate},
           {"gradientUnits", Units},
           {"gradientTransform", TransformProperty},
           {"spreadMethod", Spread}}}},
        {"radialGradient",
         {Role::Gradient,
          {{"cx", GradientCoordinate},
           {"cy", GradientCoordinate},
           {"r", GradientCoordinate},
           {"fx", GradientCoordinate},
           {"fy", GradientCoordinate},
           {"fr", GradientCoordinate},
           {"gradientUnits", Units},
           {"gradientTransform", TransformProperty},
           {"spreadMethod", Spread}}}},
        {"stop", {Role::Stop, {{"offset", StopOffset}}}},
    };
    return kinds;
}

/// Elements that draw nothing, and are passed over with all they hold.
const Names kSilentElements = {"title", "desc", "metadata"};
/// Attributes that draw nothing: what an editor keeps for itself, or what only a style sheet, which a sprite never
/// has, would read.
const Names kSilentAttributes = {"version", "baseProfile", "class", "enable-background"};

/// A property that draws nothing as it is given: one of text, which a sprite never holds, one at its initial value, or
/// one of an editor's own.
bool DrawsNothing(std::string_view name, std::string_view value) {
    static const Names kText = {"font",
                                "font-family",
                                "font-size",
                                "font-style",
                                "font-weight",
                                "font-variant",
                                "font-stretch",
                                "line-height",
                                "letter-spacing",
                                "word-spacing",
                                "text-anchor",
                                "text-align",
                                "writing-mode",
                                "direction",
                                "text-decoration",
                                "text-indent",
                                "text-transform",
                                "white-space",
                                "baseline-shift",
                                "dominant-baseline",
                                "font-feature-settings",
                                "font-variant-ligatures",
                                "font-variant-caps",
                                "font-variant-numeric",
                                "font-variant-east-asian",
                                "font-variation-settings",
                                "color-interpolation",
                                "color-interpolation-filters",
                                "color-rendering",
                                "image-rendering",
                                "text-rendering",
                                "overflow",
                                "enable-background",
                                "solid-color",
                                "solid-opacity",
                                "stroke-dashoffset"};
    static const std::map<std::string, std::string, std::less<>> kInitial = {
        {"stroke-dasharray", "none"},
        {"marker", "none"},
        {"marker-start", "none"},
        {"marker-mid", "none"},
        {"marker-end", "none"},
        {"paint-order", "normal"},
        {"mix-blend-mode", "normal"},
        {"isolation", "auto"},
        {"filter", "none"},
        {"mask", "none"},
        {"clip-path", "none"},
        {"vector-effect", "none"},
        {"opacity", "1"},
        {"clip-rule", "nonzero"},
    };
    if (name.starts_with('-') || kText.contains(name)) return true;
    const auto initial = kInitial.find(name);
    return initial != kInitial.end() && Trim(value) == initial->second;
}

bool InSvg(const xmlNode& element) {
    return !element.ns || std::strcmp(reinterpret_cast<const char*>(element.ns->href), kSvgNamespace) == 0;
}

/// An element of SVG by its own name, with whatever prefix the file gave its namespace; another with its prefix.
std::string NameOf(const xmlNode& node) {
    const std::string name = reinterpret_cast<const char*>(node.name);
    if (!InSvg(node) && node.ns->prefix) {
        return fmt::format("{}:{}", reinterpret_cast<const char*>(node.ns->prefix), name);
    }
    return name;
}

std::string NameOf(const xmlAttr& attribute) {
    const std::string name = reinterpret_cast<const char*>(attribute.name);
    if (attribute.ns && attribute.ns->prefix) {
        return fmt::format("{}:{}", reinterpret_cast<const char*>(attribute.ns->prefix), name);
    }
    return name;
}

std::string ValueOf(const xmlAttr& attribute) {
    const std::unique_ptr<xmlChar, void (*)(void*)> value(xmlNodeListGetString(attribute.doc, attribute.children, 1),
                                                          xmlFree);
    return value ? reinterpret_cast<const char*>(value.get()) : "";
}

std::string_view Attribute(const xmlNode& element, const char* name) {
    for (const xmlAttr* attribute = element.properties; attribute; attribute = attribute->next) {
        if (!attribute->ns && std::strcmp(reinterpret_cast<const char*>(attribute->name), name) == 0) {
            return reinterpret_cast<const char*>(attribute->children && attribute->children->content
                                                     ? attribute->children->content
                                                     : reinterpret_cast<const xmlChar*>(""));
        }
    }
    return {};
}

using Gradients = std::map<std::string, const xmlNode*, std::less<>>;

/// The gradients of a file by their `id`, found before any paint refers to one.
void FindGradients(const xmlNode& element, Gradients& gradients) {
    for (const xmlNode* child = element.children; child; child = child->next) {
        if (child->type != XML_ELEMENT_NODE || !InSvg(*child)) continue;
        const std::string name = NameOf(*child);
        if (name == "linearGradient" || name == "radialGradient") {
            int stops = 0;
            for (const xmlNode* stop = child->children; stop; stop = stop->next) {
                stops += stop->type == XML_ELEMENT_NODE && NameOf(*stop) == "stop";
            }
            if (stops > Sprite::kMostStops) {
                throw Fault{fmt::format("it holds a gradient of more than {} stops, which a sprite may not",
                                        Sprite::kMostStops)};
            }
            const std::string id(Trim(Attribute(*child, "id")));
            if (!id.empty()) gradients.emplace(id, child);
        }
        FindGradients(*child, gradients);
    }
}

/// Where a gradient takes its stops and the attributes that it does not give from: `href`, or else `xlink:href`.
std::optional<std::string> LinkOf(const xmlNode& element) {
    std::optional<std::string> link;
    for (const xmlAttr* attribute = element.properties; attribute; attribute = attribute->next) {
        if (std::strcmp(reinterpret_cast<const char*>(attribute->name), "href") != 0) continue;
        if (!attribute->ns) return ValueOf(*attribute);
        if (std::strcmp(reinterpret_cast<const char*>(attribute->ns->href), kLinkNamespace) == 0) {
            link = ValueOf(*attribute);
        }
    }
    return link;
}

bool HasStops(const xmlNode& gradient) {
    for (const xmlNode* child = gradient.children; child; child = child->next) {
        if (child->type == XML_ELEMENT_NODE && InSvg(*child) && NameOf(*child) == "stop") return true;
    }
    return false;
}

/// Checks each element of the tree against what a sprite may hold, writes it again, and weighs what it draws.
class Writer {
public:
    Writer(const xmlNode& root, Vec2 size) : mSize(size), mWeigher(size) { FindGradients(root, mGradients); }

    /// `paint` is what the elements around it give; `drawn` is false within `defs`.
    void Element(const xmlNode& element, int depth, Paint paint, bool drawn) {
        if (++mElements > Sprite::kMostElements) {
            throw Fault{fmt::format("it holds more than {} elements, which a sprite may not", Sprite::kMostElements)};
        }
        if (depth > Sprite::kDeepest) {
            throw Fault{fmt::format("it nests elements more than {} deep, which a sprite may not", Sprite::kDeepest)};
        }
        const std::string name = NameOf(element);
        const auto kind = InSvg(element) ? Kinds().find(name) : Kinds().end();
        if (kind == Kinds().end() || (name == "svg") != (depth == 1)) {
            throw Fault{fmt::format("it holds {} <{}>, which a sprite may not", Article(name), name)};
        }
        const Role role = kind->second.role;
        std::map<std::string, std::string, std::less<>> given = Given(element, name, kind->second);
        const xmlNode& stops = role == Role::Gradient ? Inherit(element, name, kind->second, given) : element;
        Outline outline;
        const Attributes written = WrittenAttributes(element, name, kind->second, given, outline);
        paint = Painted(paint, written);
        if (const auto transform = given.find("transform"); transform != given.end()) {
            paint.transform = paint.transform * TransformOf("transform", transform->second);
        }
        if (role == Role::Defs) drawn = false;
        if (role == Role::Root) paint.transform = RootTransform(element, given) * paint.transform;
        if (role == Role::Shape && drawn && !paint.hidden && !paint.undisplayed) {
            ShapeOutline(name, written, outline);
            const auto opacity =
                std::ranges::find(written, std::string("opacity"), &std::pair<std::string, std::string>::first);
            mWeigher.Shape(name, outline, paint, opacity != written.end() && opacity->second != "1");
        }

        mSvg += "<" + name;
        if (role == Role::Root) {
            mSvg +=
                fmt::format(R"( xmlns="{}" width="{}" height="{}")", kSvgNamespace, Written(mSize.x), Written(mSize.y));
            if (!mViewBox.empty()) mSvg += fmt::format(R"( viewBox="{}")", mViewBox);
        }
        for (const auto& [attribute, value] : written) mSvg += fmt::format(R"( {}="{}")", attribute, value);
        mSvg += ">";
        Children(stops, depth, paint, drawn);
        mSvg += "</" + name + ">";
    }

    std::string TakeSvg() { return std::move(mSvg); }
    const Sprite::Weight& Weighs() const { return mWeigher.Weighs(); }

private:
    /// The attributes of an element as the game writes them, with the outline of a path or a polyline read.
    Attributes WrittenAttributes(const xmlNode& element, std::string_view name, const Kind& kind,
                                 const std::map<std::string, std::string, std::less<>>& given, Outline& outline) {
        const Role role = kind.role;
        Attributes written;
        if (role == Role::Gradient) {
            if (const std::string id(Trim(Attribute(element, "id"))); mGradients.contains(id) && !mNamed.contains(id)) {
                written.emplace_back("id", mNamed.emplace(id, fmt::format("p{}", mNamed.size())).first->second);
            }
        }
        for (const auto& [attribute, property] : kind.attributes) {
            const auto value = given.find(attribute);
            if (value == given.end()) continue;
            if (attribute == "d") {
                written.emplace_back("d", PathOf(value->second, outline));
            } else if (attribute == "points") {
                written.emplace_back("points", PointsOf("points", value->second, outline, name == "polygon"));
            } else {
                written.emplace_back(attribute, property(attribute, value->second));
            }
        }
        const auto& properties = role == Role::Stop ? kStopPaint : kPaint;
        for (const auto& [property, read] : properties) {
            if (const auto value = given.find(property); value != given.end()) {
                written.emplace_back(property, read(property, value->second));
            }
        }
        if (role == Role::Shape) {
            if (const auto value = given.find("opacity"); value != given.end()) {
                written.emplace_back("opacity", OpacityProperty("opacity", value->second));
            }
        }
        for (auto& [attribute, value] : written) {
            if (value.starts_with("url(#")) value = Local(attribute, value);
        }

        return written;
    }

    void Children(const xmlNode& element, int depth, const Paint& paint, bool drawn) {
        for (const xmlNode* child = element.children; child; child = child->next) {
            switch (child->type) {
                case XML_ELEMENT_NODE:
                    if (!InSvg(*child) || kSilentElements.contains(NameOf(*child))) break;
                    Element(*child, depth + 1, paint, drawn);
                    break;
                case XML_TEXT_NODE:
                case XML_CDATA_SECTION_NODE:
                case XML_COMMENT_NODE: break;
                case XML_ENTITY_REF_NODE: throw Fault{"it refers to an entity, which a sprite may not"};
                case XML_PI_NODE: throw Fault{"it holds a processing instruction, which a sprite may not"};
                default:
                    throw Fault{fmt::format("it holds an XML node of kind {}, which a sprite may not",
                                            static_cast<int>(child->type))};
            }
        }
    }

    /// The element's attributes and the declarations of its `style`, which win, each as the file gives it.
    std::map<std::string, std::string, std::less<>> Given(const xmlNode& element, std::string_view name,
                                                          const Kind& kind) {
        const auto allowed = [&](std::string_view attribute) {
            const bool paints = kind.role == Role::Root || kind.role == Role::Group || kind.role == Role::Shape;
            return std::ranges::any_of(kind.attributes, [&](const auto& known) { return known.first == attribute; }) ||
                   (paints && kPaint.contains(attribute)) ||
                   (kind.role == Role::Stop && kStopPaint.contains(attribute)) ||
                   (kind.role == Role::Shape && kShapeOpacity.contains(attribute));
        };
        std::map<std::string, std::string, std::less<>> given;
        std::string style;
        for (const xmlAttr* attribute = element.properties; attribute; attribute = attribute->next) {
            const std::string attributeName = NameOf(*attribute);
            const bool linked =
                attribute->ns && std::strcmp(reinterpret_cast<const char*>(attribute->ns->href), kLinkNamespace) == 0;
            const bool link = attributeName == "href" || (linked && attributeName.ends_with(":href"));
            // A gradient's link is followed as it is written; an editor's own attributes, and `xml:space`, draw
            // nothing; any other link would.
            if ((link && kind.role == Role::Gradient) || (attribute->ns && !link)) continue;
            const std::string value = ValueOf(*attribute);
            const bool rootOnly =
                kind.role == Role::Root && (attributeName == "width" || attributeName == "height" ||
                                            attributeName == "viewBox" || attributeName == "data-slice");
            if (attributeName == "id" || rootOnly || kSilentAttributes.contains(attributeName) ||
                DrawsNothing(attributeName, value)) {
                continue;
            }
            if (attributeName == "style" && kind.role != Role::Defs && kind.role != Role::Gradient) {
                style = value;
                continue;
            }
            if (!attribute->ns && allowed(attributeName)) {
                given[attributeName] = value;
                continue;
            }
            throw Fault{fmt::format("it holds {} <{}> with {}=\"...\", which a sprite may not", Article(name), name,
                                    attributeName)};
        }
        for (const std::string_view declaration : Split(style, ";", EmptyParts::Drop)) {
            if (Trim(declaration).empty()) continue;
            const auto colon = declaration.find(':');
            const std::string_view property = Trim(declaration.substr(0, colon));
            const std::string_view value = colon == std::string_view::npos ? "" : Trim(declaration.substr(colon + 1));
            if (colon != std::string_view::npos && DrawsNothing(property, value)) continue;
            if (colon == std::string_view::npos || property == "transform" || !allowed(property) ||
                std::ranges::any_of(kind.attributes, [&](const auto& known) { return known.first == property; })) {
                throw Fault{fmt::format("the style of {} <{}> sets {}, which a sprite may not", Article(name), name,
                                        Shown(property))};
            }
            given[std::string(property)] = value;
        }
        return given;
    }

    /// Follows a gradient's link to the gradients of the file that it takes from, and takes from the nearest what it
    /// does not give itself: each attribute that it may have, and its stops, whose element it returns.
    const xmlNode& Inherit(const xmlNode& gradient, std::string_view name, const Kind& kind,
                           std::map<std::string, std::string, std::less<>>& given) {
        const xmlNode* stops = HasStops(gradient) ? &gradient : nullptr;
        std::vector<const xmlNode*> chain{&gradient};
        for (std::optional<std::string> link = LinkOf(gradient); link; link = LinkOf(*chain.back())) {
            const std::string_view target = Trim(*link);
            if (!target.starts_with('#')) {
                throw Fault{fmt::format("its <{}> refers to something outside it, which a sprite may not", name)};
            }
            const auto found = mGradients.find(target.substr(1));
            if (found == mGradients.end()) {
                throw Fault{
                    fmt::format("its <{}> refers to #{}, which is no gradient in it", name, Shown(target.substr(1)))};
            }
            if (std::ranges::find(chain, found->second) != chain.end()) {
                throw Fault{"its gradients refer to one another in a loop, which a sprite may not"};
            }
            if (static_cast<int>(chain.size()) > Sprite::kDeepestLinks) {
                throw Fault{fmt::format("its <{}> refers through more than {} gradients, which a sprite may not", name,
                                        Sprite::kDeepestLinks)};
            }
            const xmlNode& from = *found->second;
            chain.push_back(&from);
            const std::string fromName = NameOf(from);
            for (auto& [attribute, value] : Given(from, fromName, Kinds().at(fromName))) {
                // Only what this kind of gradient has: a radial one takes no x1 from a linear one.
                if (std::ranges::any_of(kind.attributes, [&](const auto& known) { return known.first == attribute; })) {
                    given.emplace(attribute, value);
                }
            }
            if (!stops && HasStops(from)) stops = &from;
        }
        return stops ? *stops : gradient;
    }

    /// A reference written with the name that the game gives the gradient.
    std::string Local(std::string_view attribute, std::string_view value) {
        const std::string id(value.substr(5, value.size() - 6));
        if (!mGradients.contains(id)) {
            throw Fault{fmt::format("its {} refers to #{}, which is no gradient in it", attribute, Shown(id))};
        }
        if (!mNamed.contains(id)) mNamed.emplace(id, fmt::format("p{}", mNamed.size()));
        return fmt::format("url(#{})", mNamed.at(id));
    }

    /// Whether a reference, as the game wrote it, is to a radial gradient.
    bool Radial(std::string_view reference) const {
        const std::string_view id = reference.substr(5, reference.size() - 6);
        const auto named = std::ranges::find_if(mNamed, [&](const auto& entry) { return entry.second == id; });
        return named != mNamed.end() && NameOf(*mGradients.at(named->first)) == "radialGradient";
    }

    Paint Painted(Paint paint, const std::vector<std::pair<std::string, std::string>>& written) const {
        for (const auto& [name, value] : written) {
            const auto kind = value == "none"              ? Paint::Kind::None
                              : !value.starts_with("url(") ? Paint::Kind::Colour
                              : Radial(value)              ? Paint::Kind::Radial
                                                           : Paint::Kind::Linear;
            if (name == "fill") paint.fill = kind;
            if (name == "stroke") paint.stroke = kind;
            if (name == "fill-opacity") paint.fillOpacity = NumberOf(name, value);
            if (name == "stroke-opacity") paint.strokeOpacity = NumberOf(name, value);
            if (name == "stroke-width") paint.strokeWidth = LengthOf(name, value);
            if (name == "stroke-linecap") {
                paint.cap = value == "round"    ? Paint::Cap::Round
                            : value == "square" ? Paint::Cap::Square
                                                : Paint::Cap::Butt;
            }
            if (name == "stroke-linejoin") {
                paint.join = value == "round"   ? Paint::Join::Round
                             : value == "bevel" ? Paint::Join::Bevel
                                                : Paint::Join::Miter;
            }
            if (name == "stroke-miterlimit") paint.miterLimit = NumberOf(name, value);
            if (name == "visibility") paint.hidden = value != "visible";
            if (name == "display" && value == "none") paint.undisplayed = true;
        }
        return paint;
    }

    /// From the viewBox to the picture, in widths of the picture.
    Matrix RootTransform(const xmlNode& root, const std::map<std::string, std::string, std::less<>>& given) {
        const Matrix toPicture{1 / mSize.x, 0, 0, 1 / mSize.x, 0, 0};
        mViewport = {mSize.x, mSize.y};
        const std::string_view viewBox = Attribute(root, "viewBox");
        if (viewBox.empty()) return toPicture;
        const std::vector<double> box = Scanner("viewBox", viewBox).Numbers();
        if (box.size() != 4 || box[2] <= 0 || box[3] <= 0) {
            throw Unreadable("viewBox", viewBox, "four numbers that give a width and a height");
        }
        mViewBox = fmt::format("{} {} {} {}", Written(box[0]), Written(box[1]), Written(box[2]), Written(box[3]));
        mViewport = {box[2], box[3]};
        const auto align = given.find("preserveAspectRatio");
        const std::string aspect =
            align == given.end() ? "xMidYMid" : AspectRatio("preserveAspectRatio", align->second);
        double sx = mSize.x / box[2], sy = mSize.y / box[3];
        double ox = 0, oy = 0;
        if (!aspect.starts_with("none")) {
            sx = sy = aspect.ends_with("slice") ? std::max(sx, sy) : std::min(sx, sy);
            const auto offset = [](std::string_view where, double spare) {
                return where == "Mid" ? spare / 2 : where == "Max" ? spare : 0;
            };
            ox = offset(aspect.substr(1, 3), mSize.x - box[2] * sx);
            oy = offset(aspect.substr(5, 3), mSize.y - box[3] * sy);
        }
        return toPicture * Matrix{sx, 0, 0, sy, ox - box[0] * sx, oy - box[1] * sy};
    }

    void ShapeOutline(std::string_view name, const std::vector<std::pair<std::string, std::string>>& written,
                      Outline& outline) const {
        // A percentage is of the viewBox's width, its height, or for a radius of their mean.
        const auto number = [&](std::string_view attribute) {
            const auto found = std::ranges::find(written, attribute, &std::pair<std::string, std::string>::first);
            if (found == written.end()) return 0.0;
            const std::string_view value = found->second;
            if (!value.ends_with('%')) return NumberOf(attribute, value);
            const double across = attribute == "r" ? std::hypot(mViewport.x, mViewport.y) / std::numbers::sqrt2
                                  : attribute.find_first_of("xw") != std::string_view::npos ? mViewport.x
                                                                                            : mViewport.y;
            return NumberOf(attribute, value.substr(0, value.size() - 1)) / 100 * across;
        };
        if (name == "rect") {
            const double x = number("x"), y = number("y"), w = number("width"), h = number("height");
            if (w <= 0 || h <= 0) return;
            outline.Start({x, y});
            outline.To({x + w, y});
            outline.To({x + w, y + h});
            outline.To({x, y + h});
            outline.To({x, y});
            const double round = std::max(number("rx"), number("ry"));
            if (round > 0) {
                for (int corner = 0; corner < 4; ++corner) outline.curveSizes.push_back(round * 1.6);
            }
        } else if (name == "circle") {
            if (number("r") > 0) AddEllipse(outline, {number("cx"), number("cy")}, number("r"), number("r"));
        } else if (name == "ellipse") {
            if (number("rx") > 0 && number("ry") > 0) {
                AddEllipse(outline, {number("cx"), number("cy")}, number("rx"), number("ry"));
            }
        } else if (name == "line") {
            outline.Start({number("x1"), number("y1")});
            outline.To({number("x2"), number("y2")});
        }
    }

    Vec2 mSize;
    Point mViewport;  ///< The viewBox's width and height, to which a percentage refers.
    std::string mViewBox;
    Gradients mGradients;
    std::map<std::string, std::string, std::less<>> mNamed;
    std::string mSvg;
    Weigher mWeigher;
    int mElements = 0;
};

/// The blank-separated numbers of one of the root's attributes; none when it is absent.
std::vector<float> Numbers(const xmlNode& root, const char* attribute) {
    const xmlAttr* found = xmlHasNsProp(&root, reinterpret_cast<const xmlChar*>(attribute), nullptr);
    if (!found) return {};
    std::vector<float> numbers;
    for (const double number : Scanner(attribute, ValueOf(*found)).Numbers())
        numbers.push_back(static_cast<float>(number));
    return numbers;
}

struct Reading {
    Vec2 size = kBlankSize;
    Vec4 slice{};
    std::string svg;
    Sprite::Weight weight;
};

/// Throws a `Fault` for what may not be drawn; `reading` keeps the size when it was read before.
void Read(std::string_view svg, Reading& reading) {
    if (svg.size() > Sprite::kMostBytes) {
        throw Fault{fmt::format("it is {} bytes long, and a sprite is at most {}", svg.size(), Sprite::kMostBytes)};
    }
    if (svg.starts_with("\xFF\xFE") || svg.starts_with("\xFE\xFF")) throw Fault{"it is UTF-16, and a sprite is UTF-8"};
    // As in UTF-16 without its mark, where every other byte of plain text is zero.
    if (svg.find('\0') != std::string_view::npos) throw Fault{"it holds a zero byte, so it is not UTF-8 text"};
    // No entity is replaced and no document type is loaded, from the network or anywhere.
    xmlInitParser();
    const std::unique_ptr<xmlParserCtxt, void (*)(xmlParserCtxtPtr)> parser(xmlNewParserCtxt(), xmlFreeParserCtxt);
    if (!parser) throw Fault{"there is no memory to read it"};
    const std::unique_ptr<xmlDoc, void (*)(xmlDocPtr)> document(
        xmlCtxtReadMemory(parser.get(), svg.data(), static_cast<int>(svg.size()), nullptr, nullptr,
                          XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING),
        xmlFreeDoc);
    if (const xmlError* error = xmlCtxtGetLastError(parser.get());
        !document || (error && error->level >= XML_ERR_ERROR)) {
        std::string message = error && error->message ? std::string(Trim(error->message)) : "";
        std::ranges::replace(message, '\n', ' ');
        throw Fault{fmt::format("it is not well-formed XML at line {}: {}", error ? error->line : 0,
                                message.empty() ? "no reason given" : message)};
    }
    if (document->encoding && !EqualIgnoringCase(reinterpret_cast<const char*>(document->encoding), "UTF-8")) {
        throw Fault{
            fmt::format("it is in {}, and a sprite is UTF-8", reinterpret_cast<const char*>(document->encoding))};
    }
    // Before any value is read, as one could refer to an entity.
    if (const xmlDtd* type = document->intSubset; type && type->children) {
        for (const xmlNode* declaration = type->children; declaration; declaration = declaration->next) {
            if (declaration->type == XML_ENTITY_DECL) throw Fault{"it declares an entity"};
        }
        throw Fault{"it declares markup in its document type, which a sprite may not"};
    }
    const xmlNode* root = nullptr;
    for (const xmlNode* node = document->children; node; node = node->next) {
        if (node->type == XML_ELEMENT_NODE) root = node;
    }
    if (!root || NameOf(*root) != "svg" || !InSvg(*root)) throw Fault{"its root is not an <svg> element"};

    const auto side = [&](const char* name) {
        const std::string_view value = Attribute(*root, name);
        const double length = value.empty() ? 0 : LengthOf(name, value);
        if (!(length >= 1 && length <= Sprite::kLargestSide)) {
            throw Fault{
                fmt::format("the <svg> element needs a width and a height, each from 1 to {}", Sprite::kLargestSide)};
        }
        return static_cast<float>(length);
    };
    try {
        reading.size = {side("width"), side("height")};
    } catch (const Fault&) {
        throw Fault{
            fmt::format("the <svg> element needs a width and a height, each from 1 to {}", Sprite::kLargestSide)};
    }
    for (const xmlNode* node = document->children; node; node = node->next) {
        if (node->type == XML_PI_NODE) throw Fault{"it holds a processing instruction, which a sprite may not"};
    }
    auto slice = Numbers(*root, "data-slice");
    if (slice.empty()) slice.resize(4);
    if (slice.size() != 4) throw Fault{"data-slice needs four numbers"};
    Writer writer(*root, reading.size);
    writer.Element(*root, 1, Paint{}, true);
    reading.svg = writer.TakeSvg();
    reading.weight = writer.Weighs();
    reading.slice = {slice[0], slice[1], slice[2], slice[3]};
}

}  // namespace
}  // namespace engine::sprite

namespace engine {

Sprite Sprite::Read(std::string path, std::string_view text) {
    sprite::Reading reading;
    try {
        sprite::Read(text, reading);
    } catch (const sprite::Fault& fault) {
        return {.path = std::move(path), .size = reading.size, .fault = fault.reason};
    }
    return {.path = std::move(path),
            .size = reading.size,
            .slice = reading.slice,
            .drawing = std::shared_ptr<const Drawing>(new Drawing(std::move(reading.svg), reading.weight))};
}

Asset<Sprite> Sprite::Load(const ResourceFile& file) {
    auto sprite = std::make_shared<Sprite>(Read(file.path, file.bytes));
    if (!sprite->fault.empty()) Log::Error("{} cannot be drawn: {}", file.fileName, sprite->fault);
    return sprite;
}

}  // namespace engine
