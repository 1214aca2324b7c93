#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// An invisible box that people walk around while it is active below a `NavSurface`.
class NavObstacle : public Component {
public:
    static void Describe(Fields<NavObstacle>& fields);

    Vec3 mCenter{0};
    Vec3 mSize{1};

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
