#pragma once

#include <string_view>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/core/Math.h"

namespace engine {

/// A sound, read from a WAV file of 16-bit samples with one or two channels.
struct AudioClip {
    static constexpr std::string_view kExtension = ".wav";
    /// Some minutes of sound.
    static constexpr std::size_t kLargestFile = 64 << 20;
    static Asset<AudioClip> Load(const ResourceFile& file);

    /// In seconds.
    float Length() const { return static_cast<float>(frames.size()) / static_cast<float>(rate); }

    std::vector<Vec2> frames;  ///< Left and right, from -1 to 1; never empty.
    int rate = 1;              ///< Frames a second.
};

}  // namespace engine
