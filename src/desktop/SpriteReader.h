#pragma once

#include <chrono>

#include <sys/types.h>

#include "desktop/Image.h"

namespace desktop {

/// Draws sprites in a child process, this program started anew, that lives only while pictures are wanted. The SVG
/// reader and the libraries it brings take ten megabytes that the game never needs between pictures, and a reader that
/// trips over a damaged file cannot take the game down with it.
class SpriteReader {
public:
    SpriteReader() = default;
    SpriteReader(const SpriteReader&) = delete;
    SpriteReader& operator=(const SpriteReader&) = delete;
    ~SpriteReader() { Close(); }

    /// The one that the game's pictures share, so that a reader started early serves the first frames.
    static SpriteReader& Shared();

    /// At `width` pixels, and as many rows as its shape needs; starts the reader when none is running.
    /// Throws, naming the sprite's file, when the sprite cannot be drawn.
    Image Rasterise(const engine::Sprite& sprite, int width);
    /// Starts the reader ahead of the first picture, so that it loads while the game does. A reader that
    /// cannot start says why at the first picture.
    void Open();
    /// Ends the reader and gives back its memory; the next picture starts another.
    void Close();
    using Clock = std::chrono::steady_clock;
    /// Ends the reader once it has drawn nothing for a second, so that a window or a world that brings its
    /// pictures over several frames starts it once.
    void EndFrame(Clock::time_point now = Clock::now());
    bool Running() const { return mChild > 0; }

private:
    /// Empty on success, otherwise why the reader could not start.
    std::string Start();
    void Abandon();

    pid_t mChild = -1;
    int mSocket = -1;
    Clock::time_point mLastUse;
};

}  // namespace desktop
