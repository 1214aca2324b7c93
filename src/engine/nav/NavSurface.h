#pragma once

#include <optional>
#include <vector>

#include "engine/nav/NavMesh.h"
#include "engine/scene/Component.h"

namespace engine {

/// A level floor to walk on, around the `NavObstacle`s and the obstacle models that are active below its object.
/// What a clip can move is never an obstacle, since its pose may depend on what has been drawn.
class NavSurface : public Component {
public:
    static void Describe(Fields<NavSurface>& fields);

    /// Baked on first use, and again when an obstacle has come, gone or moved since.
    const NavMesh& Baked();
    /// Along the world's x and z.
    Vec2 Size() const { return mSize; }

private:
    /// Enough to tell cheaply that nothing has changed.
    struct Placed {
        Handle<Component> component;
        Mat4 toWorld;

        bool operator==(const Placed&) const = default;
    };

    void OnEnable() override;
    void OnDisable() override;

    std::vector<Placed> Survey();
    FloorPlan Plan() const;

    Vec3 mCenter{0};
    Vec2 mSize{};  ///< Along the world's x and z.

    std::vector<Placed> mSurveyed;
    FloorPlan mPlan;
    std::optional<NavMesh> mMesh;
};

}  // namespace engine
