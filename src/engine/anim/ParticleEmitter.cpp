/*
 * Draws bursts and streams without keeping particles. Begin notes a start time and a seed; Paint
 * derives from the elapsed time which rounds can still have live particles, and Particle rebuilds
 * each one from its number and age. The picks for a number must come out the same in every
 * picture, so the order in which Particle draws random values matters.
 */
#include "engine/anim/ParticleEmitter.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

/// Gives each showing of an effect particles of its own.
struct Showings {
    std::uint64_t count = 0;
};

/// An even pick among the directions within `spread` degrees of straight up.
Vec3 Stray(float spread, Random& random) {
    // Equal slices of height cover equal areas of a sphere, so picking the height evenly avoids
    // crowding around the pole. A spread of 90 gives heights from 0 to 1, the upper half.
    const float along = random.Range(std::cos(spread * kDegToRad), 1.f);
    const Vec3 across = AngleAxis(random.Range(0.f, 360.f), kUp) * kRight;
    return kUp * along + across * std::sqrt(std::max(0.f, 1 - along * along));
}

/// How far something has come that started at `velocity` and is pulled by `pull` against `drag`.
Vec3 Flight(Vec3 velocity, Vec3 pull, float drag, float age) {
    // The formula below divides by the drag, so motion without drag has its own.
    if (drag <= 0) return velocity * age + pull * (age * age / 2);
    const Vec3 terminal = pull / drag;
    // The velocity decays towards the terminal one. Starting at 4 with drag 2 and no pull, a
    // particle approaches a distance of 4 / 2 = 2 and never passes it.
    return terminal * age + (velocity - terminal) * ((1 - std::exp(-drag * age)) / drag);
}

}  // namespace

void ParticleEmitter::Describe(Fields<ParticleEmitter>& fields) {
    fields.Include<SpriteEffect>();
    fields.Optional("count", &ParticleEmitter::mCount, Between(0, 1000));
    fields.Optional("duration", &ParticleEmitter::mDuration, AtLeast(0));
    fields.Optional("loop", &ParticleEmitter::mLoop);
    fields.Optional("playOnEnable", &ParticleEmitter::mPlayOnEnable);
    fields.Optional("lifetime", &ParticleEmitter::mLifetime, AtLeast(0));
    fields.Optional("speed", &ParticleEmitter::mSpeed);
    fields.Optional("size", &ParticleEmitter::mSize, AtLeast(0));
    fields.Optional("spin", &ParticleEmitter::mSpin);
    fields.Optional("area", &ParticleEmitter::mArea, AtLeast(0));
    fields.Optional("spread", &ParticleEmitter::mSpread);
    fields.Optional("gravity", &ParticleEmitter::mGravity);
    fields.Optional("drag", &ParticleEmitter::mDrag);
    fields.Optional("endScale", &ParticleEmitter::mEndScale, AtLeast(0));
    fields.Optional("fade", &ParticleEmitter::mFade, Between(0, 1));
}

void ParticleEmitter::Play() {
    for (ParticleEmitter* emitter : Object().GetAllInChildren<ParticleEmitter>()) emitter->Begin();
}

bool ParticleEmitter::IsPlaying() const {
    return mStartTime && (mLoop || Time::Now() < *mStartTime + mDuration + LongestLife());
}

void ParticleEmitter::Paint(Painter& painter, const Camera& camera) const {
    if (!IsPlaying() || LongestLife() <= 0) return;
    const double elapsed = Time::Now() - *mStartTime;
    const int count = mCount;
    // The floor keeps a loop of next to no duration from having millions of rounds in the air.
    constexpr float kMostRoundsAlive = 100;
    // A looping burst of duration 0 repeats after its longest life. That life is above 0 here, so
    // the period is too.
    const double period = mDuration > 0 ? std::max(mDuration, LongestLife() / kMostRoundsAlive) : LongestLife();
    // Skips rounds whose last particle must be dead. With duration 1, life 2 and 5.5 seconds
    // elapsed, the period is 1 and rounds 2 to 5 are visited.
    const auto firstRound = static_cast<std::int64_t>(std::max(0.0, elapsed - mDuration - LongestLife()) / period);
    const auto lastRound = mLoop ? static_cast<std::int64_t>(elapsed / period) : 0;

    for (std::int64_t round = firstRound; round <= lastRound; ++round) {
        for (int i = 0; i < count; ++i) {
            const double birth = static_cast<double>(round) * period + static_cast<double>(mDuration) * i / count;
            // Numbers run on across rounds, so each round looks different. Particles still to be
            // born get a negative age and are turned away.
            const auto particle = Particle(round * count + i, static_cast<float>(elapsed - birth));
            if (particle) Draw(painter, camera, *particle);
        }
    }
}

void ParticleEmitter::OnEnable() {
    SpriteEffect::OnEnable();
    if (mPlayOnEnable) Begin();
}

void ParticleEmitter::OnDisable() {
    SpriteEffect::OnDisable();
    mStartTime.reset();
}

void ParticleEmitter::Begin() {
    mStartTime = Time::Now();
    // The count fills the upper 32 bits and Particle adds its number below, which keeps the seeds
    // of successive showings apart while numbers stay under 2^32.
    mSeed = ++RunLocal<Showings>().count << 32;
}

float ParticleEmitter::LongestLife() const {
    return std::max(mLifetime.x, mLifetime.y);
}

std::optional<SpriteEffect::Speck> ParticleEmitter::Particle(std::int64_t number, float age) const {
    // Neighbouring seeds would start with similar numbers.
    constexpr std::uint64_t kScatter = 0x9e3779b97f4a7c15;
    Random random((mSeed + static_cast<std::uint64_t>(number)) * kScatter);
    const auto pick = [&](Vec2 range) { return Lerp(range.x, range.y, random.Value()); };

    const float lifetime = pick(mLifetime);
    if (age < 0 || age >= lifetime) return std::nullopt;
    // The check above leaves only lifetimes greater than 0, so this division is defined.
    const float spent = age / lifetime;
    const Vec3 origin = mArea * (Vec3{random.Value(), random.Value(), random.Value()} - 0.5f);
    const Vec3 direction = Stray(mSpread, random);
    const Vec3 flown = Flight(direction * pick(mSpeed), -kUp * mGravity, mDrag, age);
    const float tilt = mSpin == Vec2(0) ? 0 : random.Range(0.f, 360.f);
    // The position is transformed anew in each picture, so particles in flight follow their
    // object. With a fade of 0.3, alpha stays 1 until 70% of the life is spent and is 0.5 at 85%.
    return Speck{
        .position = Object().TransformPoint(origin + flown),
        .size = pick(mSize) * Lerp(1.f, mEndScale, spent),
        .degrees = tilt + pick(mSpin) * age,
        .alpha = mFade > 0 ? Clamp01((1 - spent) / mFade) : 1,
        .colorIndex = static_cast<std::size_t>(number),
    };
}

}  // namespace engine
