#pragma once

#include <map>
#include <memory>
#include <unordered_map>

#include "engine/render/Painter.h"

namespace engine {

/// How a character is to be rasterised. Lengths are counted in steps of a pixel.
struct GlyphKey {
    static constexpr int kStepsPerPixel = 4;

    char32_t character = 0;
    int size = 0;
    int outline = 0;  ///< How far the shape is grown on every side.
    int shift = 0;    ///< To the right, by less than a pixel.
    bool bold = false;

    auto operator<=>(const GlyphKey&) const = default;  // NOLINT(modernize-use-nullptr): a false alarm.
};

struct Glyph {
    Coverage picture;
    IVec2 offset{};  ///< Pixels from the pen to the picture's bottom left corner.
};

/// The game's font, with a second one behind it for the characters it lacks. Measures are in font sizes.
class Typeface {
public:
    static constexpr float kCapHeight = 0.7f;
    /// What bold adds to every stroke and to every advance. The font has no bolder cut of its own.
    static constexpr float kBoldWeight = 0.05f;

    static Typeface& Current();

    Typeface();
    ~Typeface();

    float Advance(char32_t character) { return MetricsOf(character).advance; }
    /// What the pair adds to the first one's advance.
    float Kerning(char32_t first, char32_t second);
    /// Good until the next call.
    const Glyph& Rasterise(const GlyphKey& key);

private:
    class Font;

    struct Metrics {
        Font* font;
        float advance;
    };

    const Metrics& MetricsOf(char32_t character);
    Font& FontFor(char32_t character);

    std::unique_ptr<Font> mMain;
    std::unique_ptr<Font> mFallback;  ///< Large, so opened only when it is needed.
    std::unordered_map<char32_t, Metrics> mMetrics;
    std::unordered_map<std::uint64_t, float> mKerning;
    std::map<GlyphKey, Glyph> mGlyphs;
    std::uint64_t mPicturesMade = 0;
};

}  // namespace engine
