/*
 * Works out where a model stands, what box it fills and whether a camera can see it. Enabling a
 * model adds it to the roster and settles its role, which is settled again when its parent
 * changes. WorldBounds feeds the visibility test.
 */
#include "engine/render/Model.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/Culling.h"
#include "engine/render/Painter.h"
#include "engine/scene/Roster.h"
#include "engine/scene/SceneObject.h"

namespace engine {

namespace {

ModelRole RoleAt(const SceneObject& object) {
    for (const SceneObject* above = &object; above; above = above->Parent()) {
        // An overlay that does not own its models is passed over and the search goes on upwards.
        // An owning one wins over any scenery.
        const Overlay* overlay = above->Get<Overlay>();
        if (overlay && overlay->OwnsModels()) return ModelRole::InOverlay;
    }
    return object.GetInParents<Scenery>() ? ModelRole::Scenery : ModelRole::Moving;
}

}  // namespace

void Model::Describe(Fields<Model>& fields) {
    fields.Required("shapes", &Model::mShapes);
    fields.Optional("tint", &Model::mTint);
    fields.Optional("obstacle", &Model::mObstacle);
}

Bounds Model::WorldBounds() const {
    return LocalMesh().bounds.Transformed(Object().LocalToWorld());
}

bool Model::IsVisible() const {
    // The layer is tested first, which spares the matrices for cameras that do not draw it.
    return IsActive() && std::ranges::any_of(Roster<Camera>::All(), [&](const Camera* camera) {
               return camera->mLayers.Has(Object().Layer()) &&
                      IsInView(WorldBounds(), camera->Projection() * camera->View());
           });
}

void Model::OnEnable() {
    Roster<Model>::Join(*this);
    OnParentChanged();
}

void Model::OnDisable() {
    Roster<Model>::Leave(*this);
}

void Model::OnParentChanged() {
    // Nothing else sets the role, so a change above the model that does not call this leaves the
    // old one standing.
    mRole = RoleAt(Object());
}

}  // namespace engine
