#include "desktop/Image.h"

#include <algorithm>
#include <stdexcept>

#include <SDL_image.h>
#include <fmt/format.h>

#include "engine/render/Sprite.h"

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
    SDL_RWops* source = SDL_RWFromConstMem(sprite.svg.data(), static_cast<int>(sprite.svg.size()));
    const Surface surface(source ? IMG_LoadSizedSVG_RW(source, width, 0) : nullptr, SDL_FreeSurface);
    if (source) SDL_RWclose(source);
    if (!surface) throw std::runtime_error(fmt::format("{}.svg cannot be drawn: {}", sprite.path, IMG_GetError()));

    // The rasteriser rounds up, which can add an empty last row or column.
    const int height = static_cast<int>(std::lround(width * sprite.size.y / sprite.size.x));
    Image image({std::min(width, surface->w), std::clamp(height, 1, surface->h)});
    for (int y = 0; y < image.size.y; ++y) {
        for (int x = 0; x < image.size.x; ++x) {
            const std::uint8_t* pixel = PixelOf(*surface, x, y + surface->h - image.size.y);
            const auto scaled = [&](int channel) {
                return static_cast<std::uint8_t>((pixel[channel] * pixel[3] + 127) / 255);
            };
            image.At(x, y) = {scaled(0), scaled(1), scaled(2), pixel[3]};
        }
    }
    return image;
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
