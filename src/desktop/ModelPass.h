#pragma once

#include <optional>

#include "desktop/ShadowPass.h"
#include "engine/render/Light.h"

namespace engine {
class Camera;
}

namespace desktop {

/// `Quick` reads less than half as many texels, for a rasteriser that has to keep up in software.
enum class ShadowEdges { Soft, Quick };

/// Draws lit models with smooth edges into a texture of its own, which is clear where there are none.
class ModelPass {
public:
    ModelPass(DrawStats& stats, ShadowEdges edges);

    /// The texture is as large as the screen, and valid until the next call.
    GLuint Texture() const { return mResolved->texture; }
    void Resize(engine::IVec2 screen);

    /// Fills the texture's lower left `pixels` with the camera's whole view.
    void DrawWorld(const engine::Camera& camera, WorldModels& models, const std::optional<CastShadow>& shadow,
                   engine::IVec2 pixels);
    /// Draws the models on and below `root`, lit from over the camera's shoulder. Returns the area that holds them.
    gl::Area DrawTree(const engine::Camera& camera, const engine::SceneObject& root, const gl::Area& clip);

private:
    struct Sun {
        engine::Lighting lighting;
        engine::Vec3 direction;
    };

    static Sun SceneSun();
    void Begin(engine::IVec2 viewport, const gl::Area& area);
    void End(const gl::Area& area);
    void Use(const engine::Mat4& viewProjection, const Sun& sun, const CastShadow* shadow);
    void DrawContactBlobs(const WorldModels& models, const ModelBatch::Pass& pass, const Sun& sun);

    DrawStats& mStats;
    gl::Program mPlain, mShadowed;
    std::optional<gl::MultisampledTarget> mSamples;
    std::optional<gl::Target> mResolved;
    ModelBatch mTree;
    engine::Mesh mBlobs;
    gl::Geometry mBlobGeometry = MeshGeometry();
};

}  // namespace desktop
