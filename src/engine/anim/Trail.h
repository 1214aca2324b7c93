#pragma once

#include <cstddef>
#include <deque>

#include "engine/anim/SpriteEffect.h"

namespace engine {

/// A line of shrinking, fading sprites along the way that its object has come. It notes the way only while pictures
/// are drawn, and forgets it when switched off.
class Trail : public SpriteEffect {
public:
    static void Describe(Fields<Trail>& fields);

    Trail() : SpriteEffect(-1) {}

    void Paint(Painter& painter, const Camera& camera) const override;

private:
    class Recorder;

    struct Mark {
        Vec3 position;
        double time;
        std::size_t number;
    };

    void OnEnable() override;
    void OnDisable() override;
    void Record();

    float mLifetime = 0.5f;
    float mSize = 0.2f;
    float mSpacing = 0.5f;  ///< Between two sprites, as a part of `mSize`.

    std::deque<Mark> mMarks;
};

}  // namespace engine
