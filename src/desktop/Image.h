#pragma once

#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/render/Mesh.h"

struct SDL_Surface;

namespace engine {
struct Sprite;
}

namespace desktop {

class DrawingWatch;

using Surface = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;

/// Pixels in memory, with premultiplied alpha and the bottom row first.
struct Image {
    explicit Image(engine::IVec2 extent) : size(extent), pixels(static_cast<std::size_t>(extent.x) * extent.y) {}

    /// At `width` pixels, or fewer for a sprite that would cost a pause to draw so large, and as many rows as its
    /// shape needs, by the SVG library. A blank sprite gives clear pixels.
    /// Throws, naming the sprite's file, when it would cost a pause at any size, or the library cannot draw it.
    static Image Rasterise(const engine::Sprite& sprite, int width);
    /// As above, no wider than `watch` allows, and tells it what the drawing took. Throws, naming the sprite's file,
    /// when it allows none.
    static Image Rasterise(const engine::Sprite& sprite, int width, DrawingWatch& watch);
    /// An SVG text as the library draws it by its own reading, at a size and whatever it costs; throws when it
    /// cannot. Only for tools that hold the game's drawings against a file's own, never for content.
    static Image OfSvgText(std::string_view svg, engine::IVec2 size);

    engine::PackedColor& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * size.x + x]; }
    const engine::PackedColor& At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * size.x + x]; }

    /// With straight alpha. Null when there is no memory for it.
    Surface ToSurface() const;
    /// Leaves out the alpha. Throws when it cannot.
    void SavePng(const std::filesystem::path& file) const;

    engine::IVec2 size;
    std::vector<engine::PackedColor> pixels;
};

}  // namespace desktop
