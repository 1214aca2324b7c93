/*
 * Keeps one interface root for the run, and uses its canvases and camera to place windows and
 * points. Awake records the first root in a run-local handle, which Instance then dereferences.
 */
#include "shell/ui/UIRootTwoD.h"

#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

using namespace engine;

UIRootTwoD& UIRootTwoD::Instance() {
    return *RunLocal<Handle<UIRootTwoD>>();
}

void UIRootTwoD::Describe(Fields<UIRootTwoD>& fields) {
    fields.Required("normalCanvas", &UIRootTwoD::normalCanvas);
    fields.Required("modalCanvas", &UIRootTwoD::modalCanvas);
    fields.Required("coinCanvas", &UIRootTwoD::coinCanvas);
    fields.Required("modelUpCoinCanvas", &UIRootTwoD::modelUpCoinCanvas);
    fields.Required("tipCanvas", &UIRootTwoD::tipCanvas);
    fields.Required("systemCanvas", &UIRootTwoD::systemCanvas);
    fields.Required("UICamera", &UIRootTwoD::UICamera);
}

// The first root to wake wins. A later one destroys its own object at once, so nothing after that
// call may touch a member.
void UIRootTwoD::Awake() {
    auto& instance = RunLocal<Handle<UIRootTwoD>>();
    if (!instance) {
        instance = this;
        return;
    }
    Object().DestroyNow();
    Log::Info(" UIRoot2D Already Awaked !!! ");
}

void UIRootTwoD::SortWindow(SceneObject& window, WindowType type) const {
    // The order must match WindowType, whose value is the index: Tips is 4 and gives tipCanvas. A
    // value past the end leaves the window's parent as it was.
    const std::array layers{normalCanvas, modalCanvas, coinCanvas, modelUpCoinCanvas, tipCanvas, systemCanvas};
    const auto layer = static_cast<std::size_t>(type);
    if (layer < layers.size()) window.SetParent(&layers[layer]->Object(), Keep::Local);
}

Vec3 UIRootTwoD::World2UIWorld(Vec3 world) const {
    const Camera* worldCamera = Camera::Main();
    if (!worldCamera) return Vec3(0);
    // The screen position comes from the world camera, but the depth must be the canvas's own as
    // UICamera sees it. A point at pixel (300, 200) and depth 50, with the canvas at depth 10, is
    // unprojected from (300, 200, 10).
    const float canvasDistance = UICamera->WorldToScreen(normalCanvas->Object().Position()).z;
    return UICamera->ScreenToWorld({Vec2(worldCamera->WorldToScreen(world)), canvasDistance});
}
