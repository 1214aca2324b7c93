#pragma once

#include <cctype>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

/// The values of a sprite's attributes and declarations, read by the grammar of SVG and checked as they are read.
namespace engine::sprite {

using Names = std::set<std::string, std::less<>>;

/// Why a sprite cannot be drawn, thrown from wherever it is found and caught where the sprite is read.
struct Fault {
    std::string reason;
};

std::string_view Article(std::string_view name);
/// A value as an error shows it: short, and with nothing that is not plain text.
std::string Shown(std::string_view value);
Fault Unreadable(std::string_view name, std::string_view value, std::string_view what);
/// A number as the game writes it: the shortest text that reads back as the same number.
std::string Written(double number);

/// Reads values of one attribute or declaration by the grammar of SVG numbers, with nothing else taken.
class Scanner {
public:
    Scanner(std::string_view name, std::string_view text) : mName(name), mText(text) {}

    bool AtEnd() {
        SkipBlanks();
        return mAt == mText.size();
    }
    void SkipBlanks() {
        while (mAt < mText.size() && std::strchr(" \t\r\n", mText[mAt]) && mText[mAt]) ++mAt;
    }
    /// Blanks and at most one comma.
    void SkipSeparator() {
        SkipBlanks();
        if (mAt < mText.size() && mText[mAt] == ',') ++mAt;
        SkipBlanks();
    }
    bool Peek(char c) {
        SkipBlanks();
        return mAt < mText.size() && mText[mAt] == c;
    }
    bool Take(char c) {
        if (!Peek(c)) return false;
        ++mAt;
        return true;
    }
    bool TakeWord(std::string_view word) {
        SkipBlanks();
        if (mText.substr(mAt, word.size()) != word) return false;
        mAt += word.size();
        return true;
    }
    std::optional<char> NextChar() {
        SkipBlanks();
        return mAt < mText.size() ? std::optional<char>(mText[mAt]) : std::nullopt;
    }
    char TakeChar() { return mText[mAt++]; }
    /// What is left, blanks and all.
    std::string_view Rest() const { return mText.substr(mAt); }
    bool StartsNumber() {
        SkipBlanks();
        return mAt < mText.size() &&
               (std::isdigit(static_cast<unsigned char>(mText[mAt])) || std::strchr("+-.", mText[mAt]));
    }

    double Number();

    /// A flag of an arc, which may stand against the next number without a separator.
    bool Flag() {
        SkipSeparator();
        if (mAt < mText.size() && (mText[mAt] == '0' || mText[mAt] == '1')) return mText[mAt++] == '1';
        throw NotA("an outline");
    }

    /// Blank- or comma-separated numbers, to the end.
    std::vector<double> Numbers();

    Fault NotA(std::string_view what) const { return Unreadable(mName, mText, what); }
    void ExpectEnd(std::string_view what) {
        if (!AtEnd()) throw NotA(what);
    }

private:
    void Digits() {
        while (mAt < mText.size() && std::isdigit(static_cast<unsigned char>(mText[mAt]))) ++mAt;
    }

    std::string_view mName, mText;
    std::size_t mAt = 0;
};

double NumberOf(std::string_view name, std::string_view value);
/// A length in the drawing's own units (px), or in `pt`, `pc`, `mm`, `cm`, `in` or `em` (at 16 px).
double LengthOf(std::string_view name, std::string_view value);
/// A length, or a percentage of `whole`.
double LengthOf(std::string_view name, std::string_view value, double whole);
/// From 0 to 1, or a percentage.
double FractionOf(std::string_view name, std::string_view value);
/// The index of the keyword among `words`.
int KeywordOf(std::string_view name, std::string_view value, std::initializer_list<std::string_view> words);

/// Each channel from 0 to 255, and the alpha from 0 to 1.
struct Colour {
    std::uint8_t red = 0, green = 0, blue = 0;
    double alpha = 1;

    bool operator==(const Colour&) const = default;
};

/// A colour as CSS gives one; none for `currentColor`.
std::optional<Colour> ColourOf(std::string_view name, std::string_view value);
/// The id in `url(#id)`, which may be quoted; none for a value of another kind. A reference to anything but an id is
/// to something outside the file, and refused.
std::optional<std::string> ReferenceOf(std::string_view name, std::string_view value);

}  // namespace engine::sprite
