#include "engine/render/Sprite.h"

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <set>

#include <libxml/parser.h>
#include <libxml/tree.h>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"

namespace engine {
namespace {

constexpr const char* kSvgNamespace = "http://www.w3.org/2000/svg";

/// A sprite that cannot be drawn keeps its own size when it gave one, and is otherwise this square.
constexpr Vec2 kBlankSize{64, 64};

using Names = std::set<std::string, std::less<>>;

/// How an element may be painted, in an attribute or in its `style`.
const Names kPaint = {
    "fill",           "fill-opacity",    "fill-rule",         "stroke", "stroke-width", "stroke-opacity",
    "stroke-linecap", "stroke-linejoin", "stroke-miterlimit", "color",  "display",      "visibility"};
/// Painting a shape at an opacity draws it alone first; a group at an opacity would need a whole picture of its own
/// for every level of groups, so only a shape has one.
constexpr std::string_view kOpacity = "opacity";

struct Kind {
    Names attributes;
    bool paints = false;   ///< Takes `kPaint`, `style` and `transform`.
    bool isShape = false;  ///< May also have an `opacity`.
};

/// What a sprite may hold. Each element may also have an `id`.
const std::map<std::string, Kind, std::less<>>& Kinds() {
    static const std::map<std::string, Kind, std::less<>> kinds = {
        {"svg", {{"width", "height", "viewBox", "data-slice", "version", "preserveAspectRatio"}, true}},
        {"g", {{}, true}},
        {"defs", {}},
        {"title", {}},
        {"desc", {}},
        {"path", {{"d"}, true, true}},
        {"rect", {{"x", "y", "width", "height", "rx", "ry"}, true, true}},
        {"circle", {{"cx", "cy", "r"}, true, true}},
        {"ellipse", {{"cx", "cy", "rx", "ry"}, true, true}},
        {"line", {{"x1", "y1", "x2", "y2"}, true, true}},
        {"polyline", {{"points"}, true, true}},
        {"polygon", {{"points"}, true, true}},
        {"linearGradient", {{"x1", "y1", "x2", "y2", "gradientUnits", "gradientTransform", "spreadMethod"}}},
        {"radialGradient", {{"cx", "cy", "r", "fx", "fy", "fr", "gradientUnits", "gradientTransform", "spreadMethod"}}},
        {"stop", {{"offset", "stop-color", "stop-opacity", "style"}}},
    };
    return kinds;
}

/// Which properties a `style` may set on a stop.
const Names kStopStyle = {"stop-color", "stop-opacity"};

struct Fault {
    std::string reason;
};

std::string_view Article(std::string_view name) {
    return !name.empty() && std::string_view("aeioAEIO").find(name[0]) != std::string_view::npos ? "an" : "a";
}

/// The numbers in a value, leaving out the hex digits of a colour and the names after a `#`. Returns how many.
int CheckNumbers(std::string_view name, std::string_view value) {
    int count = 0;
    for (std::size_t at = 0; at < value.size();) {
        const char c = value[at];
        if (c == '#') {
            while (++at < value.size() &&
                   (std::isalnum(static_cast<unsigned char>(value[at])) || value[at] == '_' || value[at] == '-')) {
            }
            continue;
        }
        if (std::isalpha(static_cast<unsigned char>(c))) {
            // A word, such as a colour's name or a transform's, or a command of an outline.
            while (++at < value.size() && std::isalpha(static_cast<unsigned char>(value[at]))) {
            }
            continue;
        }
        if (!std::isdigit(static_cast<unsigned char>(c)) && c != '.') {
            ++at;
            continue;
        }
        const std::string rest(value.substr(at, 64));
        char* end = nullptr;
        const double number = std::strtod(rest.c_str(), &end);
        const std::size_t length = std::max<std::size_t>(end - rest.c_str(), 1);
        if (!(std::abs(number) <= Sprite::kLargest)) {
            throw Fault{fmt::format("its {} holds the number {}, beyond {}", name, rest.substr(0, length),
                                    GeneralText(Sprite::kLargest, 6))};
        }
        at += length;
        ++count;
    }
    return count;
}

/// A paint refers only to something within the file, by its `id`.
void CheckReferences(std::string_view name, std::string_view anyCase) {
    const std::string lower = ToLower(anyCase);
    const std::string_view value = lower;
    for (std::size_t at = value.find("url("); at != std::string_view::npos; at = value.find("url(", at + 1)) {
        const std::string_view target = Trim(value.substr(at + 4, value.find(')', at) - at - 4));
        const bool local =
            target.size() > 1 && target[0] == '#' && target.find_first_of("\"'/\\:( ") == std::string_view::npos;
        if (!local || value.find(')', at) == std::string_view::npos) {
            throw Fault{fmt::format("its {} refers to something outside it, which a sprite may not", name)};
        }
    }
}

/// Returns how many numbers it holds.
int CheckValue(std::string_view name, std::string_view value) {
    if (name == "id") return 0;
    CheckReferences(name, value);
    return CheckNumbers(name, value);
}

void CheckStyle(std::string_view element, const Names& allowed, std::string_view style) {
    if (style.find_first_of("\\@") != std::string_view::npos) {
        throw Fault{fmt::format("the style of {} <{}> holds an escape or a rule, which a sprite may not",
                                Article(element), element)};
    }
    for (const std::string_view declaration : Split(style, ";", EmptyParts::Drop)) {
        if (Trim(declaration).empty()) continue;
        const auto colon = declaration.find(':');
        const std::string_view property = Trim(declaration.substr(0, colon));
        if (colon == std::string_view::npos || !allowed.contains(property)) {
            throw Fault{fmt::format("the style of {} <{}> sets {}, which a sprite may not", Article(element), element,
                                    property)};
        }
        CheckValue(property, declaration.substr(colon + 1));
    }
}

std::string NameOf(const xmlNode& node) {
    const std::string name = reinterpret_cast<const char*>(node.name);
    if (node.ns && node.ns->prefix) return fmt::format("{}:{}", reinterpret_cast<const char*>(node.ns->prefix), name);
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

class Checker {
public:
    /// `withGradient` when an element around it paints with one.
    void Element(const xmlNode& element, int depth, bool withGradient) {
        if (++mElements > Sprite::kMostElements) {
            throw Fault{fmt::format("it holds more than {} elements, which a sprite may not", Sprite::kMostElements)};
        }
        if (depth > Sprite::kDeepest) {
            throw Fault{fmt::format("it nests elements more than {} deep, which a sprite may not", Sprite::kDeepest)};
        }
        const std::string name = NameOf(element);
        const bool svg =
            !element.ns || std::strcmp(reinterpret_cast<const char*>(element.ns->href), kSvgNamespace) == 0;
        const auto kind = svg ? Kinds().find(name) : Kinds().end();
        if (kind == Kinds().end() || (name == "svg") != (depth == 1)) {
            throw Fault{fmt::format("it holds {} <{}>, which a sprite may not", Article(name), name)};
        }
        Paint paint{.gradient = withGradient};
        for (const xmlAttr* attribute = element.properties; attribute; attribute = attribute->next) {
            paint = Attribute(name, kind->second, *attribute, paint);
        }
        if (kind->second.isShape) {
            mCost += 1 + (paint.gradient ? Sprite::kGradientCost : 0) + (paint.opacity ? Sprite::kOpacityCost : 0);
            if ((paint.gradient || paint.opacity) && ++mBlendedShapes > Sprite::kMostBlendedShapes) {
                throw Fault{
                    fmt::format("it holds more than {} shapes painted with a gradient or at an opacity, which a "
                                "sprite may not",
                                Sprite::kMostBlendedShapes)};
            }
        }
        if (mOutlineNumbers > Sprite::kMostOutlineNumbers) {
            throw Fault{fmt::format("its outlines hold more than {} numbers, which a sprite may not",
                                    Sprite::kMostOutlineNumbers)};
        }
        for (const xmlNode* child = element.children; child; child = child->next) {
            switch (child->type) {
                case XML_ELEMENT_NODE: Element(*child, depth + 1, paint.gradient); break;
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

    double CostPerPixel() const { return mCost; }
    double OutlinePoints() const { return mOutlineNumbers / 2.0; }

private:
    struct Paint {
        bool gradient = false, opacity = false;
    };

    /// Checks one attribute, and returns the paint with what it adds.
    Paint Attribute(std::string_view element, const Kind& kind, const xmlAttr& attribute, Paint paint) {
        const std::string name = NameOf(attribute);
        const std::string value = ValueOf(attribute);
        // Any reference is to a gradient, as nothing else can be painted with.
        if (name == "fill" || name == "stroke" || name == "style") {
            paint.gradient = paint.gradient || ToLower(value).find("url(") != std::string::npos;
        }
        if (name == kOpacity || (name == "style" && ToLower(value).find("opacity") != std::string::npos)) {
            paint.opacity = true;
        }
        const bool painting = kind.paints && (kPaint.contains(name) || name == "transform");
        const bool opacity = kind.isShape && name == kOpacity;
        if (name == "style" && (kind.paints || element == "stop")) {
            Names allowed = element == "stop" ? kStopStyle : kPaint;
            if (kind.isShape) allowed.emplace(kOpacity);
            CheckStyle(element, allowed, value);
            return paint;
        }
        if (!attribute.ns && (name == "id" || kind.attributes.contains(name) || painting || opacity)) {
            const int numbers = CheckValue(name, value);
            if (name == "d" || name == "points") {
                if (numbers > Sprite::kMostNumbersInAnOutline) {
                    throw Fault{fmt::format("its {} holds more than {} numbers, which one outline of a sprite may not",
                                            name, Sprite::kMostNumbersInAnOutline)};
                }
                mOutlineNumbers += numbers;
            }
            return paint;
        }
        throw Fault{
            fmt::format("it holds {} <{}> with {}=\"...\", which a sprite may not", Article(element), element, name)};
    }

    int mElements = 0;
    int mBlendedShapes = 0;
    int mOutlineNumbers = 0;
    double mCost = 0;
};

/// The blank-separated numbers of one of the root's attributes; none when it is absent.
std::vector<float> Numbers(const xmlNode& root, const char* attribute) {
    const xmlAttr* found = xmlHasNsProp(&root, reinterpret_cast<const xmlChar*>(attribute), nullptr);
    if (!found) return {};
    const std::string value = ValueOf(*found);
    std::vector<float> numbers;
    for (const std::string_view word : Split(value, " ", EmptyParts::Drop)) {
        const std::string text(word);
        char* end = nullptr;
        const double number = std::strtod(text.c_str(), &end);
        if (end != text.c_str() + text.size() || !std::isfinite(number)) {
            throw Fault{fmt::format("its {} is \"{}\", which is not a number", attribute, text)};
        }
        numbers.push_back(static_cast<float>(number));
    }
    return numbers;
}

struct Reading {
    Vec2 size = kBlankSize;
    Vec4 slice{};
    double costPerPixel = 0;
    double outlinePoints = 0;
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
    if (!root || NameOf(*root) != "svg") throw Fault{"its root is not an <svg> element"};

    const auto width = Numbers(*root, "width");
    const auto height = Numbers(*root, "height");
    const auto isSide = [](const std::vector<float>& side) {
        return side.size() == 1 && side[0] >= 1 && side[0] <= Sprite::kLargestSide;
    };
    if (!isSide(width) || !isSide(height)) {
        throw Fault{
            fmt::format("the <svg> element needs a width and a height, each from 1 to {}", Sprite::kLargestSide)};
    }
    reading.size = {width[0], height[0]};
    for (const xmlNode* node = document->children; node; node = node->next) {
        if (node->type == XML_PI_NODE) throw Fault{"it holds a processing instruction, which a sprite may not"};
    }
    auto slice = Numbers(*root, "data-slice");
    if (slice.empty()) slice.resize(4);
    if (slice.size() != 4) throw Fault{"data-slice needs four numbers"};
    Checker checker;
    checker.Element(*root, 1, false);
    reading.costPerPixel = checker.CostPerPixel();
    reading.outlinePoints = checker.OutlinePoints();
    reading.slice = {slice[0], slice[1], slice[2], slice[3]};
}

}  // namespace

Sprite::Examination Sprite::Examine(std::string_view svg) {
    Reading reading;
    try {
        Read(svg, reading);
    } catch (const Fault& fault) {
        return {fault.reason};
    }
    return {{}, reading.costPerPixel, reading.outlinePoints};
}

int Sprite::AffordableWidth(int width, const Examination& examination) const {
    // The cost at a width w is perPixel * w * w * rows + perRow * w * rows, for so many rows a column.
    const double rows = size.y / size.x;
    const double perPixel = (kPictureCost + examination.costPerPixel) * rows;
    const double perRow = kOutlinePointCost * examination.outlinePoints * rows;
    const double widest = (std::sqrt(perRow * perRow + 4 * perPixel * kMostDrawingCost) - perRow) / (2 * perPixel);
    return std::max(std::min(width, static_cast<int>(widest)), 1);
}

Asset<Sprite> Sprite::Load(const ResourceFile& file) {
    Reading reading;
    try {
        Read(file.bytes, reading);
    } catch (const Fault& fault) {
        Log::Error("{} cannot be drawn: {}", file.fileName, fault.reason);
        return std::make_shared<Sprite>(Sprite{file.path, "", reading.size, {}});
    }
    return std::make_shared<Sprite>(Sprite{file.path, file.bytes, reading.size, reading.slice});
}

}  // namespace engine
