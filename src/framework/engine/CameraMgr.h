#pragma once

#include <functional>
#include <optional>

#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "framework/Singleton.h"

namespace Veltrix {

/// What a drag does: pan along axes of the view, or turn the camera.
NAMED_ENUM(CtrlMode, None, PlaneXZ, X, Y, Z, RotationFree, RotationY, PlaneXY);

/// Drives the world camera. It stands behind a follow target that drags move within bounds, glides on after a drag,
/// zooms by multipliers, and keeps the view's width on screens taller than the design.
class CameraMgr : public MVSingletonComponent<CameraMgr> {
public:
    /// Drags do nothing while this answers false.
    using FuncCanCtrl = std::function<bool()>;

    static void Describe(engine::Fields<CameraMgr>& fields);

    void Init();
    void LogicUpdate();

    bool HasCamera() const { return static_cast<bool>(mCamera); }
    engine::Camera& Camera() const { return *mCamera; }
    /// Draws the panels that stand in the world, always through the same lens as `Camera`.
    engine::Camera& SceneUICamera() const { return *mSceneUICamera; }
    engine::SceneObject& mCameraTrans() const { return mCamera->Object(); }

    void SetCanCtrl(FuncCanCtrl canCtrl) { mCanCtrl = std::move(canCtrl); }
    /// More than 6 units below the upper bound, in the modes that pan along one axis.
    bool IsClosest() const { return mIsClosest; }

    /// Lays a label or panel parallel to the view.
    void LookCamera(engine::SceneObject& obj) const;
    engine::Vec3 PosOfDis(float dis) const;
    /// The point under a screen position, at the base distance.
    engine::Vec3 ScreenToWorldPoint(float x, float y) const;

    void ResetPos();
    void ChangePos(engine::Vec3 pos, bool isLocal);
    void ResetFollow() { mCameraFollow = mBornedCameraFollow; }
    void SetCameraFollow(engine::SceneObject* follow) { mCameraFollow = follow; }
    void Shake(float secs, float strength);

    /// Shows a picture on the first `Image` below this object. With none, the background stays as it is.
    void SetBackGround(const engine::Asset<engine::Sprite>& picture);
    void SetBackGroundColor(engine::Color color);

    /// The dynamic and the static zoom multiply each other. Each scales the size of an orthographic view and the
    /// distance of a perspective one.
    void ScaleScene(float multi);
    void ScaleByOrth(float multi);
    void ScaleByDis(float multi) { mCameraDisScale = multi; }
    /// Leaves the target of `ScaleStaticSceneByDelay` as it is, so the zoom eases back to that.
    void ScaleStaticScene(float multi);
    /// `delayTime` becomes the smoothing time of the following too.
    void ScaleStaticSceneByDelay(float multi, float delayTime);
    void ScaleStaticByOrth(float multi);
    void ScaleStaticByDis(float multi) { mCameraStaticDisScale = multi; }
    void ResetBaseOrth(float orth);
    void ForceSetDis(float dis);

    CtrlMode mCtrlMode = CtrlMode::None;
    engine::Handle<engine::SceneObject> mCameraFollow;
    engine::Vec3 CameraBornPos{};  ///< The local position to which `ResetPos` returns the follow target.
    engine::Vec3 CameraHighest{};
    engine::Vec3 CameraLowest{};
    float mCameraBornDis = 0;

    // The scene's values are applied by `Init`; from then on these three report the camera as it is. Without the
    // scene's, the distance and angle are the game's own, since a camera in the ground, or level with it, leaves the
    // worlds' colliders out of reach of a tap.
    engine::Vec3 mCameraTargetPos{};
    float mCameraDis = 30;
    engine::Vec3 mCameraEuler{48, -22, 0};

private:
    engine::Routine WatchRatio();
    void RefreshRatio();
    void ApplyLens();

    bool CanCtrl() const { return !mCanCtrl || mCanCtrl(); }
    /// The pointer's movement since the last call, in screen widths; nothing unless a drag is going on.
    std::optional<engine::Vec2> TakeDrag();
    void Pan();
    bool IsFarBelowTop() const;
    engine::Vec3 PanVelocity(engine::Vec2 drag) const;
    void Glide();
    void MoveTarget();
    void Turn();
    void EaseStaticZoom();
    void Follow(bool smoothed);
    engine::Vec3 BehindTarget() const;

    engine::Handle<engine::Camera> mCamera;
    engine::Handle<engine::Camera> mSceneUICamera;
    engine::Handle<engine::SceneObject> mBornedCameraFollow;
    engine::Asset<engine::Sprite> _mBackGround;
    engine::Color _mBackGroundColor{1, 0.8f, 0.4f, 1};

    bool mOrthographic = true;
    float mOrthographicSize = 8;
    float mFieldOfView = 60;
    bool mIsFixedWidth = true;
    float mStandardRatio = 1.778667f;  ///< Height over width.
    float mLastRatio = 0;
    float mCameraBaseDis = 0;
    float mCameraBaseOrth = 0;
    float mCameraBaseFov = 0;

    float mCameraScale = 1;
    float mCameraDisScale = 1;
    float mCameraOrthScale = 1;
    float mCameraStaticScale = 1;
    float mCameraStaticDisScale = 1;
    float mCameraStaticOrthScale = 1;
    float mScaleStaticTarget = 1;
    float mDelayTime = 0;
    float mScaleVelocity = 0;

    FuncCanCtrl mCanCtrl;
    bool mIsScopeRotated = true;  ///< The bounds hold the target's local position, not its world position.
    bool mIsClosest = false;
    float mMoveSensitive = 10;     ///< Units for each screen width.
    float mRotateSensitive = 180;  ///< Degrees for each screen width.
    float mDampTime = 0.05f;
    float mFollowDelay = 0.1f;
    std::optional<engine::Vec2> mLastMousePos;
    engine::Vec3 mMoveDir{};
    float mMoveSpeed = 0;
    bool mAutoMove = false;
    float mRefAutoMoveVelocity = 0;
    engine::Vec3 mRefFollowVelocity{};
};

}  // namespace Veltrix
