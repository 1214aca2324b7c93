/*
 * Maps between world space, the camera's view and screen pixels. HalfView gives the half extent
 * seen at a distance, and the projection, both point conversions and the ray build on it, so what
 * is drawn and what is picked agree. Enabled cameras stand in the roster that Main searches.
 */
#include "engine/render/Camera.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/core/Device.h"
#include "engine/scene/Roster.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

Vec2 HalfScreen() {
    return Vec2(Device::Current().screen) * 0.5f;
}

}  // namespace

Camera* Camera::Main() {
    for (Camera* camera : Roster<Camera>::All()) {
        if (camera->mMain) return camera;
    }
    return nullptr;
}

void Camera::Describe(Fields<Camera>& fields) {
    fields.Optional("main", &Camera::mMain);
    // The view is twice as high, and a view of no height has no projection.
    fields.Optional("size", &Camera::mOrthographicSize, AtLeast(0.01));
    fields.Optional("near", &Camera::mNear);
    fields.Optional("far", &Camera::mFar);
    fields.Optional("order", &Camera::mOrder);
    fields.Optional("layers", &Camera::mLayers);
    fields.Optional("clear", &Camera::mClear);
    fields.Optional("background", &Camera::mBackground);
}

Mat4 Camera::View() const {
    // The object's scale is left out, so scaling it does not change the view.
    const Quat back = Inverse(Object().Rotation());
    return Compose(back * -Object().Position(), back, Vec3(1));
}

Mat4 Camera::Projection() const {
    // A frustum takes its side extents at the near plane.
    const Vec2 half = HalfView(mNear);
    return mOrthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, mNear, mFar)
                         : glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, mNear, mFar);
}

Vec3 Camera::WorldToScreen(Vec3 world) const {
    // In perspective the point must lie in front of the camera, since HalfView is zero at distance
    // 0 and negative behind it.
    const Vec3 seen = Inverse(Object().Rotation()) * (world - Object().Position());
    return {(Vec2(seen) / HalfView(seen.z) + 1.0f) * HalfScreen(), seen.z};
}

Vec3 Camera::ScreenToWorld(Vec3 screen) const {
    const Vec3 seen((Vec2(screen) / HalfScreen() - 1.0f) * HalfView(screen.z), screen.z);
    return Object().Position() + Object().Rotation() * seen;
}

Ray Camera::ScreenRay(Vec2 screen) const {
    const Vec3 origin = ScreenToWorld({screen, mNear});
    // Orthographic rays run parallel, while in perspective they spread, so a second point on the
    // far plane gives the direction.
    return {origin, mOrthographic ? Object().Forward() : Normalized(ScreenToWorld({screen, mFar}) - origin)};
}

void Camera::OnEnable() {
    Roster<Camera>::Join(*this);
}

void Camera::OnDisable() {
    Roster<Camera>::Leave(*this);
}

Vec2 Camera::HalfView(float distance) const {
    // With a size of 5 on a 1920 by 1080 screen, the half view is 5 high and 5 * 960 / 540 = 8.89
    // wide.
    const float height = mOrthographic ? mOrthographicSize : distance * std::tan(mFieldOfView * kDegToRad / 2);
    const Vec2 screen = HalfScreen();
    return {height * screen.x / screen.y, height};
}

}  // namespace engine
