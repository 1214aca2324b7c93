#pragma once

#include "engine/core/Enum.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

NAMED_ENUM(ClearMode, Color, Depth);

/// Looks along its object's forward axis and draws the layers of its mask over the whole screen.
class Camera : public Component {
public:
    /// The active camera marked `main`, which shows the world, or null.
    static Camera* Main();
    static void Describe(Fields<Camera>& fields);

    Mat4 View() const;
    /// To GL's clip space, for the screen's shape.
    Mat4 Projection() const;

    /// Pixels from the bottom left, and in z the distance in front of the camera.
    Vec3 WorldToScreen(Vec3 world) const;
    Vec3 ScreenToWorld(Vec3 screen) const;
    Ray ScreenRay(Vec2 screen) const;

    bool mMain = false;
    bool mOrthographic = true;
    float mOrthographicSize = 5;  ///< Half of the view's height, in world units.
    float mFieldOfView = 60;      ///< Vertical.
    float mNear = 0.1f;
    float mFar = 100;
    int mOrder = 0;  ///< Cameras draw in rising order.
    LayerMask mLayers = LayerMask::All();
    ClearMode mClear = ClearMode::Color;
    Color mBackground{0, 0, 0};
    bool mDynamicResolution = false;  ///< Draws at the device's render scale.

private:
    void OnEnable() override;
    void OnDisable() override;
    /// Half of the view's width and height at a distance.
    Vec2 HalfView(float distance) const;
};

}  // namespace engine
