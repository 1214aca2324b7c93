/*
 * Lists the box on the roster that `Physics` searches, from enabling until disabling, so that a
 * disabled collider is never hit.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/scene/Roster.h"
#include "engine/scene/SceneObject.h"

namespace engine {

void BoxCollider::Describe(Fields<BoxCollider>& fields) {
    fields.Optional("center", &BoxCollider::mCenter);
    fields.Optional("size", &BoxCollider::mSize, AtLeast(0));
}

void BoxCollider::OnEnable() {
    Roster<BoxCollider>::Join(*this);
}

void BoxCollider::OnDisable() {
    Roster<BoxCollider>::Leave(*this);
}

}  // namespace engine
