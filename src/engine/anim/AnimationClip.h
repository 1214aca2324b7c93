#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Fields.h"

namespace engine {

/// The numbers that a clip can key on one part.
enum class Channel { X, Y, Z, Pitch, Yaw, Roll, ScaleX, ScaleY, ScaleZ, Alpha, Active, Count };

/// A value for each channel. Moves and turns add to the part's template pose; scales and alpha multiply it.
struct PartPose {
    std::array<float, static_cast<std::size_t>(Channel::Count)> values{0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1};

    float& operator[](Channel channel) { return values[static_cast<std::size_t>(channel)]; }
    float operator[](Channel channel) const { return values[static_cast<std::size_t>(channel)]; }
    /// This channel and the two after it.
    Vec3 Vector(Channel first) const;
};

/// One channel over time.
struct Curve {
    struct Key {
        float time = 0;
        float value = 0;
        float slope = 0;  ///< Change of the value a second.
    };
    enum class Shape { Smooth, Linear, Step };

    float At(float time) const;

    Channel channel{};
    Shape shape = Shape::Smooth;
    std::vector<Key> keys;
};

/// Key-framed motion of the named parts below an object. docs/content.md describes the format.
struct AnimationClip {
    struct Track {
        Node part;
        std::vector<Curve> curves;
    };

    static constexpr std::string_view kExtension = ".clip";
    static Asset<AnimationClip> Load(const ResourceFile& file);
    static Asset<AnimationClip> Parse(const Node& node);

    /// The moment that shows after playing for `time`: a loop wraps around, and any other clip holds its ends.
    float MomentAt(double time) const;

    float length = 0;
    bool loop = false;
    std::optional<float> fade;  ///< Seconds that an animator takes to blend into it, where its usual time will not do.
    std::vector<Track> tracks;
};

/// A field that takes the path of a clip, or the clip itself written in place.
struct InlineClip : Asset<AnimationClip> {
    static InlineClip FromNode(const Node& node);
};

}  // namespace engine
