#include "engine/render/sprite/Reader.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <memory>
#include <numbers>
#include <set>
#include <utility>

#include <fmt/format.h>
#include <libxml/parser.h>
#include <libxml/tree.h>

#include "engine/core/Strings.h"
#include "engine/render/Sprite.h"
#include "engine/render/sprite/StyleSheet.h"
#include "engine/render/sprite/Values.h"

namespace engine::sprite {
namespace {

constexpr const char* kSvgNamespace = "http://www.w3.org/2000/svg";
constexpr const char* kLinkNamespace = "http://www.w3.org/1999/xlink";

std::string SizeFault() {
    return fmt::format("the <svg> element needs a width and a height, each from 1 to {}", Sprite::kLargestSide);
}

// ---- Before the XML parser ----

/// Refuses an element with more attributes, namespace declarations among them, than a sprite may have, before the
/// XML parser, whose check of each against the others takes a time that grows with the square of their number.
void CountAttributes(std::string_view svg) {
    std::size_t at = 0;
    const auto skipPast = [&](std::string_view end) {
        const std::size_t found = svg.find(end, at);
        at = found == std::string_view::npos ? svg.size() : found + end.size();
    };
    while ((at = svg.find('<', at)) != std::string_view::npos) {
        const std::string_view rest = svg.substr(at);
        if (rest.starts_with("<!--")) {
            skipPast("-->");
        } else if (rest.starts_with("<![CDATA[")) {
            skipPast("]]>");
        } else if (rest.starts_with("<?")) {
            skipPast("?>");
        } else if (rest.starts_with("<!") || rest.starts_with("</")) {
            // A document type's declarations are refused once it is read, whatever they hold.
            skipPast(">");
        } else {
            std::size_t end = 1;
            while (end < rest.size() && !std::strchr(" \t\r\n/>", rest[end])) ++end;
            const std::string_view name = rest.substr(1, end - 1);
            int attributes = 0;
            char quote = 0;
            for (; end < rest.size() && (quote || rest[end] != '>'); ++end) {
                if (quote) {
                    quote = rest[end] == quote ? 0 : quote;
                } else if (rest[end] == '"' || rest[end] == '\'') {
                    quote = rest[end];
                } else if (rest[end] == '=' && ++attributes > Sprite::kMostAttributes) {
                    throw Fault{fmt::format("its <{}> has more than {} attributes, which a sprite may not", Shown(name),
                                            Sprite::kMostAttributes)};
                }
            }
            at += end;
        }
    }
}

// ---- The XML tree ----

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

std::optional<std::string> AttributeOf(const xmlNode& element, const char* name) {
    for (const xmlAttr* attribute = element.properties; attribute; attribute = attribute->next) {
        if (!attribute->ns && std::strcmp(reinterpret_cast<const char*>(attribute->name), name) == 0) {
            return ValueOf(*attribute);
        }
    }
    return std::nullopt;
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

/// Elements that draw nothing, and are passed over with all they hold.
const Names kSilentElements = {"title", "desc", "metadata"};

/// The elements of SVG within one that the game reads, in order.
std::vector<const xmlNode*> ChildrenOf(const xmlNode& element) {
    std::vector<const xmlNode*> children;
    for (const xmlNode* child = element.children; child; child = child->next) {
        switch (child->type) {
            case XML_ELEMENT_NODE:
                if (InSvg(*child) && !kSilentElements.contains(NameOf(*child))) children.push_back(child);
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
    return children;
}

std::string TextOf(const xmlNode& element) {
    std::string text;
    for (const xmlNode* child = element.children; child; child = child->next) {
        if ((child->type == XML_TEXT_NODE || child->type == XML_CDATA_SECTION_NODE) && child->content) {
            text += reinterpret_cast<const char*>(child->content);
        }
    }
    return text;
}

// ---- What each element may hold ----

enum class Role { Root, Group, Defs, Shape, Gradient, Stop, Clip, Sheet };

struct KindOf {
    Role role;
    Kind kind = Kind::Group;
};

const std::map<std::string, KindOf, std::less<>>& Kinds() {
    static const std::map<std::string, KindOf, std::less<>> kinds = {
        {"svg", {Role::Root, Kind::Root}},
        {"g", {Role::Group}},
        {"defs", {Role::Defs}},
        {"path", {Role::Shape, Kind::Path}},
        {"rect", {Role::Shape, Kind::Rect}},
        {"circle", {Role::Shape, Kind::Circle}},
        {"ellipse", {Role::Shape, Kind::Ellipse}},
        {"line", {Role::Shape, Kind::Line}},
        {"polyline", {Role::Shape, Kind::Polyline}},
        {"polygon", {Role::Shape, Kind::Polygon}},
        {"linearGradient", {Role::Gradient}},
        {"radialGradient", {Role::Gradient}},
        {"stop", {Role::Stop}},
        {"clipPath", {Role::Clip}},
        {"style", {Role::Sheet}},
    };
    return kinds;
}

/// The properties that paint the root, a group or a shape, as attributes or in a style.
const Names kPaint = {
    "fill",           "fill-opacity",    "fill-rule",         "stroke",  "stroke-width", "stroke-opacity",
    "stroke-linecap", "stroke-linejoin", "stroke-miterlimit", "color",   "display",      "visibility",
    "clip-rule",      "paint-order",     "shape-rendering",   "opacity", "clip-path",    "transform"};
const Names kStopPaint = {"stop-color", "stop-opacity"};

/// Attributes that draw nothing: what an editor keeps for itself, or what a page around the picture reads.
bool SilentAttribute(std::string_view name) {
    static const Names kSilent = {"id", "version", "baseProfile", "class", "role", "focusable"};
    return kSilent.contains(name) || name.starts_with("data-") || name.starts_with("aria-");
}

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
        {"stroke-dasharray", "none"}, {"marker", "none"},        {"marker-start", "none"},
        {"marker-mid", "none"},       {"marker-end", "none"},    {"mix-blend-mode", "normal"},
        {"isolation", "auto"},        {"filter", "none"},        {"mask", "none"},
        {"clip-path", "none"},        {"vector-effect", "none"}, {"opacity", "1"},
    };
    if (name.starts_with('-') || kText.contains(name)) return true;
    // A dash of no length at all is no dash.
    if (name == "stroke-dasharray") {
        const std::vector<std::string_view> lengths = Split(value, ",");
        return Trim(value) == "none" || std::ranges::all_of(lengths, [](std::string_view part) {
                   const std::string_view trimmed = Trim(part);
                   return !trimmed.empty() && trimmed.find_first_not_of("0. \t\r\n") == std::string_view::npos &&
                          trimmed.find('0') != std::string_view::npos;
               });
    }
    const auto initial = kInitial.find(name);
    return initial != kInitial.end() && Trim(value) == initial->second;
}

/// From the root's `width` and `height`, or where it gives neither, or only one, its `viewBox`. A percentage is of the
/// viewBox.
Vec2 RootSize(const xmlNode& root) {
    std::optional<std::vector<double>> box;
    if (const auto viewBox = AttributeOf(root, "viewBox")) {
        try {
            box = Scanner("viewBox", *viewBox).Numbers();
        } catch (const Fault&) {
        }
        if (box && (box->size() != 4 || !((*box)[2] > 0) || !((*box)[3] > 0))) box.reset();
    }
    const auto given = [&](const char* name, std::size_t side) -> std::optional<double> {
        const auto value = AttributeOf(root, name);
        if (!value) return std::nullopt;
        return LengthOf(name, *value, box ? (*box)[side] : std::nan(""));
    };
    double width = 0, height = 0;
    try {
        const std::optional<double> w = given("width", 2), h = given("height", 3);
        width = w ? *w : box ? (h ? *h * (*box)[2] / (*box)[3] : (*box)[2]) : 0;
        height = h ? *h : box ? (w ? *w * (*box)[3] / (*box)[2] : (*box)[3]) : 0;
    } catch (const Fault&) {
        throw Fault{SizeFault()};
    }
    const auto fits = [](double side) { return side >= 1 && side <= Sprite::kLargestSide; };
    if (!fits(width) || !fits(height)) throw Fault{SizeFault()};
    return {static_cast<float>(width), static_cast<float>(height)};
}

// ---- Reading ----

class Reader {
public:
    Reader(const xmlNode& root, Tree& tree) : mTree(tree) {
        Find(root);
        mTree.clips.resize(mClipNodes.size());
        for (const xmlNode* sheet : mSheets) Sheet(*sheet);
    }

    void Root(const xmlNode& root) {
        Viewport(root);
        Element(root, 1, &mTree.root);
        Resolve();
    }

private:
    /// Before anything is read, every gradient and clip gets its index, so that a reference to one resolves whatever
    /// comes first; the style sheets are found too, as they apply to what comes before them.
    void Find(const xmlNode& element) {
        for (const xmlNode* child : ChildrenOf(element)) {
            const std::string name = NameOf(*child);
            const std::optional<std::string> id = AttributeOf(*child, "id");
            if (name == "linearGradient" || name == "radialGradient") {
                const int index = static_cast<int>(mGradientNodes.size());
                mGradientNodes.push_back(child);
                mIndices.emplace(child, index);
                if (id) mGradientIds.emplace(Trim(*id), index);
            } else if (name == "clipPath") {
                const int index = static_cast<int>(mClipNodes.size());
                mClipNodes.push_back(child);
                mIndices.emplace(child, index);
                if (id) mClipIds.emplace(Trim(*id), index);
            } else if (name == "style") {
                mSheets.push_back(child);
            }
            Find(*child);
        }
    }

    void Sheet(const xmlNode& sheet) {
        for (const xmlAttr* attribute = sheet.properties; attribute; attribute = attribute->next) {
            const std::string name = NameOf(*attribute);
            if (attribute->ns || SilentAttribute(name)) continue;
            if (name == "type" && Trim(ValueOf(*attribute)) == "text/css") continue;
            throw Fault{fmt::format("it holds a <style> with {}=\"...\", which a sprite may not", name)};
        }
        mSheet.Add(TextOf(sheet), [](std::string_view property, std::string_view value) {
            if (DrawsNothing(property, value)) return false;
            if (kPaint.contains(property) || kStopPaint.contains(property)) return true;
            throw Fault{fmt::format("its style sheet sets {}, which a sprite may not", Shown(property))};
        });
    }

    /// The root's size and viewBox, which percentages refer to.
    void Viewport(const xmlNode& root) {
        if (const auto viewBox = AttributeOf(root, "viewBox")) {
            const std::vector<double> box = Scanner("viewBox", *viewBox).Numbers();
            if (box.size() != 4 || box[2] <= 0 || box[3] <= 0) {
                throw Unreadable("viewBox", *viewBox, "four numbers that give a width and a height");
            }
            mTree.viewBox = {box[0], box[1], box[2], box[3]};
        }
        mViewport = mTree.viewBox ? Point{(*mTree.viewBox)[2], (*mTree.viewBox)[3]} : Point{mTree.size.x, mTree.size.y};
        if (const auto slice = AttributeOf(root, "data-slice")) {
            const std::vector<double> numbers = Scanner("data-slice", *slice).Numbers();
            if (!numbers.empty() && numbers.size() != 4) throw Fault{"data-slice needs four numbers"};
            if (!numbers.empty()) {
                mTree.slice = {static_cast<float>(numbers[0]), static_cast<float>(numbers[1]),
                               static_cast<float>(numbers[2]), static_cast<float>(numbers[3])};
            }
        }
    }

    /// Reads an element into `into`, and says whether it is one that is kept where it stands: a group or a shape.
    /// Without `into`, as within `defs`, it is only checked, and what it holds of gradients and clips kept.
    bool Element(const xmlNode& node, int depth, sprite::Element* into) {
        if (++mElements > Sprite::kMostElements) {
            throw Fault{fmt::format("it holds more than {} elements, which a sprite may not", Sprite::kMostElements)};
        }
        if (depth > Sprite::kDeepest) {
            throw Fault{fmt::format("it nests elements more than {} deep, which a sprite may not", Sprite::kDeepest)};
        }
        const std::string name = NameOf(node);
        const auto kind = Kinds().find(name);
        if (kind == Kinds().end() || (name == "svg") != (depth == 1) || kind->second.role == Role::Stop) {
            throw Fault{fmt::format("it holds {} <{}>, which a sprite may not", Article(name), name)};
        }
        const Role role = kind->second.role;
        switch (role) {
            case Role::Sheet: return false;
            case Role::Gradient: Gradient(node, depth); return false;
            case Role::Clip: Clip(node, depth); return false;
            default: break;
        }
        sprite::Element scratch;
        sprite::Element& element = into ? *into : scratch;
        element.kind = kind->second.kind;
        Read(element, role, Given(node, name, role));
        const bool holds = into && role != Role::Defs && role != Role::Shape;
        for (const xmlNode* child : ChildrenOf(node)) {
            sprite::Element read;
            if (Element(*child, depth + 1, holds ? &read : nullptr)) element.children.push_back(std::move(read));
        }
        return into && (role == Role::Group || role == Role::Shape);
    }

    /// Each attribute and declaration that an element gives, by the cascade: its attributes, then the style sheet's
    /// rules for its classes, then its `style`, each important declaration over any that is not.
    std::map<std::string, std::string, std::less<>> Given(const xmlNode& node, std::string_view name, Role role) {
        const auto paints = [&](std::string_view property) {
            if (role == Role::Stop) return kStopPaint.contains(property);
            if (role != Role::Root && role != Role::Group && role != Role::Shape) return false;
            // A clip's own shapes are clipped by nothing more.
            return kPaint.contains(property) && !(mInClip && property == "clip-path");
        };
        const auto geometry = [&](std::string_view attribute) {
            const auto& names = GeometryOf(name, role);
            return std::ranges::find(names, attribute) != names.end();
        };
        struct Ranked {
            std::string value;
            int rank = 0;
        };
        std::map<std::string, Ranked, std::less<>> ranked;
        const auto give = [&](std::string_view property, std::string value, int rank) {
            auto& given = ranked[std::string(property)];
            if (rank >= given.rank) given = {std::move(value), rank};
        };
        std::optional<std::string> style, classes;
        for (const xmlAttr* attribute = node.properties; attribute; attribute = attribute->next) {
            const std::string attributeName = NameOf(*attribute);
            const bool linked =
                attribute->ns && std::strcmp(reinterpret_cast<const char*>(attribute->ns->href), kLinkNamespace) == 0;
            const bool link = attributeName == "href" || (linked && attributeName.ends_with(":href"));
            // A gradient's link is followed as it is written; an editor's own attributes, and `xml:space`, draw
            // nothing; any other link would.
            if ((link && role == Role::Gradient) || (attribute->ns && !link)) continue;
            const std::string value = ValueOf(*attribute);
            if (attributeName == "class") classes = value;
            const bool rootOnly = role == Role::Root && (attributeName == "width" || attributeName == "height" ||
                                                         attributeName == "viewBox" || attributeName == "data-slice" ||
                                                         attributeName == "x" || attributeName == "y" ||
                                                         attributeName == "enable-background");
            if (rootOnly || SilentAttribute(attributeName) || DrawsNothing(attributeName, value)) continue;
            if (attributeName == "style" && role != Role::Defs && role != Role::Gradient) {
                style = value;
                continue;
            }
            if (!attribute->ns && (geometry(attributeName) || paints(attributeName))) {
                give(attributeName, value, 1);
                continue;
            }
            throw Fault{fmt::format("it holds {} <{}> with {}=\"...\", which a sprite may not", Article(name), name,
                                    attributeName)};
        }
        if (classes && (role == Role::Root || role == Role::Group || role == Role::Shape || role == Role::Stop)) {
            for (const auto& [property, given] : mSheet.For(*classes)) {
                if (property == "transform" || !paints(property)) {
                    throw Fault{fmt::format("the style sheet sets {} on {} <{}>, which a sprite may not",
                                            Shown(property), Article(name), name)};
                }
                give(property, given.value, given.important ? 4 : 2);
            }
        }
        for (const Declaration& declaration : style ? DeclarationsOf(*style) : std::vector<Declaration>{}) {
            if (declaration.value && DrawsNothing(declaration.property, *declaration.value)) continue;
            if (!declaration.value || declaration.property == "transform" || !paints(declaration.property)) {
                throw Fault{fmt::format("the style of {} <{}> sets {}, which a sprite may not", Article(name), name,
                                        Shown(declaration.property))};
            }
            give(declaration.property, std::string(*declaration.value), declaration.important ? 5 : 3);
        }
        std::map<std::string, std::string, std::less<>> given;
        for (auto& [property, value] : ranked) given.emplace(property, std::move(value.value));
        return given;
    }

    /// The attributes that give an element's geometry, which only attributes may give.
    static const std::vector<std::string_view>& GeometryOf(std::string_view name, Role role) {
        static const std::map<std::string, std::vector<std::string_view>, std::less<>> geometry = {
            {"svg", {"preserveAspectRatio"}},
            {"path", {"d"}},
            {"rect", {"x", "y", "width", "height", "rx", "ry"}},
            {"circle", {"cx", "cy", "r"}},
            {"ellipse", {"cx", "cy", "rx", "ry"}},
            {"line", {"x1", "y1", "x2", "y2"}},
            {"polyline", {"points"}},
            {"polygon", {"points"}},
            {"linearGradient", {"x1", "y1", "x2", "y2", "gradientUnits", "gradientTransform", "spreadMethod"}},
            {"radialGradient",
             {"cx", "cy", "r", "fx", "fy", "fr", "gradientUnits", "gradientTransform", "spreadMethod"}},
            {"stop", {"offset"}},
            {"clipPath", {"clipPathUnits", "transform", "clip-rule"}},
        };
        static const std::vector<std::string_view> none;
        const auto found = geometry.find(name);
        return found == geometry.end() || role == Role::Group ? none : found->second;
    }

    /// A percentage of a shape's length is of the viewBox's width, its height, or for a radius of their mean.
    double ShapeLength(std::string_view attribute, std::string_view value) const {
        const double whole = attribute == "r" ? std::hypot(mViewport.x, mViewport.y) / std::numbers::sqrt2
                             : attribute.find_first_of("xw") != std::string_view::npos ? mViewport.x
                                                                                       : mViewport.y;
        return LengthOf(attribute, value, whole);
    }

    void Read(sprite::Element& element, Role role, const std::map<std::string, std::string, std::less<>>& given) {
        // A width, a height or a radius below 0 is 0, as the library draws it.
        static const Names kPositive = {"width", "height", "r", "rx", "ry"};
        const auto& geometry = sprite::Geometry(element.kind);
        element.geometry.assign(geometry.size(), std::nullopt);
        for (std::size_t i = 0; i < geometry.size(); ++i) {
            const auto value = given.find(geometry[i]);
            if (value == given.end()) continue;
            const double length = ShapeLength(geometry[i], value->second);
            element.geometry[i] = kPositive.contains(geometry[i]) ? std::max(length, 0.0) : length;
        }
        if (const auto d = given.find("d"); d != given.end()) element.path = PathOf(d->second);
        if (const auto points = given.find("points"); points != given.end()) {
            element.points = PointsOf("points", points->second);
        }
        if (role == Role::Root) {
            if (const auto aspect = given.find("preserveAspectRatio"); aspect != given.end()) {
                AspectRatio(aspect->second);
            }
        }
        for (const auto& [property, value] : given) {
            if (property == "transform") {
                element.transform = TransformOf(property, value);
            } else if (property == "opacity") {
                element.opacity = FractionOf(property, value);
            } else if (property == "display") {
                element.displayed = Trim(value) != "none";
            } else if (property == "clip-path") {
                element.clip = ClipOf(property, value);
            } else if (kPaint.contains(property)) {
                Style(element.style, property, value);
            }
        }
    }

    void AspectRatio(std::string_view value) {
        Scanner scanner("preserveAspectRatio", value);
        static constexpr std::string_view kAligns[] = {"none",     "xMinYMin", "xMidYMin", "xMaxYMin", "xMinYMid",
                                                       "xMidYMid", "xMaxYMid", "xMinYMax", "xMidYMax", "xMaxYMax"};
        const auto align = std::ranges::find_if(kAligns, [&](std::string_view word) { return scanner.TakeWord(word); });
        if (align == std::end(kAligns)) throw scanner.NotA("an alignment");
        const auto along = [](std::string_view word) {
            return word == "Min" ? Align::Min : word == "Mid" ? Align::Mid : Align::Max;
        };
        mTree.alignX = *align == "none" ? Align::None : along(align->substr(1, 3));
        mTree.alignY = *align == "none" ? Align::None : along(align->substr(5, 3));
        if (!scanner.TakeWord("meet") && *align != "none") mTree.slices = scanner.TakeWord("slice");
        scanner.ExpectEnd("an alignment");
        mTree.aspectGiven = true;
    }

    void Style(sprite::Style& style, std::string_view property, std::string_view value) const {
        if (property == "fill") style.fill = PaintOf(property, value);
        if (property == "stroke") style.stroke = PaintOf(property, value);
        if (property == "fill-opacity") style.fillOpacity = FractionOf(property, value);
        if (property == "stroke-opacity") style.strokeOpacity = FractionOf(property, value);
        if (property == "stroke-width") {
            // A percentage is of the viewBox's diagonal, as if it were square.
            const double whole = std::hypot(mViewport.x, mViewport.y) / std::numbers::sqrt2;
            style.strokeWidth = std::max(LengthOf(property, value, whole), 0.0);
        }
        if (property == "stroke-miterlimit") style.miterLimit = std::clamp(NumberOf(property, value), 1.0, 100.0);
        if (property == "fill-rule")
            style.fillRule = static_cast<Rule>(KeywordOf(property, value, {"nonzero", "evenodd"}));
        if (property == "clip-rule")
            style.clipRule = static_cast<Rule>(KeywordOf(property, value, {"nonzero", "evenodd"}));
        if (property == "stroke-linecap") {
            style.cap = static_cast<Cap>(KeywordOf(property, value, {"butt", "round", "square"}));
        }
        if (property == "stroke-linejoin") {
            style.join = static_cast<Join>(KeywordOf(property, value, {"miter", "round", "bevel"}));
        }
        if (property == "color") {
            // `currentColor` for the colour itself is the one it inherits.
            if (const auto colour = ColourOf(property, value)) style.colour = *colour;
        }
        if (property == "visibility")
            style.visible = KeywordOf(property, value, {"visible", "hidden", "collapse"}) == 0;
        if (property == "shape-rendering") {
            style.rendering = static_cast<Rendering>(
                KeywordOf(property, value, {"auto", "optimizeSpeed", "crispEdges", "geometricPrecision"}));
        }
        if (property == "paint-order") style.strokeFirst = StrokeFirst(property, value);
    }

    /// Whether `paint-order` puts the stroke under the fill.
    static bool StrokeFirst(std::string_view property, std::string_view value) {
        if (Trim(value) == "normal") return false;
        std::vector<std::string_view> order;
        for (const std::string_view word : Split(value, " ", EmptyParts::Drop)) {
            const std::string_view trimmed = Trim(word);
            if (trimmed.empty()) continue;
            if ((trimmed != "fill" && trimmed != "stroke" && trimmed != "markers") ||
                std::ranges::count(order, trimmed) > 0) {
                throw Unreadable(property, value, "an order of fill, stroke and markers");
            }
            order.push_back(trimmed);
        }
        if (order.empty()) throw Unreadable(property, value, "an order of fill, stroke and markers");
        // What it leaves out follows in the usual order.
        const auto stroke = std::ranges::find(order, "stroke"), fill = std::ranges::find(order, "fill");
        return stroke != order.end() && (fill == order.end() || stroke < fill);
    }

    Paint PaintOf(std::string_view property, std::string_view value) const {
        if (const auto reference = ReferenceOf(property, value)) {
            const auto found = mGradientIds.find(*reference);
            if (found == mGradientIds.end()) {
                throw Fault{
                    fmt::format("its {} refers to #{}, which is no gradient in it", property, Shown(*reference))};
            }
            return {.kind = Paint::Kind::Gradient, .gradient = found->second};
        }
        if (Trim(value) == "none") return {};
        const auto colour = ColourOf(property, value);
        if (!colour) return {.kind = Paint::Kind::Current};
        return {.kind = Paint::Kind::Colour, .colour = *colour};
    }

    int ClipOf(std::string_view property, std::string_view value) const {
        const auto reference = ReferenceOf(property, value);
        if (!reference) throw Unreadable(property, value, "a clip");
        const auto found = mClipIds.find(*reference);
        if (found == mClipIds.end()) {
            throw Fault{fmt::format("its {} refers to #{}, which is no clip in it", property, Shown(*reference))};
        }
        return found->second;
    }

    void Gradient(const xmlNode& node, int depth) {
        const std::string name = NameOf(node);
        Own& own = mOwn[mIndices.at(&node)];
        own.gradient.radial = name == "radialGradient";
        if (const auto link = LinkOf(node)) {
            const std::string_view target = Trim(*link);
            if (!target.starts_with('#')) {
                throw Fault{fmt::format("its <{}> refers to something outside it, which a sprite may not", name)};
            }
            const auto found = mGradientIds.find(target.substr(1));
            if (found == mGradientIds.end()) {
                throw Fault{
                    fmt::format("its <{}> refers to #{}, which is no gradient in it", name, Shown(target.substr(1)))};
            }
            own.link = found->second;
        }
        const auto given = Given(node, name, Role::Gradient);
        const auto& names = CoordinatesOf(own.gradient.radial);
        for (std::size_t i = 0; i < names.size(); ++i) {
            const auto value = given.find(names[i]);
            if (value == given.end()) continue;
            const std::string_view trimmed = Trim(value->second);
            own.gradient.at[i] = trimmed.ends_with('%')
                                     ? Coordinate{NumberOf(names[i], trimmed.substr(0, trimmed.size() - 1)), true}
                                     : Coordinate{LengthOf(names[i], trimmed), false};
        }
        if (const auto units = given.find("gradientUnits"); units != given.end()) {
            own.gradient.userSpace =
                KeywordOf("gradientUnits", units->second, {"userSpaceOnUse", "objectBoundingBox"}) == 0;
        }
        if (const auto transform = given.find("gradientTransform"); transform != given.end()) {
            own.gradient.transform = TransformOf("gradientTransform", transform->second);
        }
        if (const auto spread = given.find("spreadMethod"); spread != given.end()) {
            own.gradient.spread =
                static_cast<Spread>(KeywordOf("spreadMethod", spread->second, {"pad", "reflect", "repeat"}));
        }
        for (const xmlNode* child : ChildrenOf(node)) {
            ++mElements;
            if (depth + 1 > Sprite::kDeepest) {
                throw Fault{
                    fmt::format("it nests elements more than {} deep, which a sprite may not", Sprite::kDeepest)};
            }
            const std::string childName = NameOf(*child);
            if (childName != "stop") {
                throw Fault{fmt::format("it holds {} <{}> in a gradient, which a sprite may not", Article(childName),
                                        childName)};
            }
            if (static_cast<int>(own.gradient.stops.size()) == Sprite::kMostStops) {
                throw Fault{fmt::format("it holds a gradient of more than {} stops, which a sprite may not",
                                        Sprite::kMostStops)};
            }
            own.hasStops = true;
            const auto stop = Given(*child, childName, Role::Stop);
            Stop& read = own.gradient.stops.emplace_back();
            if (const auto offset = stop.find("offset"); offset != stop.end()) {
                read.offset = FractionOf("offset", offset->second);
            }
            if (const auto colour = stop.find("stop-color"); colour != stop.end()) {
                read.colour = ColourOf("stop-color", colour->second).value_or(Colour{});
            }
            if (const auto opacity = stop.find("stop-opacity"); opacity != stop.end()) {
                read.opacity = FractionOf("stop-opacity", opacity->second);
            }
        }
    }

    void Clip(const xmlNode& node, int depth) {
        sprite::Clip& clip = mTree.clips[mIndices.at(&node)];
        const auto given = Given(node, "clipPath", Role::Clip);
        if (const auto units = given.find("clipPathUnits"); units != given.end()) {
            if (KeywordOf("clipPathUnits", units->second, {"userSpaceOnUse", "objectBoundingBox"}) != 0) {
                throw Fault{"its <clipPath> is in the units of what it clips, which a sprite may not"};
            }
        }
        if (const auto transform = given.find("transform"); transform != given.end()) {
            clip.transform = TransformOf("transform", transform->second);
        }
        std::optional<Rule> rule;
        if (const auto clipRule = given.find("clip-rule"); clipRule != given.end()) {
            rule = static_cast<Rule>(KeywordOf("clip-rule", clipRule->second, {"nonzero", "evenodd"}));
        }
        const bool inClip = std::exchange(mInClip, true);
        for (const xmlNode* child : ChildrenOf(node)) {
            const std::string name = NameOf(*child);
            const auto kind = Kinds().find(name);
            if (kind == Kinds().end() || kind->second.role != Role::Shape) {
                throw Fault{
                    fmt::format("it holds {} <{}> in a <clipPath>, which a sprite may not", Article(name), name)};
            }
            sprite::Element& shape = clip.shapes.emplace_back();
            Element(*child, depth + 1, &shape);
            // Only its outline and its rule clip.
            const std::optional<Rule> own = shape.style.clipRule;
            shape.style = {};
            shape.style.clipRule = own ? own : rule;
            shape.opacity.reset();
        }
        mInClip = inClip;
    }

    /// Each gradient takes what it does not give from the gradients it links to, the nearest first.
    void Resolve() {
        mTree.gradients.resize(mGradientNodes.size());
        for (std::size_t index = 0; index < mGradientNodes.size(); ++index) {
            const std::string name = NameOf(*mGradientNodes[index]);
            sprite::Gradient gradient = mOwn[static_cast<int>(index)].gradient;
            bool hasStops = mOwn[static_cast<int>(index)].hasStops;
            std::vector<int> chain{static_cast<int>(index)};
            for (std::optional<int> link = mOwn[chain.back()].link; link; link = mOwn[chain.back()].link) {
                if (std::ranges::find(chain, *link) != chain.end()) {
                    throw Fault{"its gradients refer to one another in a loop, which a sprite may not"};
                }
                if (static_cast<int>(chain.size()) > Sprite::kDeepestLinks) {
                    throw Fault{fmt::format("its <{}> refers through more than {} gradients, which a sprite may not",
                                            name, Sprite::kDeepestLinks)};
                }
                chain.push_back(*link);
                const Own& from = mOwn[*link];
                // Only what this kind of gradient has: a radial one takes no x1 from a linear one.
                if (from.gradient.radial == gradient.radial) {
                    for (std::size_t i = 0; i < gradient.at.size(); ++i) {
                        if (!gradient.at[i]) gradient.at[i] = from.gradient.at[i];
                    }
                }
                if (!gradient.userSpace) gradient.userSpace = from.gradient.userSpace;
                if (!gradient.transform) gradient.transform = from.gradient.transform;
                if (!gradient.spread) gradient.spread = from.gradient.spread;
                if (!hasStops && from.hasStops) {
                    gradient.stops = from.gradient.stops;
                    hasStops = true;
                }
            }
            mTree.gradients[index] = std::move(gradient);
        }
    }

    /// What a gradient gives itself, before it takes from those it links to.
    struct Own {
        sprite::Gradient gradient;
        bool hasStops = false;
        std::optional<int> link;
    };

    Tree& mTree;
    Point mViewport;  ///< The viewBox's width and height, to which a percentage refers.
    std::vector<const xmlNode*> mGradientNodes, mClipNodes, mSheets;
    std::map<std::string, int, std::less<>> mGradientIds, mClipIds;
    std::map<const xmlNode*, int> mIndices;  ///< Of each gradient and clip.
    std::map<int, Own> mOwn;
    StyleSheet mSheet;
    int mElements = 0;
    bool mInClip = false;
};

}  // namespace

Tree ReadTree(std::string_view svg, Vec2& size) {
    CountAttributes(svg);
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

    Tree tree;
    tree.size = RootSize(*root);
    size = tree.size;
    for (const xmlNode* node = document->children; node; node = node->next) {
        if (node->type == XML_PI_NODE) throw Fault{"it holds a processing instruction, which a sprite may not"};
    }
    Reader reader(*root, tree);
    reader.Root(*root);
    return tree;
}

}  // namespace engine::sprite
