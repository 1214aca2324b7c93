/*
 * Draws the heights of shadow casters into a one-channel texture, and returns it with the values
 * needed to cast it. `mScenery` holds the scenery alone and is redrawn only when something it
 * depends on changes; `mAll` adds the moving models of this frame. `Draw` picks the projector and
 * its camera, then `Render` mends the stale part of `mAll` from `mScenery` and draws the moving
 * casters over it.
 */
#include "desktop/ShadowPass.h"

#include <algorithm>

#include "engine/core/Device.h"
#include "engine/render/Culling.h"
#include "engine/scene/Roster.h"
#include "engine/scene/SceneObject.h"

using namespace engine;

namespace desktop {

namespace {

// Positions arrive in world space. With a ceiling of 4, a point at height 1 is written as 0.25;
// the texture's format clamps heights below 0 or above the ceiling.
constexpr std::string_view kVertexShader = R"(
uniform mat4 viewProjection;
uniform float ceiling;
layout(location = 0) in vec3 position;
out float vHeight;

void main() {
    gl_Position = viewProjection * vec4(position, 1.0);
    vHeight = position.y / ceiling;
})";

constexpr std::string_view kFragmentShader = R"(
in float vHeight;
out vec4 result;

void main() {
    result = vec4(vHeight);
})";

/// Each camera clears its texture, so of those that share one only the last shows.
const ShadowCamera* CameraFor(const Projector& projector) {
    const auto texture = projector.mTextures.find(Projector::kShadowTexture);
    if (texture == projector.mTextures.end() || !texture->second) return nullptr;
    const ShadowCamera* last = nullptr;
    for (const ShadowCamera* camera : Roster<ShadowCamera>::All()) {
        // On equal orders the later in the roster wins: of orders 1, 2 and 2 the third camera is
        // taken.
        if (camera->mTarget == texture->second && (!last || camera->mOrder >= last->mOrder)) last = camera;
    }
    return last;
}

ModelBatch::Pass CasterPass(const ShadowCamera& camera, Mesh::Submesh submesh) {
    std::vector<const Model*> listed;
    if (camera.mCommands) {
        for (const DrawCommand& command : *camera.mCommands) {
            if (command.submesh == submesh) listed.push_back(command.model.Get());
        }
    }
    std::ranges::sort(listed);
    // The camera's layers count for the opaque submesh alone. `listed` adds the models that a
    // command names for this submesh, whatever their layer, and is sorted for the binary search.
    const LayerMask layers = submesh == Mesh::kOpaque ? camera.mLayers : LayerMask{};
    auto casts = [layers, listed = std::move(listed)](const Model& model) {
        return layers.Has(model.Object().Layer()) || std::ranges::binary_search(listed, &model);
    };
    return {camera.mLens.ViewProjection(camera.Object()), std::move(casts), submesh, false};
}

}  // namespace

ShadowPass::ShadowPass(DrawStats& stats) : mStats(stats), mProgram(kVertexShader, kFragmentShader) {}

std::optional<CastShadow> ShadowPass::Draw(WorldModels& models) {
    if (!Device::Current().shadows || Roster<Projector>::All().empty()) return std::nullopt;
    const Projector& projector = *Roster<Projector>::All().front();
    const ShadowCamera* camera = CameraFor(projector);
    if (!camera) return std::nullopt;

    Render(*camera, models);
    const int side = mAll->size.x;
    // The lens size is half the width covered: a size of 10 over 1024 texels gives 20 / 1024,
    // about 0.02 units a texel. The matrix is the projector's, while the texture was drawn with
    // the camera's, so shadows line up only as far as the two agree.
    return CastShadow{.texture = mAll->texture,
                      .side = side,
                      .ceiling = camera->mShader.ceiling,
                      .viewProjection = projector.mLens.ViewProjection(projector.Object()),
                      .texelSize = 2 * projector.mLens.size / static_cast<float>(side),
                      .ignoredLayers = projector.mIgnoredLayers};
}

void ShadowPass::Render(const ShadowCamera& camera, WorldModels& models) {
    Resize(std::clamp(camera.mTarget->side, 1, gl::Integer(GL_MAX_TEXTURE_SIZE)));
    const std::array passes{CasterPass(camera, Mesh::kOpaque), CasterPass(camera, Mesh::kTranslucent)};
    SceneryState state{models.scenery.Revision(), passes[0].viewProjection, camera.mShader.ceiling};
    for (const Model* model : models.scenery.Models()) {
        // Two flags a model, opaque then translucent, so a change in which scenery casts forces a
        // redraw even at the same revision.
        for (const ModelBatch::Pass& pass : passes) state.casts.push_back(pass.shows(*model));
    }

    mProgram.Use();
    mProgram.Set("viewProjection", state.viewProjection);
    mProgram.Set("ceiling", state.ceiling);
    if (state != mSceneryState) {
        glBindFramebuffer(GL_FRAMEBUFFER, mScenery->framebuffer);
        glDisable(GL_SCISSOR_TEST);
        gl::Clear({0, 0, 0, 0}, GL_COLOR_BUFFER_BIT);
        DrawCasters(*mScenery, models.scenery, passes);
        mSceneryState = std::move(state);
        // Fresh scenery makes the whole of `mAll` out of date, not just the part where models
        // moved.
        mStale = {{}, mAll->size};
    }
    // Wipes out last frame's moving casters. It has to precede the drawing, which can raise a
    // height but never lower it.
    gl::Blit(mScenery->framebuffer, mAll->framebuffer, mStale);
    DrawCasters(*mAll, models.moving, passes);
    // Kept for the next frame's copy. The extent spans the moving models whether or not they cast,
    // so it may cover more than was drawn.
    mStale = gl::Covered(Projected(models.moving.Extent(), passes[0].viewProjection), mAll->size);
}

void ShadowPass::Resize(int side) {
    if (mAll && mAll->size.x == side) return;
    mScenery.emplace(GL_R8, IVec2(side));
    mAll.emplace(GL_R8, IVec2(side));
    // The blank state has an all-zero matrix, which no working lens gives, so the next comparison
    // fails and both new textures are filled.
    mSceneryState = {};
}

void ShadowPass::DrawCasters(const gl::Target& target, ModelBatch& batch, std::span<const ModelBatch::Pass> passes) {
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glViewport(0, 0, target.size.x, target.size.y);
    // A border stays black, since clamping stretches it over all that lies beyond.
    gl::Scissor({IVec2(3), target.size - 3});
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    // The highest caster wins in any order, without a depth buffer: 0.25 drawn over 0.5 leaves
    // 0.5. The equation is shared GL state, so it is set back to adding below, or later blending
    // would go wrong.
    glBlendEquation(GL_MAX);
    for (const ModelBatch::Pass& pass : passes) batch.Draw(pass, mStats);
    glBlendEquation(GL_FUNC_ADD);
}

}  // namespace desktop
