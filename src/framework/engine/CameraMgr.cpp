/*
 * Moves a camera that looks at a target object from a set distance. Each LogicUpdate first turns
 * the camera or pans the target by the pointer's drag, then eases the static zoom, and last places
 * the camera behind the target. Lens values are worked out apart from that, from base values, zoom
 * scales and the screen's shape, and copied to both cameras. Init must run before the updates,
 * since it records the base values and starts the watch on the screen's shape.
 */
#include "framework/engine/CameraMgr.h"

#include "engine/core/Device.h"
#include "engine/input/Input.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

using namespace engine;

namespace Veltrix {
namespace {

// Height over width, so a taller screen gives a larger number: 1000 wide and 2000 high is 2.
float ScreenRatio() {
    const Vec2 screen = Device::Current().screen;
    return screen.y / screen.x;
}

/// Bounds that are the wrong way round are not an error: the lower one wins.
Vec3 Clamped(Vec3 point, Vec3 lowest, Vec3 highest) {
    return glm::max(glm::min(point, highest), lowest);
}

}  // namespace

void CameraMgr::Describe(Fields<CameraMgr>& fields) {
    fields.Required("mCamera", &CameraMgr::mCamera);
    fields.Required("mSceneUICamera", &CameraMgr::mSceneUICamera);
    fields.Required("mCameraFollow", &CameraMgr::mCameraFollow);
    fields.Optional("mCtrlMode", &CameraMgr::mCtrlMode);
    fields.Optional("mIsFixedWidth", &CameraMgr::mIsFixedWidth);
    // The screen's own shape is divided by it.
    fields.Optional("mStandardRatio", &CameraMgr::mStandardRatio, Between(0.1, 10));
    fields.Optional("mOrthographic", &CameraMgr::mOrthographic);
    fields.Optional("mOrthographicSize", &CameraMgr::mOrthographicSize, AtLeast(0.01));
    // Degrees; a view of 0 or 180 has no projection.
    fields.Optional("mFieldOfView", &CameraMgr::mFieldOfView, Between(1, 179));
    fields.Optional("mCameraTargetPos", &CameraMgr::mCameraTargetPos);
    fields.Optional("mCameraDis", &CameraMgr::mCameraDis, AtLeast(0.01));
    fields.Optional("mCameraEuler", &CameraMgr::mCameraEuler);
    fields.Optional("mIsScopeRotated", &CameraMgr::mIsScopeRotated);
    fields.Optional("CameraHighest", &CameraMgr::CameraHighest);
    fields.Optional("CameraLowest", &CameraMgr::CameraLowest);
    fields.Optional("mMoveSensitive", &CameraMgr::mMoveSensitive);
    fields.Optional("mRotateSensitive", &CameraMgr::mRotateSensitive);
    fields.Optional("mDampTime", &CameraMgr::mDampTime, AtLeast(0));
    fields.Optional("mFollowDelay", &CameraMgr::mFollowDelay, AtLeast(0));
    fields.Optional("_mBackGround", &CameraMgr::_mBackGround);
    fields.Optional("_mBackGroundColor", &CameraMgr::_mBackGroundColor);
}

void CameraMgr::Init() {
    ApplyLens();
    mBornedCameraFollow = mCameraFollow;
    CameraBornPos = mCameraTargetPos;
    ForceSetDis(mCameraDis);
    mCameraBaseOrth = mOrthographicSize;
    mCameraBaseFov = mFieldOfView;

    mCameraFollow->SetLocalPosition(mCameraTargetPos);
    mCameraTrans().SetEuler(mCameraEuler);
    // BehindTarget reads the target's position, the camera's rotation and mCameraDis, so all three
    // must be set before this.
    mCameraTrans().SetPosition(BehindTarget());
    if (_mBackGround) {
        SetBackGround(_mBackGround);
    } else {
        SetBackGroundColor(_mBackGroundColor);
    }

    StartRoutine(WatchRatio());
    const IVec2 screen = Device::Current().screen;
    Log::Info("CameraMgr init ratio {} {}/{}", ScreenRatio(), screen.y, screen.x);
}

// The order matters: Follow uses the rotation, target position and zoom that the earlier steps set
// in this frame. Smoothing is off in the turning modes, so the camera keeps its exact distance
// while it swings round the target.
void CameraMgr::LogicUpdate() {
    const bool turns = mCtrlMode == CtrlMode::RotationFree || mCtrlMode == CtrlMode::RotationY;
    if (turns) {
        Turn();
    } else if (mCtrlMode != CtrlMode::None) {
        Pan();
    }
    EaseStaticZoom();
    Follow(!turns);
}

// Copies the rotation, so the object lies parallel to the view wherever it stands, rather than
// pointing at the camera's position.
void CameraMgr::LookCamera(SceneObject& obj) const {
    obj.SetRotation(mCameraTrans().Rotation());
}

Vec3 CameraMgr::PosOfDis(float dis) const {
    return mCameraTrans().Position() + mCameraTrans().Forward() * dis;
}

Vec3 CameraMgr::ScreenToWorldPoint(float x, float y) const {
    return mCamera->ScreenToWorld({x, y, mCameraBaseDis});
}

// Moves only the target; the camera itself catches up in Follow.
void CameraMgr::ResetPos() {
    Log::Info("CamraMgr ResetPos");
    if (mCameraFollow) mCameraFollow->SetLocalPosition(CameraBornPos);
}

void CameraMgr::ChangePos(Vec3 pos, bool isLocal) {
    Log::Info("CamraMgr ChangePos");
    if (!mCameraFollow) return;
    if (isLocal) {
        mCameraFollow->SetLocalPosition(pos);
    } else {
        mCameraFollow->SetPosition(pos);
    }
}

void CameraMgr::Shake(float secs, float strength) {
    Tween::Shake(*mCameraFollow, secs, {.strength = strength, .swingsPerSecond = 10, .stray = 90});
}

void CameraMgr::SetBackGround(const Asset<Sprite>& picture) {
    if (!picture) return;
    mCamera->mClear = ClearMode::Depth;
    if (Image* image = Object().GetInChildren<Image>()) image->SetSprite(picture);
}

void CameraMgr::SetBackGroundColor(Color color) {
    mCamera->mClear = ClearMode::Color;
    mCamera->mBackground = color;
}

// An orthographic view zooms by its lens size, since distance does not change how large things
// appear in it; a perspective view zooms by distance. This scale and the static one are stored
// apart and multiplied.
void CameraMgr::ScaleScene(float multi) {
    if (multi == mCameraScale) return;
    mCameraScale = multi;
    if (mOrthographic) {
        ScaleByOrth(multi);
    } else {
        ScaleByDis(multi);
    }
}

void CameraMgr::ScaleByOrth(float multi) {
    mCameraOrthScale = multi;
    RefreshRatio();
}

void CameraMgr::ScaleStaticScene(float multi) {
    if (multi == mCameraStaticScale) return;
    mCameraStaticScale = multi;
    if (mOrthographic) {
        ScaleStaticByOrth(multi);
    } else {
        ScaleStaticByDis(multi);
    }
}

void CameraMgr::ScaleStaticSceneByDelay(float multi, float delayTime) {
    mScaleStaticTarget = multi;
    // The delay also replaces mFollowDelay, so Follow smooths with it from now on, even after the
    // zoom has ended.
    mDelayTime = mFollowDelay = delayTime;
}

void CameraMgr::ScaleStaticByOrth(float multi) {
    mCameraStaticOrthScale = multi;
    RefreshRatio();
}

void CameraMgr::ResetBaseOrth(float orth) {
    mOrthographicSize = mCameraBaseOrth = orth;
    ApplyLens();
}

// Sets the base that Follow multiplies by the zoom scales, so mCameraDis itself holds this value
// only until the next Follow.
void CameraMgr::ForceSetDis(float dis) {
    mCameraDis = mCameraBornDis = mCameraBaseDis = dis;
}

// Checks once a second, so a resized or rotated screen may show the old lens for about that long.
// RefreshRatio stores the ratio it used, which stops the refresh from repeating.
Routine CameraMgr::WatchRatio() {
    while (true) {
        if (ScreenRatio() != mLastRatio) RefreshRatio();
        co_await Seconds(1);
    }
}

void CameraMgr::RefreshRatio() {
    const float ratio = mLastRatio = ScreenRatio();
    // With a fixed width, a screen taller than the standard shows more height instead of cropping
    // the sides. For a standard of 2 and a ratio of 2.5, a size of 10 becomes 12.5, and half the
    // width stays 5 (10 / 2 and 12.5 / 2.5).
    const bool tooTall = mIsFixedWidth && ratio > mStandardRatio;
    if (mOrthographic) {
        // Starts from the base size, not the current one, so repeated refreshes do not add up.
        const float size = mCameraBaseOrth * mCameraStaticOrthScale * mCameraOrthScale;
        mOrthographicSize = tooTall ? size * ratio / mStandardRatio : size;
    } else if (tooTall) {
        // The tangent of half the angle grows with the visible height, so that is what gets
        // scaled, not the angle. With a base of 90 degrees and a ratio 1.25 times the standard,
        // the result is about 102.7 degrees.
        mFieldOfView = 2 * std::atan(ratio / mStandardRatio * std::tan(mCameraBaseFov * kDegToRad / 2)) * kRadToDeg;
    } else {
        mFieldOfView = mCameraBaseFov;
    }
    ApplyLens();
}

void CameraMgr::ApplyLens() {
    for (engine::Camera* camera : {&Camera(), &SceneUICamera()}) {
        camera->mOrthographic = mOrthographic;
        camera->mOrthographicSize = mOrthographicSize;
        camera->mFieldOfView = mFieldOfView;
    }
}

// The pointer's movement since the last call, as a share of the screen's width; empty when nothing
// is held or control is off. It stores the pointer's position, so a second call in the same frame
// would see no movement.
std::optional<Vec2> CameraMgr::TakeDrag() {
    const Input& input = Input::Current();
    if (!CanCtrl() || !input.Held()) {
        // Forgetting the position keeps the next press from jumping; its first frame then measures
        // zero.
        mLastMousePos.reset();
        return std::nullopt;
    }
    const Vec2 moved = input.Pointer() - mLastMousePos.value_or(input.Pointer());
    mLastMousePos = input.Pointer();
    // Both axes are divided by the width, so equal pixel distances count the same in either
    // direction.
    return moved / static_cast<float>(Device::Current().screen.x);
}

void CameraMgr::Pan() {
    mIsClosest = IsFarBelowTop();
    // The drag is taken even when no time passes, which keeps the stored position current; the
    // check on the delta prevents a division by zero.
    if (const auto drag = TakeDrag(); drag && Time::Delta() > 0) {
        // Negated, so the target moves against the drag and the scene appears to follow the
        // pointer. MoveTarget multiplies by the delta again, so the distance does not depend on
        // frame length.
        const Vec3 velocity = PanVelocity(-*drag * mMoveSensitive / Time::Delta());
        mMoveSpeed = Length(velocity);
        mMoveDir = Normalized(velocity);
        MoveTarget();
    }
    if (Input::Current().Released() && CanCtrl()) mAutoMove = true;
    if (mAutoMove) Glide();
}

// Measures the room left below CameraHighest on the single axis of the mode. With a limit of 10, a
// position of 3 counts as far and 4 does not. The plane modes give false.
bool CameraMgr::IsFarBelowTop() const {
    constexpr float kFar = 6;
    const Vec3 room = CameraHighest - mCameraFollow->LocalPosition();
    switch (mCtrlMode) {
        case CtrlMode::X: return room.x > kFar;
        case CtrlMode::Y: return room.y > kFar;
        case CtrlMode::Z: return room.z > kFar;
        default: return false;
    }
}

Vec3 CameraMgr::PanVelocity(Vec2 drag) const {
    // Projecting on the ground plane drops the vertical part, so a tilted camera still pans level.
    const Vec3 sideways = drag.x * ProjectOnPlane(mCameraTrans().Right(), kUp);
    const Vec3 onward = drag.y * ProjectOnPlane(mCameraTrans().Forward(), kUp);
    const Vec3 upward = drag.y * kUp;
    switch (mCtrlMode) {
        case CtrlMode::X: return sideways;
        case CtrlMode::Y: return upward;
        case CtrlMode::Z: return onward;
        case CtrlMode::PlaneXZ: return sideways + onward;
        case CtrlMode::PlaneXY: return sideways + upward;
        default: return Vec3(0);
    }
}

// Carries on in the last drag's direction while the speed is damped towards zero, and stops once
// it is below kRestSpeed.
void CameraMgr::Glide() {
    constexpr float kRestSpeed = 0.1f;
    mMoveSpeed = SmoothDamp(mMoveSpeed, 0, mRefAutoMoveVelocity, mDampTime, Time::Delta());
    mAutoMove = mMoveSpeed >= kRestSpeed;
    if (mAutoMove) MoveTarget();
}

void CameraMgr::MoveTarget() {
    SceneObject& target = *mCameraFollow;
    target.SetPosition(target.Position() + mMoveDir * mMoveSpeed * Time::Delta());
    // The limits are in the space of the target's parent when this is set, otherwise in world
    // space.
    if (mIsScopeRotated) {
        target.SetLocalPosition(Clamped(target.LocalPosition(), CameraLowest, CameraHighest));
    } else {
        target.SetPosition(Clamped(target.Position(), CameraLowest, CameraHighest));
    }
}

void CameraMgr::Turn() {
    const auto drag = TakeDrag();
    if (!drag) return;
    const Vec2 degrees = *drag * mRotateSensitive;
    SceneObject& camera = mCameraTrans();
    if (mCtrlMode == CtrlMode::RotationFree) {
        // Multiplying on the right turns the camera about its own axes, so roll can build up. The
        // other branch keeps the pitch and sets roll to zero.
        camera.SetRotation(camera.Rotation() * FromEuler({-degrees.y, degrees.x, 0}));
    } else {
        camera.SetEuler({mCameraEuler.x, WrapAngle(camera.Euler().y + degrees.x), 0});
    }
}

void CameraMgr::EaseStaticZoom() {
    constexpr float kSnap = 0.01f;
    if (mCameraStaticScale == mScaleStaticTarget) return;
    const float scale = SmoothDamp(mCameraStaticScale, mScaleStaticTarget, mScaleVelocity, mDelayTime, Time::Delta());
    // Damping only approaches its goal, so a close value is replaced by the exact target; the
    // equality test above then ends the easing. For a target of 2, 1.995 becomes 2.
    ScaleStaticScene(std::abs(scale - mScaleStaticTarget) < kSnap ? mScaleStaticTarget : scale);
}

void CameraMgr::Follow(bool smoothed) {
    constexpr float kSnap = 0.01f;
    // Derived from the base each frame, so zooming never accumulates: a base of 10 with scales 0.5
    // and 3 gives 15.
    mCameraDis = mCameraBaseDis * mCameraStaticDisScale * mCameraDisScale;
    const Vec3 here = mCameraTrans().Position();
    const Vec3 goal = BehindTarget();
    if (smoothed && Distance(here, goal) >= kSnap) {
        mCameraTrans().SetPosition(SmoothDamp(here, goal, mRefFollowVelocity, mFollowDelay, Time::Delta()));
    } else if (here != goal) {
        mCameraTrans().SetPosition(goal);
    }
    mCameraTargetPos = mCameraFollow->LocalPosition();
    // Turn reads the pitch back from here in RotationY mode.
    mCameraEuler = mCameraTrans().Euler();
}

Vec3 CameraMgr::BehindTarget() const {
    return mCameraFollow->Position() - mCameraTrans().Forward() * mCameraDis;
}

}  // namespace Veltrix
