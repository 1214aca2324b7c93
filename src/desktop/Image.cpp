#include "desktop/Image.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

#include <SDL_image.h>
#include <dlfcn.h>
#include <fmt/format.h>

#include "desktop/SpriteReader.h"

using namespace engine;

namespace desktop {

namespace {

constexpr const char* kImageLibrary = "libSDL2_image-2.0.so.0";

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
    const auto fail = [&](std::string_view reason) {
        return std::runtime_error(fmt::format("cannot write {}: {}", file.string(), reason));
    };
    // Only a saved picture needs the image library and the many formats it brings, so it is loaded for that alone.
    const std::unique_ptr<void, int (*)(void*)> library(dlopen(kImageLibrary, RTLD_NOW | RTLD_LOCAL), dlclose);
    const auto save = library ? reinterpret_cast<decltype(&IMG_SavePNG)>(dlsym(library.get(), "IMG_SavePNG")) : nullptr;
    if (!save) {
        const char* why = dlerror();
        throw fail(why ? why : "the image library has no IMG_SavePNG");
    }
    const Surface surface(SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 24, SDL_PIXELFORMAT_RGB24),
                          SDL_FreeSurface);
    for (int y = 0; surface && y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) std::copy_n(At(x, y).begin(), 3, PixelOf(*surface, x, y));
    }
    if (!surface || save(surface.get(), file.c_str()) != 0) throw fail(SDL_GetError());
}

}  // namespace desktop
