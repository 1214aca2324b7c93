#pragma once

#include <cstdint>
#include <optional>

#include "engine/anim/SpriteEffect.h"

namespace engine {

/// A burst or a stream of sprites. Each particle follows from its number and its age, so nothing is simulated and an
/// emitter that is not drawn costs nothing. docs/content.md lists the fields.
class ParticleEmitter : public SpriteEffect {
public:
    static void Describe(Fields<ParticleEmitter>& fields);

    ParticleEmitter() : SpriteEffect(1) {}

    /// Starts this emitter and the active ones below it afresh.
    void Play();
    /// Until its own last particle has died.
    bool IsPlaying() const;

    void Paint(Painter& painter, const Camera& camera) const override;

private:
    void OnEnable() override;
    void OnDisable() override;

    void Begin();
    float LongestLife() const;
    std::optional<Speck> Particle(std::int64_t number, float age) const;

    int mCount = 12;
    float mDuration = 0;  ///< Seconds over which `mCount` particles are born; 0 is a burst.
    bool mLoop = false;
    bool mPlayOnEnable = false;
    // Each particle draws its own value between the two ends of these ranges.
    Vec2 mLifetime{1};
    Vec2 mSpeed{1};
    Vec2 mSize{0.1f};
    Vec2 mSpin{0};        ///< Degrees a second.
    Vec3 mArea{0};        ///< The box in which particles are born.
    float mSpread = 180;  ///< Degrees by which a particle may stray from straight up.
    float mGravity = 0;
    float mDrag = 0;      ///< The speed falls by the factor e in 1 / `mDrag` seconds.
    float mEndScale = 1;  ///< Of the size, at death.
    float mFade = 0.3f;   ///< The last part of a life, over which it fades out.

    std::optional<double> mStartTime;
    std::uint64_t mSeed = 0;
};

}  // namespace engine
