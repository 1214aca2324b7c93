/*
 * Turns a picture into pixels on a miss, uploads them and hands back the texture and the part of
 * it to sample. Find looks the picture up by key, and sends a new one either to the shared
 * texture, packed in shelves, or to a texture of its own. Both ways can end in Reset, which has
 * pending drawing done and then forgets every region, so a region must not be kept past a later
 * Find.
 */
#include "desktop/Atlas.h"

#include <algorithm>

#include "engine/core/Log.h"

using namespace engine;

namespace desktop {

namespace {

constexpr int kShelfStep = 8;

int SideFor(IVec2 screen) {
    return std::min(screen.y > 1400 ? 4096 : 2048, gl::Integer(GL_MAX_TEXTURE_SIZE));
}

// Flips the rows and puts the coverage into all four channels. An empty coverage still gives an
// image of one pixel, as a texture needs some size.
Image ImageOf(const Coverage& coverage) {
    Image image(glm::max(coverage.size, 1));
    for (int y = 0; y < coverage.size.y; ++y) {
        for (int x = 0; x < coverage.size.x; ++x) {
            image.At(x, coverage.size.y - 1 - y).fill(coverage.alpha[y * coverage.size.x + x]);
        }
    }
    return image;
}

Image ImageOf(const Picture& picture, const Sprite* sprite, int width, DrawingWatch& watch) {
    if (const auto* coverage = std::get_if<const Coverage*>(&picture)) return ImageOf(**coverage);
    Image image({1, 1});
    if (sprite) {
        Guarded("Atlas", [&] { image = Image::Rasterise(*sprite, width, watch); });
    } else {
        image.At(0, 0).fill(255);
    }
    return image;
}

/// Repeats the outermost pixels once, so that filtering never reaches a neighbour.
Image Bordered(const Image& image) {
    Image bordered(image.size + 2);
    for (int y = 0; y < bordered.size.y; ++y) {
        for (int x = 0; x < bordered.size.x; ++x) {
            bordered.At(x, y) =
                image.At(std::clamp(x - 1, 0, image.size.x - 1), std::clamp(y - 1, 0, image.size.y - 1));
        }
    }
    return bordered;
}

void Upload(GLuint texture, IVec2 corner, const Image& image) {
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, image.size.x, image.size.y, GL_RGBA, GL_UNSIGNED_BYTE,
                    image.pixels.data());
}

}  // namespace

Atlas::Atlas(IVec2 screen, std::function<void()> beforeReset)
    : mLargestSide(SideFor(screen)),
      mSide(mLargestSide / 2),
      mBeforeReset(std::move(beforeReset)),
      mTexture(GL_RGBA8, IVec2(mSide)) {}

Atlas::Region Atlas::Find(const Picture& picture) {
    const Key key = KeyOf(picture);
    if (const auto known = mRegions.find(key); known != mRegions.end()) return known->second;
    const auto [sprite, width] = key;
    const Image image = ImageOf(picture, sprite, static_cast<int>(width), mWatch);
    // With a largest side of 2048, an image over 512 pixels either way gets its own texture.
    const Region region = std::max(image.size.x, image.size.y) > mLargestSide / 4 ? AddLarge(image) : Add(image);
    // Stored only now, since adding the image may have cleared the map.
    return mRegions[key] = region;
}

Atlas::Key Atlas::KeyOf(const Picture& picture) const {
    // The 1 keeps a coverage with id 0 apart from the key of plain colour.
    if (const auto* coverage = std::get_if<const Coverage*>(&picture)) return {nullptr, (*coverage)->id + 1};
    const auto* shown = std::get_if<SpritePicture>(&picture);
    if (!shown || !shown->sprite) return {};
    // Sprites are rasterised in their own shape, so the axis that is stretched more decides.
    const Vec2 size = shown->sprite->size;
    // A tall sprite is held back by its height: at 100 by 200 it may be 1024 wide when the largest
    // side is 2048.
    const float widest = static_cast<float>(mLargestSide) * std::min(size.x / size.y, 1.0f);
    // A sprite of 200 by 100 shown at 100 by 80 needs a width of max(100, 160) = 160.
    const float width = std::max(static_cast<float>(shown->pixels.x), shown->pixels.y * size.x / size.y);
    return {shown->sprite, std::max(std::lround(std::min(width, widest)), 1L)};
}

Atlas::Region Atlas::Add(const Image& image) {
    const Image bordered = Bordered(image);
    std::optional<IVec2> corner = Allocate(bordered.size);
    if (!corner) {
        // Must come before the texture is replaced, as pending drawing still samples the old one.
        Reset();
        if (std::exchange(mSide, mLargestSide) < mLargestSide) mTexture = gl::Texture(GL_RGBA8, IVec2(mSide));
        corner = Allocate(bordered.size);
    }
    Upload(mTexture, *corner, bordered);
    const Vec2 side(mSide);
    // Leaves the border out of the region.
    return {mTexture, {Vec2(*corner + 1) / side, Vec2(*corner + 1 + image.size) / side}};
}

Atlas::Region Atlas::AddLarge(const Image& image) {
    if (mLargePixels > mLargestSide * mLargestSide) Reset();
    mLargePixels += image.size.x * image.size.y;
    const gl::Texture& texture = mLarge.emplace_back(GL_RGBA8, image.size);
    Upload(texture, {}, image);
    return {texture, {Vec2(0), Vec2(1)}};
}

std::optional<IVec2> Atlas::Allocate(IVec2 size) {
    // Rounds up to the step, so 13 becomes 16. Such an image goes on a shelf 16 to 24 high with
    // room left, or else opens a new shelf above the last.
    const int height = (size.y + kShelfStep - 1) / kShelfStep * kShelfStep;
    auto shelf = std::ranges::find_if(mShelves, [&](const Shelf& candidate) {
        return candidate.height >= height && candidate.height <= height * 3 / 2 && candidate.used + size.x <= mSide;
    });
    if (shelf == mShelves.end()) {
        const int bottom = mShelves.empty() ? 0 : mShelves.back().bottom + mShelves.back().height;
        if (bottom + height > mSide) return std::nullopt;
        shelf = mShelves.insert(shelf, {bottom, height, 0});
    }
    return IVec2(std::exchange(shelf->used, shelf->used + size.x), shelf->bottom);
}

void Atlas::Reset() {
    mBeforeReset();
    mRegions.clear();
    mShelves.clear();
    mLarge.clear();
    mLargePixels = 0;
}

}  // namespace desktop
