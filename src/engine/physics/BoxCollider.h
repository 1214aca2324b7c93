#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// A box that rays and overlap tests can find, on its object's layer. It moves, turns and scales with the object.
class BoxCollider : public Component {
public:
    static void Describe(Fields<BoxCollider>& fields);

    Vec3 mCenter{0};
    Vec3 mSize{1};

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
