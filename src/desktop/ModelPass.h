#pragma once

#include <functional>
#include <optional>

#include "desktop/ShadowPass.h"
#include "engine/render/Light.h"

namespace engine {
class Camera;
}

namespace desktop {

/// `Fine` gives soft shadow edges and four samples a pixel. `Quick` is for a rasteriser that has to keep up in
/// software, where four samples cost more than all the rest of the frame: one sample a pixel, and a shadow filter that
/// reads less than half as many texels.
enum class Finish { Fine, Quick };

/// Draws lit models. With samples it works in strips, since samples for the whole screen would take more memory than
/// all the rest of the game.
class ModelPass {
public:
    /// Receives a strip of the view while it lies at the bottom left of a texture, which is clear where no model is.
    using Show = std::function<void(const gl::Area& strip, const gl::Target& drawn)>;

    ModelPass(DrawStats& stats, Finish finish);

    void Resize(engine::IVec2 screen);

    /// Draws the camera's whole view at a size of `pixels`, which is no larger than the screen.
    void DrawWorld(const engine::Camera& camera, WorldModels& models, const std::optional<CastShadow>& shadow,
                   engine::IVec2 pixels, const Show& show);
    /// Draws the models on and below `root`, lit from over the camera's shoulder.
    void DrawTree(const engine::Camera& camera, const engine::SceneObject& root, const gl::Area& clip,
                  const Show& show);

private:
    struct Sun {
        engine::Lighting lighting;
        engine::Vec3 direction;
    };

    static Sun SceneSun();
    /// `draw` is given the view-projection of each strip.
    void InStrips(const engine::Mat4& viewProjection, engine::IVec2 viewport, const gl::Area& area, const Show& show,
                  const std::function<void(const engine::Mat4&)>& draw);
    void Use(const engine::Mat4& viewProjection, const Sun& sun, const CastShadow* shadow);
    void DrawContactBlobs(const WorldModels& models, const ModelBatch::Pass& pass, const Sun& sun);

    DrawStats& mStats;
    const Finish mFinish;
    gl::Program mPlain, mShadowed;
    engine::IVec2 mScreen{};
    /// Only with samples; otherwise the models are drawn straight into `mResolved`.
    std::optional<gl::MultisampledTarget> mSamples;
    std::optional<gl::Target> mResolved;
    ModelBatch mTree;
    engine::Mesh mBlobs;
    gl::Geometry mBlobGeometry = MeshGeometry();
};

}  // namespace desktop
