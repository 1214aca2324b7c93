#pragma once

#include "desktop/ModelPass.h"
#include "desktop/QuadBatch.h"

namespace desktop {

/// Draws the current run with OpenGL ES 3, and changes nothing in it. It can go on with a later run.
class Renderer final : private engine::Painter {
public:
    explicit Renderer(Finish finish);

    DrawStats Render(const Frame& frame);

private:
    void RenderCamera(const engine::Camera& camera, const std::optional<CastShadow>& shadow);
    void PaintOverlays();
    /// Lays the model pass's strips, cut from a view of that size, over the picture.
    ModelPass::Show Stretching(engine::IVec2 pixels);

    void Draw(const engine::Quad& quad) override;
    void DrawModels(const engine::SceneObject& root) override;
    void SetClip(std::optional<engine::Rect> clip) override;

    DrawStats mStats;
    WorldModels mModels;
    ShadowPass mShadowPass{mStats};
    ModelPass mModelPass;
    QuadBatch mQuads{mStats};
    engine::Lifeline mRun;
    Frame mFrame;
    const engine::Camera* mCamera = nullptr;
    engine::Mat4 mViewProjection{1};
};

}  // namespace desktop
