/*
 * Lays out a text on demand and paints it letter by letter. Layout keeps its result for as long as
 * Frame gives the same answer, so a new rectangle is noticed by itself. The text is not part of
 * the frame, so a change to it has to go through Invalidate. Where the label fits its rectangle to
 * the text, Invalidate also marks it dirty, and Relayout then sets the lengths.
 */
#include "engine/ui/Label.h"

#include "engine/locale/Localization.h"
#include "engine/text/Typeface.h"
#include "engine/ui/Brush.h"

namespace engine {

namespace {

/// Each letter lies on whole pixels and carries the rest of its position in its picture, so it is sharp and evenly
/// spaced at once.
void PaintLetters(const Brush& brush, const TextLayout& layout, Vec2 topLeft, float outline, bool bold, Color color) {
    if (layout.letters.empty() || color.a <= 0) return;
    constexpr int kSteps = GlyphKey::kStepsPerPixel;
    const float density = brush.Density();
    // Letters as large as a screen are a slip in a template, and their pictures would fill the memory.
    constexpr float kMostPixels = 2048;
    // Written as a negation so that NaN is turned away too.
    if (!((std::abs(layout.size) + std::abs(outline)) * density <= kMostPixels)) return;
    const auto steps = [&](float length) { return static_cast<int>(std::lround(length * density * kSteps)); };
    const Vec2 first(0, layout.letters.front().pen.y);
    // Only the first line's pen height is snapped; the other lines are rounded to whole pixels
    // from there.
    const Vec2 origin = brush.Snap(topLeft + first);

    Typeface& typeface = Typeface::Current();
    for (const auto& letter : layout.letters) {
        // With 4 steps to a pixel, a pen 10.5 pixels along is at step 42: whole pixel 10, and step
        // 2 within the glyph's picture.
        const int x = steps(letter.pen.x);
        const Glyph& glyph =
            typeface.Rasterise({letter.character, steps(layout.size), steps(outline), x % kSteps, bold});
        const Vec2 pen(x / kSteps, std::round((letter.pen.y - first.y) * density));
        const Vec2 corner = origin + (pen + Vec2(glyph.offset)) / density;
        brush.Draw({corner, corner + Vec2(glyph.picture.size) / density}, color, &glyph.picture);
    }
}

}  // namespace

void Label::Describe(Fields<Label>& fields) {
    fields.Include<Graphic>();
    fields.Optional("text", &Label::mText);
    fields.Optional("term", &Label::mTerm);
    // A text that does not fit shrinks from its size a unit at a time.
    fields.Optional("size", &Label::mSize, Between(0, 1000));
    fields.Optional("minSize", &Label::mMinSize, Between(0, 1000));
    fields.Optional("lineSpacing", &Label::mLineSpacing, AtLeast(0));
    fields.Optional("align", &Label::mAlign);
    fields.Optional("wrap", &Label::mWrap);
    fields.Optional("bold", &Label::mBold);
    fields.Optional("outline", &Label::mOutline, AtLeast(0));
    fields.Optional("outlineColor", &Label::mOutlineColor);
    fields.Optional("fit", &Label::mFit);
    fields.Optional("maxWidth", &Label::mMaxWidth, AtLeast(0));
}

std::string Label::Text() const {
    return mTerm.empty() ? mText : Translate(mTerm);
}

void Label::SetText(std::string_view text) {
    // The term is checked as well, since setting an empty text over a term still has to clear the
    // term.
    if (mTerm.empty() && text == mText) return;
    mText = text;
    mTerm.clear();
    Invalidate();
}

void Label::SetTerm(std::string_view term) {
    if (mText.empty() && term == mTerm) return;
    mTerm = term;
    mText.clear();
    Invalidate();
}

void Label::SetFontSize(float size) {
    mSize = size;
    Invalidate();
}

const TextLayout& Label::Layout() const {
    const TextFrame frame = Frame();
    // An empty `mLaidOutIn` differs from every frame, which is how Invalidate forces a new layout.
    if (frame != mLaidOutIn) {
        mLayout = TextLayout::Of(Text(), frame);
        mLaidOutIn = frame;
    }
    return mLayout;
}

void Label::OnEnable() {
    Graphic::OnEnable();
    // A term that came from the template has not passed through SetTerm, so this is where it
    // begins to follow the language.
    Invalidate();
}

void Label::OnResized() {
    if (mFit != Fit::None) MarkDirty();
}

void Label::Relayout() {
    const Vec2 extent = Layout().extent;
    for (const Axis axis : {kAxisX, kAxisY}) {
        if (Fits(mFit, axis)) Transform().SetLength(axis, extent[axis]);
    }
}

void Label::Paint(const Brush& brush) const {
    const TextLayout& layout = Layout();
    const Rect block = mAlign.Place(layout.extent, Transform().LocalRect());
    // Strokes and outlines may reach past the measured block, so the test for visibility leaves a
    // margin.
    const float overhang = mOutline + layout.size / 2;
    if (!brush.CanSee({block.min - overhang, block.max + overhang})) return;

    const Vec2 topLeft(block.min.x, block.max.y);
    // The outline goes first, so that the letters lie over it. Its alpha is multiplied by the
    // label's, and both fade together.
    if (mOutline > 0) {
        PaintLetters(brush, layout, topLeft, mOutline, mBold,
                     brush.Tint(mOutlineColor.WithAlpha(mOutlineColor.a * Alpha())));
    }
    PaintLetters(brush, layout, topLeft, 0, mBold, brush.Tint(*this));
}

void Label::Invalidate() {
    // The flag is set only once there is a term, and it keeps later calls from subscribing again.
    if (!mTerm.empty() && !std::exchange(mFollowsLanguage, true)) {
        Localization::Current().Changed.Add(this, &Label::Invalidate);
    }
    // Has to come before OnResized, whose Relayout must not find the old layout.
    mLaidOutIn.reset();
    OnResized();
}

TextFrame Label::Frame() const {
    Vec2 box = Transform().Size();
    // A fitted axis ignores the present length. Otherwise the size that Relayout sets would feed
    // back into the next layout.
    if (Fits(mFit, kAxisX)) box.x = mMaxWidth.value_or(INFINITY);
    if (Fits(mFit, kAxisY)) box.y = INFINITY;
    return {box, mSize, mMinSize, mLineSpacing, mAlign.point.x, mWrap, mBold};
}

}  // namespace engine
