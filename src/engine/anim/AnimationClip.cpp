/*
 * Reads clips from YAML and works out the value of their curves at a moment. Parse takes the
 * settings first, then ReadTrack makes a track for each named part, with a curve for each channel:
 * ReadKeys gives the keys and SetSlopes the slopes that Curve::At blends by. MomentAt turns played
 * time into the time within the clip that Curve::At expects. A bad key, property or track is
 * reported and passed over, and the rest of the clip is kept.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>

namespace engine {
namespace {

/// A key of a track, and the channels that it sets.
struct Property {
    enum class Kind { Number, Vector, Switch };

    std::string_view name;
    Channel first;
    // The channels follow one another from first, so the order of the Channel enum matters.
    int channels = 1;
    Kind kind = Kind::Number;
    float rest = 0;  ///< What a key that cannot be read sets: no change.
};

// scale and size fill the same three channels, scale from three numbers and size from one: a size
// of 2 doubles all three axes.
constexpr Property kProperties[] = {
    {"position", Channel::X, 3, Property::Kind::Vector},
    {"rotation", Channel::Pitch, 3, Property::Kind::Vector},
    {"scale", Channel::ScaleX, 3, Property::Kind::Vector, 1},
    {"x", Channel::X},
    {"y", Channel::Y},
    {"z", Channel::Z},
    {"pitch", Channel::Pitch},
    {"yaw", Channel::Yaw},
    {"roll", Channel::Roll},
    {"size", Channel::ScaleX, 3, Property::Kind::Number, 1},
    {"alpha", Channel::Alpha, 1, Property::Kind::Number, 1},
    {"active", Channel::Active, 1, Property::Kind::Switch, 1},
};

struct ClipFields {
    float length = 1;
    bool loop = false;
    std::optional<float> fade;
    Node tracks;

    static void Describe(Fields<ClipFields>& fields) {
        // MomentAt divides by the length, so it must stay above zero.
        fields.Optional("length", &ClipFields::length, Between(0.001, 1e6));
        fields.Optional("loop", &ClipFields::loop);
        fields.Optional("fade", &ClipFields::fade, AtLeast(0));
        fields.Optional("tracks", &ClipFields::tracks);
    }
};

/// Null, and named, for a name that no property has, as a misspelt one.
const Property* PropertyNamed(const Node& name) {
    const auto* property = std::ranges::find(kProperties, name.Text(), &Property::name);
    if (property != std::end(kProperties)) return property;
    name.Report(fmt::format("a clip cannot key {}; it is passed over", name.Text()));
    return nullptr;
}

/// A key that cannot be read is named, once for all its axes, and changes nothing.
float ReadKeyValue(const Node& node, const Property& property, int axis) {
    if (property.kind == Property::Kind::Vector) {
        const auto value = ReadOrDefault<Vec3>(node, property.name);
        return value ? (*value)[axis] : property.rest;
    }
    if (property.kind == Property::Kind::Switch) return Read<bool>(node) ? 1 : 0;
    return ReadOrDefault<float>(node, property.name).value_or(property.rest);
}

// Keys come as a map from time to value, as a list spread evenly over the clip, or as one value
// that holds throughout. A list of 3 in a clip of 2 seconds has its keys at 0, 1 and 2.
std::vector<Curve::Key> ReadKeys(const Node& node, const Property& property, int axis, float length) {
    std::vector<Curve::Key> keys;
    if (node.IsMap()) {
        for (const auto& [when, value] : node.Entries()) {
            // A key at no time that the clip holds, or out of order, is passed over.
            const auto time = ReadOrDefault<float>(when, "a key's time", Between(0, length), "the key is passed over");
            if (!time) continue;
            // Equal times are refused too, since SetSlopes and Curve::At divide by the time
            // between two keys.
            if (!keys.empty() && *time <= keys.back().time) {
                when.Report("keys must be in order of time; this one is passed over");
                continue;
            }
            keys.push_back({*time, ReadKeyValue(value, property, axis)});
        }
    } else if (node.IsList() && property.kind != Property::Kind::Vector) {
        const float gaps = std::max(1.f, static_cast<float>(node.Items().size()) - 1);
        for (const Node& value : node.Items()) {
            keys.push_back({static_cast<float>(keys.size()) / gaps * length, ReadKeyValue(value, property, axis)});
        }
    } else {
        // A list for a Vector property also lands here, as the axes of a single value.
        keys.push_back({0, ReadKeyValue(node, property, axis)});
    }
    // Curve::At reads a key without asking whether there is one.
    if (keys.empty()) node.Fail("expected at least one key");
    return keys;
}

/// The harmonic mean, and flat at a peak, so that a curve never swings beyond its keys.
float SlopeBetween(float before, float after) {
    // Slopes of 1 and 3 give 2 * 1 * 3 / 4 = 1.5. Opposite or flat ones give 0, and a positive
    // product also rules out a sum of 0.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

void SetSlopes(std::vector<Curve::Key>& keys, const AnimationClip& clip) {
    if (keys.size() < 2) return;
    const std::size_t last = keys.size() - 1;
    const auto chord = [&](std::size_t i) {
        return (keys[i + 1].value - keys[i].value) / (keys[i + 1].time - keys[i].time);
    };
    // The first and last keys keep a slope of 0, so a smooth curve eases in and out there, unless
    // the loop below joins them.
    for (std::size_t i = 1; i < last; ++i) keys[i].slope = SlopeBetween(chord(i - 1), chord(i));
    // Both ends are then the same point of the round, so they share one slope and the speed does
    // not jump as the loop wraps.
    if (clip.loop && keys.front().time == 0 && keys.back().time == clip.length) {
        keys.front().slope = keys.back().slope = SlopeBetween(chord(last - 1), chord(0));
    }
}

AnimationClip::Track ReadTrack(const Node& part, const Node& properties, const AnimationClip& clip) {
    const std::optional<Node> linear = properties.Find("linear");
    const auto shape = linear && Read<bool>(*linear) ? Curve::Shape::Linear : Curve::Shape::Smooth;

    AnimationClip::Track track{part};
    // A property that cannot be read costs only itself: the part moves by the others.
    for (const auto& [name, keys] : properties.Entries()) {
        if (name.Text() == "linear") continue;
        const Property* property = PropertyNamed(name);
        if (!property) continue;
        // Kept apart until every axis is read, so that a failure leaves no half-filled property in
        // the track.
        std::vector<Curve> curves;
        try {
            for (int axis = 0; axis < property->channels; ++axis) {
                Curve& curve = curves.emplace_back();
                curve.channel = static_cast<Channel>(static_cast<int>(property->first) + axis);
                curve.shape = property->kind == Property::Kind::Switch ? Curve::Shape::Step : shape;
                curve.keys = ReadKeys(keys, *property, axis, clip.length);
                SetSlopes(curve.keys, clip);
            }
        } catch (const ContentError& error) {
            Log::ErrorOnce(fmt::format("{}; {} is passed over", error.what(), name.Text()));
            continue;
        }
        track.curves.insert(track.curves.end(), curves.begin(), curves.end());
    }
    return track;
}

}  // namespace

Vec3 PartPose::Vector(Channel first) const {
    const auto index = static_cast<std::size_t>(first);
    return {values[index], values[index + 1], values[index + 2]};
}

float Curve::At(float time) const {
    // A key exactly at this time counts as passed, so a Step changes right on its key. Outside the
    // keys, the nearest end's value holds.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return next->value;
    const Key& before = next[-1];
    if (next == keys.end() || shape == Shape::Step) return before.value;

    const float span = next->time - before.time;
    const float t = (time - before.time) / span;
    if (shape == Shape::Linear) return Lerp(before.value, next->value, t);
    // The part of the cubic that the slopes add, zero at both keys. From 0 to 10 in 2 seconds with
    // slopes of 5, a quarter of the way gives 1.5625 from the blend and 0.9375 from the lean: 2.5,
    // just as on a straight line.
    const float lean = span * t * (1 - t) * (before.slope * (1 - t) - next->slope * t);
    return Lerp(before.value, next->value, t * t * (3 - 2 * t)) + lean;
}

Asset<AnimationClip> AnimationClip::Load(const ResourceFile& file) {
    return Parse(file.Yaml());
}

Asset<AnimationClip> AnimationClip::Parse(const Node& node) {
    const auto fields = Read<ClipFields>(node);

    // Made before its tracks, because ReadTrack needs the length and the loop flag.
    auto clip = std::make_shared<AnimationClip>(AnimationClip{fields.length, fields.loop, fields.fade});
    for (const auto& [part, properties] : fields.tracks.Entries()) {
        try {
            clip->tracks.push_back(ReadTrack(part, properties, *clip));
        } catch (const ContentError& error) {
            Log::ErrorOnce(fmt::format("{}; the track of {} is passed over", error.what(), part.Text()));
        }
    }
    return clip;
}

InlineClip InlineClip::FromNode(const Node& node) {
    if (node.IsNull()) node.Fail("expected a path or a map");
    return {node.IsMap() ? AnimationClip::Parse(node) : Read<Asset<AnimationClip>>(node)};
}

float AnimationClip::MomentAt(double time) const {
    // The end of the first round counts as the end, so that a loop's last frame can be sampled.
    if (!loop || time == length) return static_cast<float>(std::clamp<double>(time, 0, length));
    // In a loop of 2 seconds, 5 gives 1 and 4 gives 0; floor also brings -0.5 to 1.5.
    return static_cast<float>(time - std::floor(time / length) * length);
}

}  // namespace engine
