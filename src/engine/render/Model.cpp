#include "engine/render/Model.h"

#include "engine/scene/Roster.h"
#include "engine/scene/SceneObject.h"

namespace engine {

void Model::Describe(Fields<Model>& fields) {
    fields.Required("shapes", &Model::mShapes);
    fields.Optional("tint", &Model::mTint);
    fields.Optional("obstacle", &Model::mObstacle);
}

Bounds Model::WorldBounds() const {
    return LocalMesh().bounds.Transformed(Object().LocalToWorld());
}

void Model::OnEnable() {
    Roster<Model>::Join(*this);
    OnParentChanged();
}

void Model::OnDisable() {
    Roster<Model>::Leave(*this);
}

void Model::OnParentChanged() {
    mIsScenery = Object().GetInParents<Scenery>() != nullptr;
}

}  // namespace engine
