/*
 * Turns style text into declarations, keeps the winning values of class rules in a table, and
 * merges that table for one element. `Add` strips comments, checks a rule's selectors, splits its
 * body with `DeclarationsOf` and stores what `heed` keeps; `For` reads the result, so it knows
 * only the sheets added before it is called. The rule counter runs on from one `Add` to the next,
 * which makes the order of those calls part of the cascade.
 */
#include "engine/render/sprite/StyleSheet.h"

#include <algorithm>
#include <cctype>
#include <set>

#include <fmt/format.h>

#include "engine/core/Strings.h"
#include "engine/render/sprite/Values.h"

namespace engine::sprite {
namespace {

// Expects a trimmed selector and accepts a single class: `.a-1` passes, while `.1a`, `.a.b`,
// `.a:hover` and `.a .b` do not.
bool IsClass(std::string_view selector) {
    if (selector.size() < 2 || selector[0] != '.') return false;
    const auto nameChar = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_'; };
    return !std::isdigit(static_cast<unsigned char>(selector[1])) && std::ranges::all_of(selector.substr(1), nameChar);
}

/// The sheet without its comments, and without the markers that hide it from an old reader of HTML.
std::string Uncommented(std::string_view css) {
    std::string plain;
    for (std::size_t at = 0; at < css.size();) {
        if (css.substr(at, 2) == "/*") {
            const std::size_t end = css.find("*/", at + 2);
            at = end == std::string_view::npos ? css.size() : end + 2;
            plain += ' ';
        } else if (css.substr(at, 4) == "<!--" || css.substr(at, 3) == "-->") {
            at += css[at] == '<' ? 4 : 3;
            plain += ' ';
        } else {
            plain += css[at++];
        }
    }
    return plain;
}

}  // namespace

// What it returns are views into `style`, so that text must outlive the declarations.
std::vector<Declaration> DeclarationsOf(std::string_view style) {
    std::vector<Declaration> declarations;
    for (const std::string_view part : Split(style, ";", EmptyParts::Drop)) {
        if (Trim(part).empty()) continue;
        const std::size_t colon = part.find(':');
        if (colon == std::string_view::npos) {
            declarations.push_back({Trim(part), std::nullopt});
            continue;
        }
        std::string_view value = Trim(part.substr(colon + 1));
        bool important = false;
        // `red ! important` gives `red` and the flag; other text after the last `!` stays in the
        // value.
        if (const std::size_t bang = value.rfind('!');
            bang != std::string_view::npos && ToLower(Trim(value.substr(bang + 1))) == "important") {
            value = Trim(value.substr(0, bang));
            important = true;
        }
        declarations.push_back({Trim(part.substr(0, colon)), value, important});
    }
    return declarations;
}

void StyleSheet::Add(std::string_view css, const Heed& heed) {
    const std::string plain = Uncommented(css);
    const std::string_view text = plain;
    std::size_t at = 0;
    while (true) {
        while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at]))) ++at;
        if (at == text.size()) return;
        if (text[at] == '@') {
            std::size_t end = at + 1;
            while (end < text.size() && (std::isalnum(static_cast<unsigned char>(text[end])) || text[end] == '-'))
                ++end;
            throw Fault{fmt::format("its style sheet holds the at-rule {}, which a sprite may not",
                                    Shown(text.substr(at, end - at)))};
        }
        const std::size_t open = text.find('{', at);
        const std::size_t close = open == std::string_view::npos ? open : text.find('}', open);
        // The end of the text and a second `{` before the first `}` are both refused, so a nested
        // block can't pass for a declaration.
        if (close == std::string_view::npos || text.substr(open + 1, close - open - 1).find('{') != std::string::npos) {
            throw Fault{"its style sheet is not plain CSS rules"};
        }
        std::vector<std::string> classes;
        for (const std::string_view selector : Split(text.substr(at, open - at), ",")) {
            if (!IsClass(Trim(selector))) {
                throw Fault{fmt::format("its style sheet has the selector \"{}\", which a sprite may not",
                                        Shown(Trim(selector)))};
            }
            classes.emplace_back(Trim(selector).substr(1));
        }
        // One number for the whole rule, shared by its classes and declarations.
        const int order = mRules++;
        for (const Declaration& declaration : DeclarationsOf(text.substr(open + 1, close - open - 1))) {
            if (!declaration.value) {
                throw Fault{
                    fmt::format("its style sheet sets {}, which a sprite may not", Shown(declaration.property))};
            }
            if (!heed(declaration.property, *declaration.value)) continue;
            for (const std::string& name : classes) {
                // A new entry starts as not important, so the first declaration is stored whatever
                // its flag.
                auto& given = mClasses[name][std::string(declaration.property)];
                // Within a rule, as across rules, the later wins unless the earlier is important.
                if (given.important && !declaration.important) continue;
                // Copied into strings, as the declaration's views point into `plain`, which ends
                // with this call.
                given = {std::string(*declaration.value), declaration.important, order};
            }
        }
        at = close + 1;
    }
}

std::map<std::string, StyleSheet::Given, std::less<>> StyleSheet::For(std::string_view classes) const {
    std::map<std::string, Given, std::less<>> given;
    std::set<std::string_view> seen;
    for (std::size_t at = 0; at < classes.size();) {
        const auto blank = [&](std::size_t i) { return std::isspace(static_cast<unsigned char>(classes[i])) != 0; };
        while (at < classes.size() && blank(at)) ++at;
        const std::size_t start = at;
        while (at < classes.size() && !blank(at)) ++at;
        const std::string_view name = classes.substr(start, at - start);
        // Blanks at the end of `classes` leave an empty name here.
        if (name.empty() || !seen.insert(name).second) continue;
        const auto rules = mClasses.find(name);
        if (rules == mClasses.end()) continue;
        for (const auto& [property, value] : rules->second) {
            auto [found, added] = given.emplace(property, value);
            // Importance is compared before order, and the order of names in `classes` has no say:
            // after `.a{fill:red}.b{fill:blue}`, both `a b` and `b a` give blue. Equal pairs come
            // from one rule, so they hold the same value.
            if (!added &&
                std::pair(value.important, value.order) > std::pair(found->second.important, found->second.order)) {
                found->second = value;
            }
        }
    }
    return given;
}

}  // namespace engine::sprite
