/*
 * Turns a lens and its object's pose into a matrix, and keeps rosters of the enabled shadow
 * cameras and projectors. In the Present phase a system goes through the shadow cameras and
 * invokes what is hooked to `mBeforeDraw`. Enabling a shadow camera asks for that system before
 * the camera joins its roster.
 */
#include "engine/render/Projector.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/scene/Roster.h"
#include "engine/scene/SceneObject.h"

namespace engine {

namespace {

class ShadowCameraSystem : public System {
public:
    ShadowCameraSystem() : System(Phase::Present) {}

    void Tick() override {
        const auto& active = Roster<ShadowCamera>::All();
        // A callback may switch or destroy cameras and so change the roster, hence the loop runs
        // over a copy. The handles let those that are gone be skipped.
        for (const auto& camera : std::vector<Handle<ShadowCamera>>(active.begin(), active.end())) {
            if (camera) Guarded("ShadowCamera", [&] { camera->mBeforeDraw.Invoke(); });
        }
    }
};

}  // namespace

void Lens::Describe(Fields<Lens>& fields) {
    fields.Optional("near", &Lens::near);
    fields.Optional("far", &Lens::far);
}

Mat4 Lens::ViewProjection(const SceneObject& object) const {
    // `size` is half the side of a square view, so 10 covers 20 by 20 units. The object's scale is
    // replaced by 1 and does not widen it.
    return glm::orthoLH_NO(-size, size, -size, size, near, far) *
           glm::inverse(Compose(object.Position(), object.Rotation(), Vec3(1)));
}

void CasterShader::Describe(Fields<CasterShader>& fields) {
    // Heights are recorded as shares of it.
    fields.Optional("ceiling", &CasterShader::ceiling, AtLeast(0.01));
}

void ShadowCamera::OnEnable() {
    RunLocal<ShadowCameraSystem>();
    Roster<ShadowCamera>::Join(*this);
}

void ShadowCamera::OnDisable() {
    Roster<ShadowCamera>::Leave(*this);
}

void Projector::Describe(Fields<Projector>& fields) {
    fields.Optional("lens", &Projector::mLens);
}

void Projector::OnEnable() {
    Roster<Projector>::Join(*this);
}

void Projector::OnDisable() {
    Roster<Projector>::Leave(*this);
}

}  // namespace engine
