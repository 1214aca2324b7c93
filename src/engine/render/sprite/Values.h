#pragma once

#include <cctype>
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
/// A length in the drawing's own units, which may say so with `px`.
double LengthOf(std::string_view name, std::string_view value);
/// A number, or a percentage written as one.
std::string NumberOrPercent(std::string_view name, std::string_view value);
/// From 0 to 1, or a percentage.
double OpacityOf(std::string_view name, std::string_view value);
std::string Keyword(std::string_view name, std::string_view value, std::initializer_list<std::string_view> words);
/// `#rrggbb`, `currentColor` or, for `transparent`, nothing.
std::optional<std::string> ColourOf(std::string_view name, std::string_view value);
/// The id in `url(#id)`; a reference of any other kind is to something outside the file.
std::optional<std::string> ReferenceOf(std::string_view name, std::string_view value);

}  // namespace engine::sprite
