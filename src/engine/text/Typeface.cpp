/*
 * Measures characters with HarfBuzz and draws their pictures with FreeType, caching both. A
 * request first looks up the character's metrics, which settle once which of two fonts serves it;
 * its width, kerning and picture then come from that font. Metrics and kerning stay for the life
 * of the object, whereas the pictures are dropped all at once when too many have gathered.
 */
#include "engine/text/Typeface.h"

#include <algorithm>
#include <stdexcept>

#include <freetype/freetype.h>
#include <freetype/ftglyph.h>
#include <freetype/ftoutln.h>
#include <freetype/ftstroke.h>
#include <hb.h>

#include "engine/core/Runtime.h"

namespace engine {

namespace {

/// Resizing the window passes through many sizes that are never needed again.
constexpr std::size_t kMostGlyphs = 16384;
/// FreeType counts in 64ths of a pixel.
constexpr int kUnitsPerStep = 64 / GlyphKey::kStepsPerPixel;
/// Added to every stroke, in font sizes: even the font's boldest cut looks thin on a button.
constexpr float kExtraWeight = 0.032f;

// Makes a deleter type out of a C release function, so that the handles below free themselves on
// every way out, exceptions included.
template <auto Release>
struct Releaser {
    void operator()(auto* object) const { Release(object); }
};

// FreeType's handle types are pointers already; the pointer is taken off here because unique_ptr
// adds it again.
template <class Pointer, auto Release>
using Owned = std::unique_ptr<std::remove_pointer_t<Pointer>, Releaser<Release>>;

/// An empty pixel all round lets the edges fade out when the picture is scaled or turned.
Glyph GlyphOf(const FT_BitmapGlyphRec& rendered) {
    const FT_Bitmap& bitmap = rendered.bitmap;
    const IVec2 inked(bitmap.width, bitmap.rows);
    Coverage picture{.size = inked + 2};
    picture.alpha.resize(picture.size.x * picture.size.y);
    for (int y = 0; y < inked.y; ++y) {
        // Source rows lie `pitch` bytes apart, which can be more than their width. With 5 by 7
        // inked pixels the picture is 7 by 9, and the first row goes to index 1 * 7 + 1 = 8,
        // inside the border.
        std::copy_n(bitmap.buffer + y * bitmap.pitch, inked.x, &picture.alpha[(y + 1) * picture.size.x + 1]);
    }
    // `top` counts up from the baseline to the upper edge, so taking off the rows gives the lower
    // one: 7 - 9 = -2, and -3 with the border.
    return {std::move(picture), IVec2(rendered.left, rendered.top - inked.y) - 1};
}

}  // namespace

/// One font file. FreeType draws it; HarfBuzz measures it, since FreeType cannot read its kerning.
class Typeface::Font {
public:
    explicit Font(const char* file) {
        FT_Library library = nullptr;
        FT_Face face = nullptr;
        FT_Init_FreeType(&library);
        // Owned before the file is opened, so that the throw below still releases the library.
        mLibrary.reset(library);
        if (FT_New_Face(library, file, 0, &face) != 0) throw std::runtime_error(fmt::format("Cannot read {}", file));
        mFace.reset(face);

        // HarfBuzz counts references: the face keeps the blob and the font keeps the face, so both
        // locals may let go when the constructor ends.
        const Owned<hb_blob_t*, hb_blob_destroy> bytes(hb_blob_create_from_file(file));
        const Owned<hb_face_t*, hb_face_destroy> tables(hb_face_create(bytes.get(), 0));
        mShaper.reset(hb_font_create(tables.get()));
    }

    bool Has(char32_t character) const { return FT_Get_Char_Index(mFace.get(), character) != 0; }

    /// Set letter by letter, without ligatures.
    float Width(std::initializer_list<std::uint32_t> characters) const {
        // A ligature's width could not be split into two advances and a kerning, which is how
        // `Kerning` uses the result.
        constexpr hb_feature_t kNoLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, 0, HB_FEATURE_GLOBAL_END};
        const Owned<hb_buffer_t*, hb_buffer_destroy> buffer(hb_buffer_create());
        hb_buffer_add_utf32(buffer.get(), characters.begin(), static_cast<int>(characters.size()), 0, -1);
        hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
        hb_buffer_set_script(buffer.get(), HB_SCRIPT_LATIN);
        hb_shape(mShaper.get(), buffer.get(), &kNoLigatures, 1);

        unsigned count = 0;
        const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer.get(), &count);
        int width = 0;
        for (unsigned i = 0; i < count; ++i) width += positions[i].x_advance;
        // A new HarfBuzz font is scaled to the units of its em, so 1200 in an em of 2000 makes 0.6
        // font sizes.
        return static_cast<float>(width) / mFace->units_per_EM;
    }

    /// Empty when the font cannot draw it.
    Glyph Rasterise(const GlyphKey& key) {
        // The face keeps its transform between calls, so it is set for every glyph, and before
        // loading, which applies it. A shift of 3 steps is 48 units, or 0.75 pixels.
        FT_Vector shift{key.shift * kUnitsPerStep, 0};
        FT_Set_Transform(mFace.get(), nullptr, &shift);
        FT_Glyph shape = nullptr;
        // Without a resolution FreeType takes 72 dpi, where a point is a pixel: a size of 96 steps
        // is 1536 units, or 24 pixels. Embedded bitmaps are refused because `Embolden` needs an
        // outline.
        if (FT_Set_Char_Size(mFace.get(), 0, key.size * kUnitsPerStep, 0, 0) != 0 ||
            FT_Load_Char(mFace.get(), key.character, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0 ||
            FT_Get_Glyph(mFace->glyph, &shape) != 0) {
            return {};
        }
        const float weight = kExtraWeight + (key.bold ? kBoldWeight : 0);
        // At 24 pixels bold weighs 126 units and the centring is 49. Bold's own share is left out
        // of the centring, since `TextLayout` widens the advance by it.
        Embolden(shape, std::lround(key.size * kUnitsPerStep * weight),
                 std::lround(key.size * kUnitsPerStep * kExtraWeight));
        if (key.outline > 0) Grow(shape, key.outline * kUnitsPerStep);
        const bool rendered = FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, true) == 0;
        // Owned only now, because rendering replaces the outline glyph by a bitmap glyph and
        // destroys the former; on failure the outline is still there to be released.
        const Owned<FT_Glyph, FT_Done_Glyph> owned(shape);
        return rendered ? GlyphOf(*reinterpret_cast<FT_BitmapGlyph>(shape)) : Glyph{};
    }

private:
    /// The shape grows to the right; moving it back by `centring` keeps it in the middle of its advance.
    static void Embolden(FT_Glyph shape, FT_Pos weight, FT_Pos centring) {
        FT_Outline& outline = reinterpret_cast<FT_OutlineGlyph>(shape)->outline;
        FT_Outline_Embolden(&outline, weight);
        FT_Outline_Translate(&outline, -centring / 2, 0);
    }

    // Replaces the shape by its outer border, filled. If no stroker can be made, the shape stays
    // as it was.
    void Grow(FT_Glyph& shape, FT_Fixed radius) {
        FT_Stroker stroker = nullptr;
        if (FT_Stroker_New(mLibrary.get(), &stroker) != 0) return;
        FT_Stroker_Set(stroker, radius, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
        FT_Glyph_StrokeBorder(&shape, stroker, /*inside=*/false, /*destroy=*/true);
        FT_Stroker_Done(stroker);
    }

    // Members are destroyed from the last to the first, so the face goes before the library it
    // belongs to.
    Owned<FT_Library, FT_Done_FreeType> mLibrary;
    Owned<FT_Face, FT_Done_Face> mFace;
    Owned<hb_font_t*, hb_font_destroy> mShaper;
};

Typeface& Typeface::Current() {
    return RunLocal<Typeface>();
}

Typeface::Typeface() : mMain(std::make_unique<Font>(BEDSIDE_MAIN_FONT)) {}

// Defined here, where `Font` is complete, as the unique pointers must delete it.
Typeface::~Typeface() = default;

float Typeface::Kerning(char32_t first, char32_t second) {
    // The first character fills the upper half of the key, so a pair and its reverse are kept
    // apart.
    const auto [entry, isNew] = mKerning.try_emplace(std::uint64_t{first} << 32 | second, 0.f);
    // Characters from different fonts cannot be shaped together, so their pair stays at 0.
    // Otherwise a pair 1.15 wide with advances of 0.6 each gives -0.05.
    if (isNew && MetricsOf(first).font == MetricsOf(second).font) {
        entry->second = MetricsOf(first).font->Width({first, second}) - Advance(first) - Advance(second);
    }
    return entry->second;
}

const Glyph& Typeface::Rasterise(const GlyphKey& key) {
    if (const auto known = mGlyphs.find(key); known != mGlyphs.end()) return known->second;
    // Cleared before the insertion, so that the glyph returned is never among those dropped.
    if (mGlyphs.size() >= kMostGlyphs) mGlyphs.clear();
    Glyph& glyph = mGlyphs[key] = MetricsOf(key.character).font->Rasterise(key);
    // The count goes on after a clearing, so a picture made again gets a new id. An empty glyph is
    // kept and numbered as well, and not tried again.
    glyph.picture.id = ++mPicturesMade;
    return glyph;
}

const Typeface::Metrics& Typeface::MetricsOf(char32_t character) {
    if (const auto known = mMetrics.find(character); known != mMetrics.end()) return known->second;
    Font& font = FontFor(character);
    // References into an unordered_map outlive later insertions, so `Kerning` can look up two
    // characters in one expression.
    return mMetrics[character] = {&font, font.Width({character})};
}

Typeface::Font& Typeface::FontFor(char32_t character) {
    if (mMain->Has(character)) return *mMain;
    if (!mFallback) mFallback = std::make_unique<Font>(BEDSIDE_FALLBACK_FONT);
    // Also serves characters that neither font has.
    return *mFallback;
}

}  // namespace engine
