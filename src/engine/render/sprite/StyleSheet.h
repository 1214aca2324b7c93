#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The `style` of an element and the `<style>` sheets of a drawing, as a drawing tool writes them.
namespace engine::sprite {

/// One `property: value` of a style, its value without its `!important`.
struct Declaration {
    std::string_view property;
    std::optional<std::string_view> value;  ///< None where it has no colon.
    bool important = false;
};

/// The declarations of a style, in order, with the empty ones left out.
std::vector<Declaration> DeclarationsOf(std::string_view style);

/// The rules of a drawing's style sheets: plain class rules (`.a{...}`, `.a,.b{...}`) only, which the game applies as
/// the cascade does, and writes as each element's attributes.
class StyleSheet {
public:
    /// What a sheet may set: true to keep a declaration, false to pass it over as drawing nothing; throws a `Fault`
    /// for one that no element may have.
    using Heed = std::function<bool(std::string_view property, std::string_view value)>;

    /// Throws a `Fault` that names a selector other than a class, or an at-rule.
    void Add(std::string_view css, const Heed& heed);

    struct Given {
        std::string value;
        bool important = false;
        int order = 0;  ///< Of its rule among all, as a later rule wins.
    };
    /// What the rules give an element of these classes (its `class`), by property.
    std::map<std::string, Given, std::less<>> For(std::string_view classes) const;

private:
    std::map<std::string, std::map<std::string, Given, std::less<>>, std::less<>> mClasses;
    int mRules = 0;
};

}  // namespace engine::sprite
