#pragma once

#include <optional>
#include <vector>

#include "engine/anim/Rig.h"
#include "engine/scene/Component.h"

namespace engine {

/// Base of the components that play clips. Their time follows from the clock, so they cost nothing until posed, and
/// they are posed only for a picture, unless `always` is set or they move something that the pointer can reach.
class Poser : public Component {
public:
    static void Describe(Fields<Poser>& fields);

    float Speed() const { return mSpeed; }
    void SetSpeed(float speed);

    /// Whether one of the clips keys this object or one above it.
    bool Moves(const SceneObject& object) const { return mRig && mRig->Moves(object); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    /// Game time as it has passed at this component's speeds; only differences mean anything.
    double Playhead() const;
    Rig& BoundRig();

private:
    template <bool Always>
    class Stage;

    virtual std::vector<const AnimationClip*> Clips() const = 0;
    virtual void Pose() = 0;
    std::vector<Poser*>& Peers() const;

    bool mAlways = false;   ///< Pose in every frame, because the game reads where the parts are.
    bool mForGame = false;  ///< Posed in every frame, from waking on.
    float mSpeed = 1;
    double mSpeedSetAt = 0;
    double mPlayheadThen = 0;
    std::optional<Rig> mRig;
};

}  // namespace engine
