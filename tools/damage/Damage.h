#pragma once

#include <cctype>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "engine/core/Random.h"

/// The slips of an editor, a disk or a download, drawn from a random stream: what the content trials do to a file.
class Damage {
public:
    explicit Damage(engine::Random& random) : mRandom(random) {}

    /// One slip: a cut, a lost or doubled line, a stray byte, an odd word or an odd number.
    std::string Once(std::string text) {
        constexpr const char* kWords[] = {"", "nan", "[]", "{}", "~", "$none", "=1/0", "*a", "{0", "\t", "\xFF", ".."};
        const std::size_t at = Below(text.size());
        const std::size_t lineStart = text.rfind('\n', at) + 1;
        const std::size_t lineLength = text.find('\n', lineStart) + 1 - lineStart;
        switch (Below(10)) {
            case 0: return text.substr(0, at);
            case 1: return text.erase(lineStart, lineLength);
            case 2: return text.insert(lineStart, text.substr(lineStart, lineLength));
            case 3: return text.replace(at, 1, 1, static_cast<char>(Below(256)));
            case 4:
            case 5: return text.replace(at, text.find_first_of(" ,]}\t\n", at) - at, OneOf(kWords));
            default: return WithOddNumber(std::move(text));
        }
    }

    /// What may befall a drawing: a slip, or an element, an attribute or a prologue from the whole SVG vocabulary,
    /// which a drawing tool may write, and some of which would cost the SVG library a great deal or reach outside the
    /// file; or a change that makes it costlier to draw.
    std::string OfSprite(std::string text) {
        switch (Below(16)) {
            case 10:
            case 11: return Costlier(std::move(text));
            case 12:
            case 13: return WithOddValue(std::move(text));
            case 14: return WithCostlyElement(std::move(text));
            case 15: return WithPaint(std::move(text));
            case 5: return OneOf(kPrologues) + text;
            case 6:
            case 7: {
                const std::size_t tag = text.find('<', Below(text.size()));
                const std::size_t name = tag == std::string::npos ? tag : text.find_first_of(" />", tag + 1);
                return name == std::string::npos ? text : text.insert(name, OneOf(kAttributes));
            }
            case 8:
            case 9: {
                const std::size_t end = text.find('>', Below(text.size()));
                return end == std::string::npos ? text + OneOf(kElements) : text.insert(end + 1, OneOf(kElements));
            }
            default: return Once(std::move(text));
        }
    }

    /// A change that searches for what costs the SVG library most among what a sprite may hold, or what a reader of
    /// its values could take for something else.
    std::string ForCost(std::string text) {
        switch (Below(7)) {
            case 0:
            case 1: return Costlier(std::move(text));
            case 2: return WithOddValue(std::move(text));
            case 3:
            case 4: return WithCostlyElement(std::move(text));
            default: return WithPaint(std::move(text));
        }
    }

    /// A change within what a sprite may hold that makes it costlier: a transform composed over another, a pen or a
    /// radius scaled up.
    std::string Costlier(std::string text) {
        constexpr const char* kScales[] = {"100000", "1500", "-99999", "0.00001", "3", "1e5 1e-5", "40"};
        constexpr const char* kWidened[] = {"stroke-width=\"", "r=\"", "rx=\"", "ry=\"", "width=\"", "height=\""};
        const std::size_t tag = text.find('<', Below(text.size()));
        const std::size_t name = tag == std::string::npos ? tag : text.find_first_of(" />", tag + 1);
        if (name == std::string::npos) return text;
        switch (Below(3)) {
            case 0:
                return text.insert(name, fmt::format(R"svg( transform="scale({}) scale({}) rotate({})")svg",
                                                     OneOf(kScales), OneOf(kScales), Below(360)));
            case 1: return text.insert(name, fmt::format(R"( stroke="#000" stroke-width="{}")", OneOf(kScales)));
            default: {
                const std::string attribute = OneOf(kWidened);
                const std::size_t at = text.find(attribute, tag);
                if (at == std::string::npos) return text;
                const std::size_t value = at + attribute.size();
                return text.replace(value, text.find('"', value) - value, OneOf(kScales));
            }
        }
    }

    /// The value of some attribute becomes one that a reader of CSS could take for something else: an escape, a
    /// comment, or a `url(` of another form.
    std::string WithOddValue(std::string text) {
        constexpr const char* kValues[] = {
            R"(u\72l(data:image/svg+xml;base64,PHN2Zz48ZmlsdGVyIGlkPSJmIi8+PC9zdmc+))",
            R"(url(data:image/svg+xml;utf8,&lt;svg/&gt;))",
            "/**/url(#g)",
            "url( #g )",
            "URL(#g)",
            "url(&quot;#g&quot;)",
            R"(\31 0)",
            "#F00/**/",
            "#F00 !important",
            "inherit",
            "url(#g) #F00",
            R"(\75 rl(file:///etc/hostname))",
            "1e99999",
            "0.0000000000000000000000000000000000000000000000000000000000000000000001e99",
            "calc(1e5 * 1e5)",
            "var(--a)",
        };
        const std::size_t equals = text.find("=\"", Below(text.size()));
        if (equals == std::string::npos) return text;
        const std::size_t value = equals + 2;
        const std::size_t end = text.find('"', value);
        return end == std::string::npos ? text : text.replace(value, end - value, OneOf(kValues));
    }

    /// Shapes that cost much within what a sprite may hold: outlines that cross themselves, gradients of many stops,
    /// and large circles.
    std::string WithCostlyElement(std::string text) {
        std::string element;
        switch (Below(3)) {
            case 0: {
                std::string points;
                for (std::size_t point = 0, count = 1 + Below(3000); point < count; ++point) {
                    points += fmt::format("{},{} ", Below(100), Below(100));
                }
                element = fmt::format(R"(<polygon points="{}" stroke="#000" stroke-width="{}"/>)", points, Below(9));
                break;
            }
            case 1: {
                std::string stops;
                for (std::size_t stop = 0, count = 1 + Below(80); stop < count; ++stop) {
                    stops += fmt::format(R"(<stop offset="{}" stop-color="#{:06X}"/>)", Below(2), Below(1 << 24));
                }
                element =
                    fmt::format(R"(<linearGradient id="g" x2="0.01" spreadMethod="repeat">{}</linearGradient>)", stops);
                for (std::size_t rect = 0, count = Below(24); rect < count; ++rect) {
                    element += R"svg(<rect width="100%" height="100%" fill="url(#g)" opacity="0.5"/>)svg";
                }
                break;
            }
            default:
                for (std::size_t circle = 0, count = 1 + Below(130); circle < count; ++circle) {
                    element += fmt::format(R"(<circle r="{}" stroke="#000" stroke-width="{}"/>)", 1 + Below(100000),
                                           Below(100));
                }
                element = fmt::format(R"svg(<g transform="scale({})">{}</g>)svg", 1 + Below(100), element);
        }
        const std::size_t end = text.rfind("</svg>");
        return end == std::string::npos ? text + element : text.insert(end, element);
    }

    /// A paint attribute of some element, of a kind that may be costly or refer elsewhere.
    std::string WithPaint(std::string text) {
        constexpr const char* kPaints[] = {
            R"svg( fill="url(#g)")svg",
            R"svg( fill-opacity="0.5")svg",
            R"svg( stroke="url(#g)" stroke-width="50")svg",
            R"svg( style="fill:url(#g);stroke:#000;stroke-width:1e5")svg",
            R"svg( opacity="0.5")svg",
            R"( stroke-linejoin="round" stroke="#000" stroke-width="99")",
        };
        const std::size_t tag = text.find('<', Below(text.size()));
        const std::size_t name = tag == std::string::npos ? tag : text.find_first_of(" />", tag + 1);
        return name == std::string::npos ? text : text.insert(name, OneOf(kPaints));
    }

    /// A number somewhere in the text becomes one at an edge of what numbers may be.
    std::string WithOddNumber(std::string text) {
        constexpr const char* kNumbers[] = {"0",     "-1",         "0.00001",     "1e-40",
                                            "99999", "2147483647", "-2147483648", "3e38"};
        const std::size_t start = text.find_first_of("0123456789", Below(text.size()));
        if (start == std::string::npos) return text;
        return text.replace(start, text.find_first_not_of("0123456789.", start) - start, OneOf(kNumbers));
    }

    /// One slip of a hand in an editor, as `kind` says; no text when the file is deleted.
    struct Slip {
        std::string_view kind;
        std::optional<std::string> text;
    };

    /// A key misspelt; a line deleted, doubled or indented by one space; a value made `abc`; a number made `1e999`,
    /// `-1` or `0`; a closing bracket or quote removed; a list made a scalar; the file emptied or deleted. In a table,
    /// a column name misspelt, a cell emptied or made `abc`, or a tab made a space, in place of what only YAML has.
    /// Where the file offers no place for the slip that was drawn, it is a line deleted.
    Slip ByHand(std::string text, bool isTable) {
        switch (Below(20)) {
            case 0: return {"the file emptied", std::string()};
            case 1: return {"the file deleted", std::nullopt};
            case 2:
            case 3: return {"a key misspelt", isTable ? WithColumnMisspelt(text) : WithKeyMisspelt(text)};
            case 4:
            case 5: return {"a line duplicated", WithLine(std::move(text), LineEdit::Doubled)};
            case 6:
            case 7: return {"a line indented by one space", WithLine(std::move(text), LineEdit::Indented)};
            case 8:
            case 9: return {"a value made abc", isTable ? WithCell(text, "abc") : WithValue(text, "abc")};
            case 10:
            case 11: {
                constexpr const char* kNumbers[] = {"1e999", "-1", "0"};
                return {"a number made 1e999, -1 or 0", WithNumber(text, OneOf(kNumbers))};
            }
            case 12:
            case 13:
                return isTable ? Slip{"a cell emptied", WithCell(text, "")}
                               : Slip{"a closing bracket or quote removed", WithoutClosing(text)};
            case 14:
            case 15:
                return isTable ? Slip{"a tab made a space", WithTabAsSpace(text)}
                               : Slip{"a list made a scalar", WithListAsScalar(text)};
            default: return {"a line deleted", WithLine(std::move(text), LineEdit::Deleted)};
        }
    }

private:
    enum class LineEdit { Deleted, Doubled, Indented };

    /// A line that holds something, from a random place on; with its line end.
    std::pair<std::size_t, std::size_t> SomeLine(const std::string& text, std::size_t from = 0) {
        for (int tries = 0; tries < 20 && !text.empty(); ++tries) {
            const std::size_t at = from + Below(text.size() - std::min(from, text.size()));
            const std::size_t start = at == 0 ? 0 : text.rfind('\n', at - 1) + 1;
            const std::size_t end = std::min(text.find('\n', start), text.size());
            if (text.find_first_not_of(" \t\r", start) < end) return {start, std::min(end + 1, text.size()) - start};
        }
        return {0, std::min(text.find('\n'), text.size())};
    }

    std::string WithLine(std::string text, LineEdit edit) {
        const auto [start, length] = SomeLine(text);
        switch (edit) {
            case LineEdit::Deleted: return text.erase(start, length);
            case LineEdit::Doubled: return text.insert(start, text.substr(start, length));
            case LineEdit::Indented: return text.insert(start, " ");
        }
        return text;
    }

    /// A letter of a key, a word before a colon, dropped or doubled.
    std::string WithKeyMisspelt(std::string& text) {
        for (int tries = 0; tries < 40 && !text.empty(); ++tries) {
            const std::size_t colon = text.find(':', Below(text.size()));
            if (colon == std::string::npos) continue;
            std::size_t start = colon;
            while (start > 0 && (std::isalnum(static_cast<unsigned char>(text[start - 1])) || text[start - 1] == '_'))
                --start;
            if (colon - start < 2) continue;
            const std::size_t letter = start + Below(colon - start);
            return Below(2) ? text.erase(letter, 1) : text.insert(letter, 1, text[letter]);
        }
        return WithLine(std::move(text), LineEdit::Deleted);
    }

    std::string WithColumnMisspelt(std::string& text) {
        const std::size_t names = text.find('\n') + 1;
        const std::size_t end = std::min(text.find('\n', names), text.size());
        if (names == 0 || end <= names + 1) return WithLine(std::move(text), LineEdit::Deleted);
        std::size_t letter = names + Below(end - names);
        while (letter < end && !std::isalnum(static_cast<unsigned char>(text[letter]))) ++letter;
        return letter < end ? text.erase(letter, 1) : WithLine(std::move(text), LineEdit::Deleted);
    }

    /// The value after some key's colon.
    std::string WithValue(std::string& text, std::string_view value) {
        for (int tries = 0; tries < 40 && !text.empty(); ++tries) {
            const std::size_t colon = text.find(": ", Below(text.size()));
            if (colon == std::string::npos) continue;
            const std::size_t start = colon + 2;
            const std::size_t end = text.find_first_of(",]}\n#", start);
            if (end == start || text[start] == '\n') continue;
            return text.replace(start, std::min(end, text.size()) - start, value);
        }
        return WithLine(std::move(text), LineEdit::Deleted);
    }

    /// A cell of a row, which starts on line 3.
    std::string WithCell(std::string& text, std::string_view value) {
        const std::size_t rows = text.find('\n', text.find('\n') + 1);
        if (rows == std::string::npos) return WithLine(std::move(text), LineEdit::Deleted);
        const auto [start, length] = SomeLine(text, rows + 1);
        std::size_t cell = start;
        for (std::size_t skip = Below(8); skip > 0; --skip) {
            const std::size_t tab = text.find('\t', cell);
            if (tab == std::string::npos || tab >= start + length) break;
            cell = tab + 1;
        }
        const std::size_t end = std::min(text.find_first_of("\t\r\n", cell), text.size());
        return text.replace(cell, end - cell, value);
    }

    std::string WithNumber(std::string& text, std::string_view number) {
        std::size_t start = text.find_first_of("0123456789", Below(text.size()));
        if (start == std::string::npos) start = text.find_first_of("0123456789");
        if (start == std::string::npos) return WithLine(std::move(text), LineEdit::Deleted);
        while (start > 0 && (text[start - 1] == '.' || std::isdigit(static_cast<unsigned char>(text[start - 1]))))
            --start;
        if (start > 0 && text[start - 1] == '-') --start;
        const std::size_t end = std::min(text.find_first_not_of("0123456789.", start + 1), text.size());
        return text.replace(start, end - start, number);
    }

    std::string WithoutClosing(std::string& text) {
        std::size_t at = text.find_first_of("]}\"'", Below(text.size()));
        if (at == std::string::npos) at = text.find_first_of("]}\"'");
        return at == std::string::npos ? WithLine(std::move(text), LineEdit::Deleted) : text.erase(at, 1);
    }

    std::string WithTabAsSpace(std::string& text) {
        std::size_t at = text.find('\t', Below(text.size()));
        if (at == std::string::npos) at = text.find('\t');
        return at == std::string::npos ? WithLine(std::move(text), LineEdit::Deleted) : text.replace(at, 1, " ");
    }

    /// A flow list that holds no other, as `[1, 2, 3]`, becomes its first item.
    std::string WithListAsScalar(std::string& text) {
        for (int tries = 0; tries < 40 && !text.empty(); ++tries) {
            const std::size_t open = text.find('[', Below(text.size()));
            if (open == std::string::npos) continue;
            const std::size_t close = text.find_first_of("[]\n", open + 1);
            if (close == std::string::npos || text[close] != ']') continue;
            const std::size_t first = std::min(text.find(',', open), close);
            return text.replace(open, close + 1 - open, text.substr(open + 1, first - open - 1));
        }
        return WithLine(std::move(text), LineEdit::Deleted);
    }

    static constexpr const char* kElements[] = {
        R"svg(<filter id="f"><feConvolveMatrix order="25" kernelMatrix="1"/></filter><rect width="9" height="9" filter="url(#f)"/>)svg",
        R"svg(<filter id="t"><feTurbulence baseFrequency="0.5" numOctaves="100000"/></filter><circle r="9" filter="url(#t)"/>)svg",
        R"svg(<filter id="b"><feGaussianBlur stdDeviation="99999"/></filter>)svg",
        R"svg(<image width="12000" height="12000" href="data:image/svg+xml;utf8,&lt;svg xmlns='http://www.w3.org/2000/svg' width='12000' height='12000'/&gt;"/>)svg",
        R"svg(<image width="9" height="9" xlink:href="/etc/hostname"/>)svg",
        R"svg(<g id="u"><use href="#u"/><use href="#u" x="1"/></g>)svg",
        R"svg(<use xlink:href="#a"/>)svg",
        R"svg(<pattern id="p" width="0.001" height="0.001" patternUnits="userSpaceOnUse"><rect width="1" height="1"/></pattern><rect width="99" height="99" fill="url(#p)"/>)svg",
        R"svg(<mask id="m"><rect width="9" height="9" fill="#FFF"/></mask><rect width="9" height="9" mask="url(#m)"/>)svg",
        R"svg(<clipPath id="c"><circle r="4"/></clipPath><rect width="9" height="9" clip-path="url(#c)"/>)svg",
        R"svg(<text x="0" y="9" font-size="1e9">Bedside</text>)svg",
        R"svg(<text><textPath href="#a"><tspan>a</tspan></textPath></text>)svg",
        R"svg(<foreignObject width="9" height="9"><div xmlns="http://www.w3.org/1999/xhtml">a</div></foreignObject>)svg",
        R"svg(<script>alert(1)</script>)svg",
        R"svg(<style>@import url(file:///etc/passwd); * { fill: url(#p) }</style>)svg",
        R"svg(<animate attributeName="x" from="0" to="9" dur="1s" repeatCount="indefinite"/>)svg",
        R"svg(<switch><rect requiredFeatures="x" width="9" height="9"/></switch>)svg",
        R"svg(<marker id="k" markerWidth="99999" markerHeight="99999"><circle r="9"/></marker><path d="M0 0L9 9" marker-start="url(#k)"/>)svg",
        R"svg(<symbol id="s"><rect width="9" height="9"/></symbol>)svg",
        R"svg(<a href="https://example.com/"><rect width="9" height="9"/></a>)svg",
        R"svg(<svg width="99999" height="99999"/>)svg",
        R"svg(<linearGradient id="l" href="#l"><stop offset="0"/></linearGradient>)svg",
        R"svg(<xi:include xmlns:xi="http://www.w3.org/2001/XInclude" href="/etc/hostname"/>)svg",
        R"svg(<metadata><rdf:RDF xmlns:rdf="http://www.w3.org/1999/02/22-rdf-syntax-ns#"/></metadata>)svg",
        R"svg(<rect width="99999" height="99999" rx="1e-30" stroke-dasharray="0.0001" stroke="#000"/>)svg",
        R"svg(<?xml-stylesheet href="style.css"?>)svg",
    };
    static constexpr const char* kAttributes[] = {
        R"svg( filter="url(#f)")svg",
        R"svg( mask="url(#m)")svg",
        R"svg( clip-path="url(#c)")svg",
        R"svg( xlink:href="#a")svg",
        R"svg( href="data:image/png;base64,AAAA")svg",
        R"svg( style="fill:url(file:///etc/passwd)")svg",
        R"svg( style="filter:blur(9999px)")svg",
        R"svg( style="fill:=rl(#a)")svg",
        R"svg( stroke-dasharray="0.00001")svg",
        R"svg( transform="scale(1e30)")svg",
        R"svg( marker-end="url(#k)")svg",
        R"svg( font-size="1e9")svg",
        R"svg( opacity="0.5")svg",
        R"svg( width="1e9")svg",
        R"svg( class="a")svg",
        R"svg( xml:base="file:///")svg",
        R"svg( systemLanguage="en")svg",
        R"svg( onload="alert(1)")svg",
        R"svg( stroke-width="3e38")svg",
        R"svg( fill="url(https://example.com/#g)")svg",
        R"svg( gradientTransform="matrix(0 0 0 0 0 0)")svg",
        R"svg( d="M0 0A1e5 1e5 0 1 1 99999 99999z")svg",
    };
    static constexpr const char* kPrologues[] = {
        R"svg(<!DOCTYPE svg [<!ENTITY a "aaaaaaaaaa"><!ENTITY b "&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;">]>)svg",
        R"svg(<!DOCTYPE svg SYSTEM "file:///etc/hostname">)svg",
        R"svg(<?xml version="1.0" encoding="ISO-8859-1"?>)svg",
        "\xEF\xBB\xBF",
        "\xFF\xFE",
    };

    std::size_t Below(std::size_t count) { return static_cast<std::size_t>(mRandom.Range(0, static_cast<int>(count))); }

    template <std::size_t N>
    std::string OneOf(const char* const (&choices)[N]) {
        return choices[Below(N)];
    }

    engine::Random& mRandom;
};
