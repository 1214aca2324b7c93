/*
 * Leaves marks at even distances along an object's path and draws them shrinking and fading. The
 * Recorder calls Record on the enabled trails in the Present phase, and Paint only reads the
 * marks. They are kept oldest first, so expired ones leave from the front.
 */
#include "engine/anim/Trail.h"

#include "engine/scene/Roster.h"
#include "engine/scene/SceneObject.h"

namespace engine {

class Trail::Recorder : public System {
public:
    Recorder() : System(Phase::Present) {}

    void Tick() override {
        for (Trail* trail : Roster<Trail>::All()) trail->Record();
    }
};

void Trail::Describe(Fields<Trail>& fields) {
    fields.Include<SpriteEffect>();
    // A trail keeps up to 32 marks a picture for as long as each lives.
    fields.Optional("lifetime", &Trail::mLifetime, Between(0, 60));
    fields.Optional("size", &Trail::mSize, AtLeast(0));
    fields.Optional("spacing", &Trail::mSpacing, AtLeast(0));
}

void Trail::Paint(Painter& painter, const Camera& camera) const {
    for (const Mark& mark : mMarks) {
        const float left = 1 - static_cast<float>(Time::Now() - mark.time) / mLifetime;
        if (left > 0) Draw(painter, camera, {mark.position, mSize * left, 0, left, mark.number});
    }
}

void Trail::OnEnable() {
    SpriteEffect::OnEnable();
    // The result is unused; the call is there so that the run has a Recorder.
    RunLocal<Recorder>();
    Roster<Trail>::Join(*this);
}

void Trail::OnDisable() {
    SpriteEffect::OnDisable();
    Roster<Trail>::Leave(*this);
    mMarks.clear();
}

void Trail::Record() {
    // Further than this in one picture is a jump, which leaves no trail.
    constexpr float kMostSteps = 32;
    const double now = Time::Now();
    const Vec3 here = Object().Position();
    const float step = mSize * mSpacing * Object().WorldScale().x;

    while (!mMarks.empty() && now - mMarks.front().time >= mLifetime) mMarks.pop_front();
    // Starts again from a single mark, which also keeps a step of 0 from reaching the division
    // below.
    if (mMarks.empty() || step <= 0 || Distance(mMarks.back().position, here) > kMostSteps * step) {
        mMarks = {{here, now, 0}};
        return;
    }
    const Mark last = mMarks.back();
    const float steps = Distance(last.position, here) / step;
    // Having moved 2.5 steps, the object leaves marks at t = 0.4 and 0.8; the remaining half step
    // counts towards the next picture, which measures from the last mark.
    for (int i = 1; static_cast<float>(i) <= steps; ++i) {
        const float t = static_cast<float>(i) / steps;
        mMarks.push_back({Lerp(last.position, here, t), Lerp(last.time, now, t), last.number + i});
    }
}

}  // namespace engine
