#pragma once

#include <optional>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Handle.h"

namespace engine {

class AlphaGroup;
class Graphic;
class LayoutRect;
class SceneObject;

/// The parts that a set of clips moves, found once, each with the pose that it had then.
class Rig {
public:
    /// A moment of the clip with this index; `kRest` is no clip at all.
    struct Moment {
        static constexpr int kRest = -1;

        int clip = kRest;
        float time = 0;

        bool operator==(const Moment&) const = default;
    };

    /// A null clip keys nothing; the others must outlive the rig.
    /// Throws `ContentError` for a track that fits nothing below `root`.
    Rig(SceneObject& root, const std::vector<const AnimationClip*>& clips);

    /// A channel that another of the clips keys, but not this one, goes back to rest.
    void Show(Moment moment);
    void Show(Moment from, Moment to, float weight);
    /// Makes the next `Show` pose the parts even for the moment shown last, in case something else has moved them.
    void Forget() { mShown.reset(); }

    /// Whether a clip keys this object or one above it.
    bool Moves(const SceneObject& object) const;

private:
    struct Part {
        Part(SceneObject& target, std::size_t clipCount);

        PartPose Sample(Moment moment) const;
        bool Keys(Channel first, int count = 1) const;
        void Apply(const PartPose& pose) const;

        Handle<SceneObject> object;
        Handle<LayoutRect> rect;
        Handle<AlphaGroup> group;
        Handle<Graphic> graphic;
        Vec3 position{};
        Quat rotation = kNoRotation;
        Vec3 scale{1};
        float alpha = 1;
        PartPose rest;
        unsigned keyedChannels = 0;
        std::vector<const AnimationClip::Track*> trackByClip;
    };

    Part& PartFor(SceneObject& object, std::size_t clipCount);

    std::vector<Part> mParts;
    std::optional<Moment> mShown;
};

}  // namespace engine
