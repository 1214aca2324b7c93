#pragma once

#include <string>
#include <string_view>

#include "engine/text/TextLayout.h"
#include "engine/ui/Graphic.h"

namespace engine {

/// A text that wraps in its rectangle and shrinks until it fits. It shows either a literal text or a term, which
/// follows the language.
class Label : public Graphic {
public:
    static void Describe(Fields<Label>& fields);

    /// What the player reads.
    std::string Text() const;
    /// Shows a literal text from now on. Setting the same text again costs a comparison.
    void SetText(std::string_view text);
    /// Empty while the text is literal.
    const std::string& Term() const { return mTerm; }
    void SetTerm(std::string_view term);

    /// In interface units, before any shrinking.
    float FontSize() const { return mSize; }
    void SetFontSize(float size);
    /// Drawn with heavier strokes, and a little wider.
    bool Bold() const { return mBold; }
    /// The size after shrinking.
    float ShownSize() const { return Layout().size; }
    /// Whether the text does not fit even at its least size.
    bool Overflows() const { return Layout().overflows; }
    /// The text as it is set in the rectangle of this moment; worked out on demand.
    const TextLayout& Layout() const;

private:
    void OnEnable() override;
    void OnResized() override;
    void Relayout() override;
    void Paint(const Brush& brush) const override;

    void Invalidate();
    TextFrame Frame() const;

    std::string mText;
    std::string mTerm;
    float mSize = 30;
    float mMinSize = 22;
    float mLineSpacing = 1.2f;
    Alignment mAlign;
    bool mWrap = true;
    bool mBold = false;
    float mOutline = 0;
    Color mOutlineColor{0, 0, 0};
    Fit mFit = Fit::None;
    std::optional<float> mMaxWidth;

    bool mFollowsLanguage = false;
    mutable TextLayout mLayout;
    mutable std::optional<TextFrame> mLaidOutIn;
};

}  // namespace engine
