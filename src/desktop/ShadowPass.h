#pragma once

#include <optional>
#include <vector>

#include "desktop/WorldModels.h"
#include "engine/render/Projector.h"

namespace desktop {

/// A shadow texture, ready to be cast.
struct CastShadow {
    GLuint texture;
    int side;
    float ceiling;
    engine::Mat4 viewProjection;
    float texelSize;  ///< World units.
    engine::LayerMask ignoredLayers;
};

/// Draws the texture that the projector casts. The scenery's share is kept, and copied back wherever something moved.
class ShadowPass {
public:
    explicit ShadowPass(DrawStats& stats);

    /// Nothing when shadows are off, or no camera draws the projector's texture.
    std::optional<CastShadow> Draw(WorldModels& models);

private:
    /// All that the scenery's share depends on.
    struct SceneryState {
        int revision = 0;
        engine::Mat4 viewProjection{0};
        float ceiling = 0;
        std::vector<bool> casts;

        bool operator==(const SceneryState&) const = default;
    };

    void Render(const engine::ShadowCamera& camera, WorldModels& models);
    void Resize(int side);
    void DrawCasters(const gl::Target& target, ModelBatch& batch, std::span<const ModelBatch::Pass> passes);

    DrawStats& mStats;
    gl::Program mProgram;
    std::optional<gl::Target> mScenery, mAll;
    SceneryState mSceneryState;
    gl::Area mStale;  ///< Where `mAll` differs from `mScenery`.
};

}  // namespace desktop
