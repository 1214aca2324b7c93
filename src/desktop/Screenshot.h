#pragma once

#include <filesystem>
#include <memory>

namespace desktop {

struct Image;

struct DrawStats {
    int drawCalls = 0;
    int triangles = 0;
};

/// Draws the current run with no window and no display. Keep one for a run; making it throws when there is no GL.
class Screenshot {
public:
    Screenshot();
    ~Screenshot();

    /// Writes the current frame, at the device's screen size, as a PNG file. Throws when it cannot.
    DrawStats Save(const std::filesystem::path& file);
    /// The current frame in memory.
    Image Take();
    /// Of the latest frame.
    DrawStats Stats() const { return mStats; }

private:
    struct Surface;
    std::unique_ptr<Surface> mSurface;
    DrawStats mStats;
};

}  // namespace desktop
