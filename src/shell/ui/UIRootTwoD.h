#pragma once

#include "shell/ui/WindowInfo.h"

namespace engine {
class Camera;
class Canvas;
}  // namespace engine

/// The scene's holder of the interface camera and of one canvas for each window layer.
class UIRootTwoD : public engine::Component {
public:
    /// Throws before the scene's root has woken.
    static UIRootTwoD& Instance();
    static void Describe(engine::Fields<UIRootTwoD>& fields);

    /// Moves a window under the canvas of a layer, keeping its local placement.
    void SortWindow(engine::SceneObject& window, WindowType type) const;
    /// The point on the canvases that covers a point of the world; zero when there is no world camera.
    engine::Vec3 World2UIWorld(engine::Vec3 world) const;

    engine::Handle<engine::Canvas> normalCanvas;
    engine::Handle<engine::Canvas> modalCanvas;
    engine::Handle<engine::Canvas> coinCanvas;
    engine::Handle<engine::Canvas> modelUpCoinCanvas;
    engine::Handle<engine::Canvas> tipCanvas;
    engine::Handle<engine::Canvas> systemCanvas;
    engine::Handle<engine::Camera> UICamera;

private:
    void Awake() override;
};
