#pragma once

#include <functional>
#include <map>
#include <optional>
#include <tuple>
#include <vector>

#include "desktop/Gl.h"
#include "desktop/Image.h"
#include "desktop/SpriteCost.h"
#include "engine/render/Painter.h"

namespace desktop {

/// Rasterised sprites and glyphs, packed into one texture so that they draw together. When it is full it
/// starts over, the first time with a larger texture.
class Atlas {
public:
    struct Region {
        GLuint texture = 0;
        engine::Rect uv;
    };

    /// `beforeReset` must draw whatever still refers to a region.
    Atlas(engine::IVec2 screen, std::function<void()> beforeReset);

    /// Rasterises the picture on first use. A faulty sprite is logged and shows nothing.
    Region Find(const engine::Picture& picture);

private:
    /// A sprite and its width, or a coverage's id; all zero for plain colour.
    using Key = std::tuple<const engine::Sprite*, std::uint64_t>;

    struct Shelf {
        int bottom, height, used;
    };

    Key KeyOf(const engine::Picture& picture) const;
    Region Add(const Image& image);
    Region AddLarge(const Image& image);
    std::optional<engine::IVec2> Allocate(engine::IVec2 size);
    void Reset();

    int mLargestSide;
    int mSide;
    std::function<void()> mBeforeReset;
    gl::Texture mTexture;
    std::vector<Shelf> mShelves;
    std::vector<gl::Texture> mLarge;  ///< Pictures that would crowd out the rest have a texture each.
    int mLargePixels = 0;
    std::map<Key, Region> mRegions;
    DrawingWatch mWatch;
};

}  // namespace desktop
