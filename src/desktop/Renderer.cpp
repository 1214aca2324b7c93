/*
 * Draws a frame of the scene: the shadow texture first, then the cameras by their order, with a
 * camera's overlays on top of its models. The model pass hands over strips, which are laid on the
 * picture as textured quads. Overlays paint through the `Painter` methods, which rely on the
 * camera and view-projection that `RenderCamera` stores before it calls `PaintOverlays`.
 */
#include "desktop/Renderer.h"

#include <algorithm>

#include "engine/core/Device.h"
#include "engine/render/Camera.h"
#include "engine/scene/Roster.h"
#include "engine/scene/SceneObject.h"

using namespace engine;

namespace desktop {

namespace {

/// Dies with the run, as do the sprites and glyphs that the atlas knows by address and number.
struct RunToken : Tracked {};

std::vector<const Overlay*> OverlaysInOrder(const Camera& camera) {
    std::vector<const Overlay*> overlays;
    for (const Overlay* overlay : Roster<Overlay>::All()) {
        if (camera.mLayers.Has(overlay->Object().Layer())) overlays.push_back(overlay);
    }
    const Vec3 forward = camera.Object().Forward();
    // Within a sort order the farthest comes first: depths 10 and 4 give keys -10 and -4. Ties
    // keep the roster's order.
    std::ranges::stable_sort(overlays, {}, [&](const Overlay* overlay) {
        return std::pair(overlay->SortOrder(), -Dot(overlay->Object().Position(), forward));
    });
    return overlays;
}

}  // namespace

Renderer::Renderer(Finish finish) : mModelPass(mStats, finish) {
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
    glReleaseShaderCompiler();  // Every program is linked by now, and its tables take megabytes.
}

DrawStats Renderer::Render(const Frame& frame) {
    // Old pictures have to go before any lookup, since a new run's sprite may lie at the address
    // of a dead one.
    if (!mRun.Alive()) mQuads.Forget();
    mRun = RunLocal<RunToken>().Life();
    // The passes and the batch count into this by reference, so it is cleared before the first of
    // them draws.
    mStats = {};
    mFrame = frame;
    mModels.Update();
    mModelPass.Resize(frame.size);
    mQuads.Begin(frame);
    const std::optional<CastShadow> shadow = mShadowPass.Draw(mModels);

    // The shadow pass leaves its own framebuffer and scissor behind. Without a scissor the clear
    // also blackens what lies around the frame.
    glBindFramebuffer(GL_FRAMEBUFFER, frame.framebuffer);
    glDisable(GL_SCISSOR_TEST);
    gl::Clear({0, 0, 0}, GL_COLOR_BUFFER_BIT);
    std::vector<Camera*> cameras = Roster<Camera>::All();
    std::ranges::stable_sort(cameras, {}, &Camera::mOrder);
    for (const Camera* camera : cameras) RenderCamera(*camera, shadow);
    return mStats;
}

void Renderer::RenderCamera(const Camera& camera, const std::optional<CastShadow>& shadow) {
    mCamera = &camera;
    mViewProjection = camera.Projection() * camera.View();
    if (camera.mClear == ClearMode::Color) {
        mFrame.Bind(mFrame.Whole());
        gl::Clear(camera.mBackground.WithAlpha(1), GL_COLOR_BUFFER_BIT);
    }
    if (mModels.AnyOn(camera.mLayers)) {
        const Vec2 scale = camera.mDynamicResolution ? Device::Current().renderScale : Vec2(1);
        // A frame of 1920x1080 at a scale of 0.7 gives 1344x756. The bounds keep at least one
        // pixel and never exceed the frame, as `DrawWorld` requires.
        const IVec2 pixels = glm::clamp(IVec2(glm::round(Vec2(mFrame.size) * scale)), IVec2(1), mFrame.size);
        mModelPass.DrawWorld(camera, mModels, shadow, pixels, Stretching(pixels));
    }
    PaintOverlays();
}

void Renderer::PaintOverlays() {
    for (const Overlay* overlay : OverlaysInOrder(*mCamera)) {
        Guarded(overlay->Class().name, [&] { overlay->Paint(*this, *mCamera); });
        // An overlay may leave its clip set, which would cut the next one.
        SetClip(std::nullopt);
    }
    // Waiting quads have to land before the next camera clears or draws its models.
    mQuads.Flush();
}

ModelPass::Show Renderer::Stretching(IVec2 pixels) {
    return [this, pixels](const gl::Area& strip, const gl::Target& drawn) {
        // Stretched, the outermost pixels would blend with what lies beside the strip.
        const Vec2 inset(pixels == mFrame.size ? 0 : 0.5f);
        // Edges are multiplied before the whole-number division: with 756 rows stretched to 1080,
        // row 256 lands on 365 for the strips on both sides of it, so no gap opens.
        const Vec2 size(drawn.size);
        mQuads.AddTexture({drawn.texture, {inset / size, (Vec2(strip.Size()) - inset) / size}},
                          {strip.min * mFrame.size / pixels, strip.max * mFrame.size / pixels});
        // The next strip may reuse this texture, and the batch would see no change to flush on.
        mQuads.Flush();
    };
}

void Renderer::Draw(const Quad& quad) {
    mQuads.Add(quad, mViewProjection);
}

void Renderer::DrawModels(const SceneObject& root) {
    mModelPass.DrawTree(*mCamera, root, mQuads.Clip(), Stretching(mFrame.size));
}

void Renderer::SetClip(std::optional<Rect> clip) {
    // A clip wholly left of the picture ends with both edges at 0, so nothing shows through it.
    const auto pixel = [&](Vec2 point) { return IVec2(glm::round(glm::clamp(point, Vec2(0), Vec2(mFrame.size)))); };
    mQuads.SetClip(clip ? gl::Area{pixel(clip->min), pixel(clip->max)} : mFrame.Whole());
}

}  // namespace desktop
