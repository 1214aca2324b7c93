#include "desktop/Image.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

#include <SDL_image.h>
#include <fmt/format.h>

#include "desktop/SpriteReader.h"

using namespace engine;

namespace desktop {

namespace {

/// A surface keeps its top row first.
std::uint8_t* PixelOf(SDL_Surface& surface, int x, int y) {
    return static_cast<std::uint8_t*>(surface.pixels) + (surface.h - 1 - y) * surface.pitch +
           x * surface.format->BytesPerPixel;
}

}  // namespace

Image Image::Rasterise(const Sprite& sprite, int width) {
    return SpriteReader::Shared().Rasterise(sprite, width);
}

Surface Image::ToSurface() const {
    Surface surface(SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_RGBA32), SDL_FreeSurface);
    for (int y = 0; surface && y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            PackedColor color = At(x, y);
            for (int channel = 0; channel < 3 && color[3] > 0; ++channel)
                color[channel] = color[channel] * 255 / color[3];
            std::ranges::copy(color, PixelOf(*surface, x, y));
        }
    }
    return surface;
}

void Image::SavePng(const std::filesystem::path& file) const {
    const Surface surface(SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 24, SDL_PIXELFORMAT_RGB24),
                          SDL_FreeSurface);
    for (int y = 0; surface && y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) std::copy_n(At(x, y).begin(), 3, PixelOf(*surface, x, y));
    }
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
        throw std::runtime_error(fmt::format("cannot write {}: {}", file.string(), IMG_GetError()));
    }
}

}  // namespace desktop
