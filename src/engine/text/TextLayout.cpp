#include "engine/text/TextLayout.h"

#include <algorithm>
#include <bit>
#include <string>

#include "engine/text/Typeface.h"

namespace engine {

namespace {

constexpr char32_t kReplacement = U'\uFFFD';
constexpr float kShrinkStep = 1;
/// Keeps a text inside a box that was fitted to it, whatever the rounding.
constexpr float kSlack = 0.01f;

/// Takes the first character off a text; a malformed one gives the replacement character.
char32_t TakeCharacter(std::string_view& text) {
    const auto take = [&] {
        const auto byte = static_cast<unsigned char>(text.front());
        text.remove_prefix(1);
        return byte;
    };
    const unsigned char lead = take();
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return kReplacement;

    char32_t character = lead & (0x7Fu >> length);
    for (int i = 1; i < length; ++i) {
        if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacement;
        character = character << 6 | (take() & 0x3Fu);
    }
    return character;
}

/// Chinese is written without blanks, and a line may end after any of its characters. A path, as a toast names a file,
/// is one word to a blank, so it may end a line after a folder rather than in the middle of a name.
bool MayEndLine(char32_t character) {
    return character == ' ' || character == '-' || character == '/' ||
           (character >= U'\u2E80' && character < kReplacement);
}

/// A text measured once, in font sizes, and then broken into lines at any width.
class Paragraphs {
public:
    struct Cell {
        char32_t character;
        float left, right;  ///< As if all stood on one line.
    };
    struct Line {
        std::size_t begin, end;
    };

    /// `tracking` is added to every advance.
    Paragraphs(std::string_view text, float tracking) {
        Typeface& typeface = Typeface::Current();
        float pen = 0;
        while (!text.empty()) {
            const char32_t character = TakeCharacter(text);
            if (character >= ' ' && !mCells.empty() && mCells.back().character >= ' ') {
                pen += typeface.Kerning(mCells.back().character, character);
            }
            mCells.push_back({character, pen, pen + (character < ' ' ? 0 : typeface.Advance(character) + tracking)});
            pen = mCells.back().right;
        }
    }

    void Break(float width) {
        mLines.clear();
        mCutsWord = false;
        for (std::size_t begin = 0; begin < mCells.size();) {
            const std::size_t next = StartOfNextLine(begin, width);
            std::size_t end = next;
            while (end > begin && IsBlank(mCells[end - 1])) --end;
            mLines.push_back({begin, end});
            begin = next;
        }
    }

    bool CutsWord() const { return mCutsWord; }
    int LineCount() const { return static_cast<int>(mLines.size()); }

    Vec2 Extent(float lineSpacing) const {
        if (mLines.empty()) return {};
        float width = 0;
        for (const Line& line : mLines) width = std::max(width, WidthOf(line));
        return {width, 1 + lineSpacing * static_cast<float>(mLines.size() - 1)};
    }

    /// Capitals stand in the middle of their line, which is what looks centred on a button.
    std::vector<TextLayout::Letter> Letters(const TextFrame& frame, float size) const {
        std::vector<TextLayout::Letter> letters;
        const float width = Extent(frame.lineSpacing).x;
        float baseline = -(1 + Typeface::kCapHeight) / 2;
        for (const Line& line : mLines) {
            const float indent = (width - WidthOf(line)) * frame.align - mCells[line.begin].left;
            for (std::size_t i = line.begin; i < line.end; ++i) {
                const Cell& cell = mCells[i];
                if (!IsBlank(cell)) letters.push_back({cell.character, Vec2(indent + cell.left, baseline) * size});
            }
            baseline -= frame.lineSpacing;
        }
        return letters;
    }

private:
    static bool IsBlank(const Cell& cell) { return cell.character <= ' '; }

    float WidthOf(const Line& line) const {
        return line.begin == line.end ? 0 : mCells[line.end - 1].right - mCells[line.begin].left;
    }

    std::size_t StartOfNextLine(std::size_t begin, float width) {
        std::size_t lastBreak = begin;
        for (std::size_t i = begin; i < mCells.size(); ++i) {
            if (mCells[i].character == '\n') return i + 1;
            if (i > begin && !IsBlank(mCells[i]) && WidthOf({begin, i + 1}) > width) {
                if (lastBreak > begin) return lastBreak;
                mCutsWord = true;
                return i;
            }
            if (MayEndLine(mCells[i].character)) lastBreak = i + 1;
        }
        return mCells.size();
    }

    std::vector<Cell> mCells;
    std::vector<Line> mLines;
    bool mCutsWord = false;
};

}  // namespace

TextLayout TextLayout::Of(std::string_view text, const TextFrame& frame) {
    Paragraphs paragraphs(text, frame.bold ? Typeface::kBoldWeight : 0);
    const Vec2 box = frame.box + kSlack;
    for (float size = frame.size;; size = std::max(size - kShrinkStep, frame.minSize)) {
        paragraphs.Break(frame.wrap ? box.x / size : INFINITY);
        const Vec2 extent = paragraphs.Extent(frame.lineSpacing) * size;
        const bool overflows = paragraphs.CutsWord() || extent.x > box.x || extent.y > box.y;
        if (!overflows || size <= frame.minSize) {
            return {paragraphs.Letters(frame, size), extent, size, paragraphs.LineCount(), overflows};
        }
    }
}

}  // namespace engine
