#include "desktop/Image.h"

#include <algorithm>
#include <bit>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <stdexcept>

#include <SDL.h>
#include <cairo.h>
#include <fmt/format.h>
#include <librsvg/rsvg.h>
#include <sys/mman.h>

#include "desktop/SpriteCost.h"
#include "engine/render/Sprite.h"

using namespace engine;

namespace desktop {

namespace {

/// A surface keeps its top row first.
std::uint8_t* PixelOf(SDL_Surface& surface, int x, int y) {
    return static_cast<std::uint8_t*>(surface.pixels) + (surface.h - 1 - y) * surface.pitch +
           x * surface.format->BytesPerPixel;
}

/// Draws an SVG text by the library, from bytes alone and with no base file, into pixels of its own, and turns them
/// bottom row first. Throws what the library says when it cannot.
Image DrawnByLibrary(std::string_view svg, IVec2 size) {
    const auto failWith = [&](GError* error) {
        const std::unique_ptr<GError, void (*)(GError*)> owned(error, g_error_free);
        return std::runtime_error(error ? error->message : "the SVG library gave no reason");
    };
    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, void (*)(gpointer)> document(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error), g_object_unref);
    if (!document) throw failWith(error);
    // An inch is 96 pixels, as in CSS and the drawing tools, rather than the library's own 90.
    rsvg_handle_set_dpi(document.get(), 96);

    // Drawn straight into the image, so that its pixels are the only ones made, and then turned bottom row first. The
    // SVG library cannot draw a shape at an opacity upside down.
    Image image(size);
    auto* pixels = reinterpret_cast<unsigned char*>(image.pixels.data());
    static_assert(sizeof(PackedColor) == sizeof(std::uint32_t));
    {
        const std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)> surface(
            cairo_image_surface_create_for_data(pixels, CAIRO_FORMAT_ARGB32, size.x, size.y,
                                                size.x * static_cast<int>(sizeof(PackedColor))),
            cairo_surface_destroy);
        const std::unique_ptr<cairo_t, void (*)(cairo_t*)> painter(cairo_create(surface.get()), cairo_destroy);
        if (cairo_status(painter.get()) != CAIRO_STATUS_SUCCESS) {
            throw std::runtime_error(cairo_status_to_string(cairo_status(painter.get())));
        }
        const RsvgRectangle viewport{0, 0, static_cast<double>(size.x), static_cast<double>(size.y)};
        if (!rsvg_handle_render_document(document.get(), painter.get(), &viewport, &error)) throw failWith(error);
        cairo_surface_flush(surface.get());
    }
    // Each pixel is one native 32-bit word, alpha in the top byte, and already premultiplied; as bytes red, green, blue
    // and alpha, that swaps red and blue on a little-endian machine. A pair of rows at a time, through rows of words,
    // so that the turn is a copy and the loop over words is one the compiler makes wide.
    const auto bytesInOrder = [](std::uint32_t word) {
        if constexpr (std::endian::native == std::endian::little) {
            return (word & 0xFF00FF00u) | (word >> 16 & 0xFFu) | (word & 0xFFu) << 16;
        } else {
            return std::rotl(word, 8);
        }
    };
    const std::size_t rowBytes = static_cast<std::size_t>(size.x) * sizeof(PackedColor);
    std::vector<std::uint32_t> top(size.x), bottom(size.x);
    for (int y = 0; y < (size.y + 1) / 2; ++y) {
        PackedColor* const topRow = &image.At(0, y);
        PackedColor* const bottomRow = &image.At(0, size.y - 1 - y);
        std::memcpy(top.data(), topRow, rowBytes);
        std::memcpy(bottom.data(), bottomRow, rowBytes);
        std::ranges::transform(top, top.begin(), bytesInOrder);
        std::ranges::transform(bottom, bottom.begin(), bytesInOrder);
        // The middle row of an odd height is both.
        std::memcpy(bottomRow, top.data(), rowBytes);
        if (topRow != bottomRow) std::memcpy(topRow, bottom.data(), rowBytes);
    }
    return image;
}

}  // namespace

/// Below this, a block comes from the heap.
constexpr std::size_t kMappedBlock = 2 << 20;

void* AllocateZeroed(std::size_t bytes) {
    if (bytes >= kMappedBlock) {
        void* const mapped = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (mapped == MAP_FAILED) throw std::bad_alloc();
        // Only advice: where the system has no huge pages it maps small ones, and where it cannot map them all at
        // once here, each is mapped when it is first touched.
        madvise(mapped, bytes, MADV_HUGEPAGE);
#ifdef MADV_POPULATE_WRITE
        madvise(mapped, bytes, MADV_POPULATE_WRITE);
#endif
        return mapped;
    }
    void* const memory = std::calloc(std::max<std::size_t>(bytes, 1), 1);
    if (!memory) throw std::bad_alloc();
    return memory;
}

void FreeZeroed(void* memory, std::size_t bytes) {
    if (bytes >= kMappedBlock) {
        munmap(memory, bytes);
    } else {
        std::free(memory);
    }
}

Image Image::Rasterise(const Sprite& sprite, int width) {
    const auto fail = [&](std::string_view reason) {
        return std::runtime_error(fmt::format("{}.svg cannot be drawn: {}", sprite.path, reason));
    };
    const auto heightAt = [&](int wide) {
        return std::max(static_cast<int>(std::lround(wide * sprite.size.y / sprite.size.x)), 1);
    };
    if (!sprite.drawing) return Image({width, heightAt(width)});
    width = AffordableWidth(sprite, width);
    if (width == 0) throw fail("it would cost a pause to draw at any size");
    // The library reads only the text that the game wrote from what it checked, so nothing of the file itself reaches
    // it, nor anything outside the file.
    try {
        return DrawnByLibrary(sprite.drawing->Svg(), {width, heightAt(width)});
    } catch (const std::runtime_error& error) {
        throw fail(error.what());
    }
}

Image Image::OfSvgText(std::string_view svg, IVec2 size) {
    return DrawnByLibrary(svg, size);
}

Image Image::Rasterise(const Sprite& sprite, int width, DrawingWatch& watch) {
    const int widest = watch.Widest(sprite, width);
    if (widest == 0) {
        throw std::runtime_error(fmt::format("{}.svg cannot be drawn: it took a pause to draw before", sprite.path));
    }
    const auto start = std::chrono::steady_clock::now();
    Image image = Rasterise(sprite, widest);
    watch.Drew(sprite, image.size,
               std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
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
    // Each pixel is one native 32-bit word, red in bits 16 to 23; the top byte is not used.
    const int stride = cairo_format_stride_for_width(CAIRO_FORMAT_RGB24, size.x);
    std::vector<std::uint32_t> words(static_cast<std::size_t>(stride / 4) * size.y);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            const PackedColor& color = At(x, size.y - 1 - y);
            words[static_cast<std::size_t>(y) * (stride / 4) + x] = color[0] << 16 | color[1] << 8 | color[2];
        }
    }
    const std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)> surface(
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(words.data()), CAIRO_FORMAT_RGB24, size.x,
                                            size.y, stride),
        cairo_surface_destroy);
    cairo_status_t status = cairo_surface_status(surface.get());
    if (status == CAIRO_STATUS_SUCCESS) status = cairo_surface_write_to_png(surface.get(), file.c_str());
    if (status != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error(fmt::format("cannot write {}: {}", file.string(), cairo_status_to_string(status)));
    }
}

}  // namespace desktop
