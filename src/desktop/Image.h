#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/render/Mesh.h"

struct SDL_Surface;

namespace engine {
struct Sprite;
}

namespace desktop {

class DrawingWatch;

using Surface = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;

/// Memory that comes zeroed from the system, so that a picture is not cleared twice: a large block is mapped afresh
/// and at once, in huge pages where the system has them, since a sprite drawn 4096 wide would otherwise take 16,000
/// faults of a page. Constructing an element with no value leaves what the memory holds, which is zero while it is
/// fresh: so a vector of it is given its size once, and never shrunk and grown again.
void* AllocateZeroed(std::size_t bytes);
void FreeZeroed(void* memory, std::size_t bytes);

template <typename T>
struct ZeroedAllocator {
    using value_type = T;
    static_assert(std::is_trivially_default_constructible_v<T> && std::is_trivially_destructible_v<T>);

    ZeroedAllocator() = default;
    template <typename U>
    ZeroedAllocator(const ZeroedAllocator<U>&) {}

    T* allocate(std::size_t count) { return static_cast<T*>(AllocateZeroed(count * sizeof(T))); }
    void deallocate(T* memory, std::size_t count) { FreeZeroed(memory, count * sizeof(T)); }
    template <typename U>
    void construct(U*) noexcept {}
    template <typename U, typename... Args>
    void construct(U* at, Args&&... args) {
        ::new (static_cast<void*>(at)) U(std::forward<Args>(args)...);
    }
    friend bool operator==(const ZeroedAllocator&, const ZeroedAllocator&) = default;
};

/// Pixels in memory, with premultiplied alpha and the bottom row first.
struct Image {
    using Pixels = std::vector<engine::PackedColor, ZeroedAllocator<engine::PackedColor>>;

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
    Pixels pixels;
};

}  // namespace desktop
