#include "engine/anim/Poser.h"

#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Pointer.h"

namespace engine {

namespace {

/// Where these are decides what a tap or a drag reaches.
bool IsPointerTarget(const Component& component) {
    const auto* graphic = dynamic_cast<const Graphic*>(&component);
    return (graphic && graphic->IsTarget()) || dynamic_cast<const PressHandler*>(&component) ||
           dynamic_cast<const DragHandler*>(&component) || dynamic_cast<const BoxCollider*>(&component);
}

}  // namespace

/// The active posers of one kind, posed at their point of the frame.
template <bool Always>
class Poser::Stage : public System {
public:
    Stage() : System(Always ? Phase::Animation : Phase::Present) {}

    static std::vector<Poser*>& Cast() { return RunLocal<Stage>().mCast; }

    void Tick() override {
        // By index, because a pose can switch other posers on or off.
        for (std::size_t i = 0; i < mCast.size(); ++i) Guarded("Pose", [&] { mCast[i]->Pose(); });
    }

private:
    std::vector<Poser*> mCast;
};

void Poser::Describe(Fields<Poser>& fields) {
    fields.Optional("always", &Poser::mAlways);
    fields.Optional("speed", &Poser::mSpeed);
}

void Poser::SetSpeed(float speed) {
    mPlayheadThen = Playhead();
    mSpeedSetAt = Time::Now();
    mSpeed = speed;
}

void Poser::Awake() {
    const Rig& rig = BoundRig();
    const auto moved = [&](const Component* part) { return IsPointerTarget(*part) && rig.Moves(part->Object()); };
    mForGame = mAlways || std::ranges::any_of(Object().GetAllInChildren<Component>(Inactive::Include), moved);
}

void Poser::OnEnable() {
    BoundRig().Forget();
    Peers().push_back(this);
}

void Poser::OnDisable() {
    std::erase(Peers(), this);
}

double Poser::Playhead() const {
    return mPlayheadThen + (Time::Now() - mSpeedSetAt) * mSpeed;
}

Rig& Poser::BoundRig() {
    if (!mRig) {
        // Faulty clips are reported once, and leave a rig that moves nothing.
        mRig.emplace(Object(), std::vector<const AnimationClip*>());
        Guarded("Poser", [this] { mRig = Rig(Object(), Clips()); });
    }
    return *mRig;
}

std::vector<Poser*>& Poser::Peers() const {
    return mForGame ? Stage<true>::Cast() : Stage<false>::Cast();
}

}  // namespace engine
