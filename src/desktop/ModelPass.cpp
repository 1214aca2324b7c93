/*
 * Draws models, lit per vertex, into an offscreen target and hands each finished piece to a `show`
 * callback. `DrawWorld` draws the merged batches of the scene, with a cast shadow or contact
 * blobs, while `DrawTree` merges one object's models and lights them with a lamp that turns with
 * the camera. Both go through `InStrips`, which clears the target, narrows the projection to a
 * strip, draws and resolves. `Use` must come before a batch draws, since a batch draws with the
 * program in use. `Resize` must come before any drawing, as it makes the targets.
 */
#include "desktop/ModelPass.h"

#include "desktop/ContactBlobs.h"
#include "engine/render/Camera.h"
#include "engine/render/Culling.h"
#include "engine/scene/Roster.h"
#include "engine/scene/SceneObject.h"

using namespace engine;

namespace desktop {

namespace {

constexpr int kStrips = 5;
constexpr Vec3 kDefaultSunAngles{54, -62, 0};
constexpr Vec3 kShoulderLightAngles{35, -25, 0};

// Light is worked out for each vertex, which leaves little for a software rasteriser to do in each pixel.
// TAPS is the width, in texels, of the filter that reads the shadow texture; without it there are no shadows.
constexpr std::string_view kVertexShader = R"(
uniform mat4 viewProjection;
uniform vec3 toSun, direct, sky, ground;
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 color;
out vec4 vLit;
#ifdef TAPS
uniform mat4 projector;
uniform float ceiling, side, texelSize;
out vec3 vSunlight;
out vec3 vShadow;
#endif

void main() {
    gl_Position = viewProjection * vec4(position, 1.0);
    bool glows = normal == vec3(0.0);
    vec3 ambient = glows ? vec3(1.0) : mix(ground, sky, normal.y * 0.5 + 0.5);
    vec3 sunlight = color.rgb * color.a * direct * max(dot(normal, toSun), 0.0);
    vLit = vec4(color.rgb * color.a * ambient + sunlight, color.a);
#ifdef TAPS
    // Looking up the shadow a little off the surface keeps a face from shading itself.
    vec3 lifted = position + normal * texelSize * mix(float(TAPS), 1.0, abs(normal.y));
    vSunlight = sunlight;
    vShadow.xy = ((projector * vec4(lifted, 1.0)).xy * 0.5 + 0.5) * side;
    vShadow.z = max(lifted.y, 0.0) / ceiling + 1.0 / 255.0;
#endif
})";

// `vLit` already holds the full sunlight, and the shaded share of it, from 0 to 1, is taken off
// again. The weights in each direction add up to one: with three taps and a fraction of 0.5 they
// are 0.125, 0.75 and 0.125. Clamping the corner to `side - TAPS` keeps the last texel read at
// `side - 1`, inside the texture.
constexpr std::string_view kFragmentShader = R"(
in vec4 vLit;
out vec4 result;
#ifdef TAPS
uniform highp sampler2D casterHeights;
uniform float side;
in vec3 vSunlight;
in vec3 vShadow;

// Filtering the answers, and not the heights, is what softens the edge.
float Shade() {
    vec2 corner = clamp(vShadow.xy - float(TAPS - 1) / 2.0, 0.0, side - float(TAPS));
    vec2 f = fract(corner);
#if TAPS == 2
    vec2 weights[2] = vec2[](1.0 - f, f);
#else
    vec2 weights[3] = vec2[](0.5 * (1.0 - f) * (1.0 - f), 0.5 + f * (1.0 - f), 0.5 * f * f);
#endif
    float shade = 0.0;
    for (int y = 0; y < TAPS; ++y) {
        for (int x = 0; x < TAPS; ++x) {
            float height = texelFetch(casterHeights, ivec2(corner) + ivec2(x, y), 0).r;
            shade += weights[x].x * weights[y].y * clamp((height - vShadow.z) * 120.0, 0.0, 1.0);
        }
    }
    return shade;
}
#endif

void main() {
    result = vLit;
#ifdef TAPS
    result.rgb -= vSunlight * Shade();
#endif
})";

ModelBatch::Filter OnLayers(LayerMask layers) {
    return [layers](const Model& model) { return layers.Has(model.Object().Layer()); };
}

/// Maps the clip space of a viewport to that of an area in it.
Mat4 Cropping(IVec2 viewport, const gl::Area& area) {
    // In a viewport of 100 by 100, an area from (0, 20) to (100, 40) gives a scale of 1 and 5 and
    // a shift of 0 and 2, so row 20, at -0.6, lands on -1 and row 40, at -0.2, on 1. The size
    // divides, so the area must not be empty.
    const Vec2 size(area.Size());
    return Compose(Vec3(Vec2(viewport - area.min - area.max) / size, 0), kNoRotation, Vec3(Vec2(viewport) / size, 1));
}

// Translucent faces are still tested against depth but do not write it, so opaque things hide them
// while they do not hide one another.
void SetBlending(Mesh::Submesh submesh) {
    const bool opaque = submesh == Mesh::kOpaque;
    opaque ? glDisable(GL_BLEND) : glEnable(GL_BLEND);
    glDepthMask(opaque);
}

}  // namespace

// Both programs come from the same sources. Without `TAPS` the shadow code drops out of `mPlain`;
// in `mShadowed` it sets the width of the filter, three texels for the fine finish and two for the
// quick.
ModelPass::ModelPass(DrawStats& stats, Finish finish)
    : mStats(stats),
      mFinish(finish),
      mPlain(kVertexShader, kFragmentShader),
      mShadowed(kVertexShader, kFragmentShader, finish == Finish::Fine ? "#define TAPS 3" : "#define TAPS 2") {}

void ModelPass::Resize(IVec2 screen) {
    // Stores the new size and compares the old one, so the targets are made again only on a
    // change.
    if (std::exchange(mScreen, screen) == screen) return;
    // The quick finish has no multisampling: one target of the whole screen carries its own depth,
    // and `InStrips` draws straight into it.
    if (mFinish == Finish::Quick) {
        mSamples.reset();
        mResolved.emplace(GL_RGBA8, screen, gl::Target::kWithDepth);
        return;
    }
    // Rounded up so that five strips always cover the screen: 1081 rows give strips of 217, where
    // 216 would leave one row for a sixth. Both targets then need only about a fifth of the
    // screen's memory.
    const IVec2 strip(screen.x, (screen.y + kStrips - 1) / kStrips);
    mSamples.emplace(strip);
    mResolved.emplace(GL_RGBA8, strip);
}

ModelPass::Sun ModelPass::SceneSun() {
    if (Roster<Light>::All().empty()) return {{}, FromEuler(kDefaultSunAngles) * kForward};
    // Only the first light of the roster counts.
    const Light& light = *Roster<Light>::All().front();
    return {light, light.Object().Forward()};
}

void ModelPass::DrawWorld(const Camera& camera, WorldModels& models, const std::optional<CastShadow>& shadow,
                          IVec2 pixels, const Show& show) {
    const Sun sun = SceneSun();
    // Splits the camera's layers in two groups. With camera bits 0111 and ignored bits 0100, layer
    // bits 0100 are drawn plain and 0011 receive the shadow. With no shadow, everything is plain.
    const std::uint32_t unshadowed = shadow ? shadow->ignoredLayers.bits : LayerMask::All().bits;
    InStrips(camera.Projection() * camera.View(), pixels, {{}, pixels}, show, [&](const Mat4& viewProjection) {
        const auto draw = [&](LayerMask layers, Mesh::Submesh submesh, const CastShadow* received) {
            if (!models.AnyOn(layers)) return;
            Use(viewProjection, sun, received);
            const ModelBatch::Pass pass{viewProjection, OnLayers(layers), submesh};
            models.moving.Draw(pass, mStats);
            models.scenery.Draw(pass, mStats);
        };
        // Both groups draw their opaque faces before either draws a translucent one, since
        // blending needs what lies behind to be there already.
        for (const Mesh::Submesh submesh : {Mesh::kOpaque, Mesh::kTranslucent}) {
            SetBlending(submesh);
            // Blobs stand in for a missing cast shadow. They go over the opaque faces and under
            // the translucent models, and need the blending set just above.
            if (submesh == Mesh::kTranslucent && !shadow)
                DrawContactBlobs(models, {viewProjection, OnLayers(camera.mLayers)}, sun);
            draw({camera.mLayers.bits & unshadowed}, submesh, nullptr);
            if (shadow) draw({camera.mLayers.bits & ~unshadowed}, submesh, &*shadow);
        }
    });
}

void ModelPass::DrawTree(const Camera& camera, const SceneObject& root, const gl::Area& clip, const Show& show) {
    std::vector<Model*> models = root.GetAllInChildren<Model>();
    std::erase_if(models, [](const Model* model) { return !model->IsActive(); });
    // Merged anew on each call, so the tree is drawn as it stands now and the batch's pointers are
    // not used after the call.
    mTree.Merge(std::vector<const Model*>(models.begin(), models.end()));

    const Mat4 whole = camera.Projection() * camera.View();
    // Only the part of the screen that the tree covers is drawn. When it lies wholly outside
    // `clip`, the area is empty and `show` is not called.
    const gl::Area area = gl::Covered(Projected(mTree.Extent(), whole), mScreen).Within(clip);
    // Turning the lamp with the camera lights the tree from the same side whatever way the camera
    // looks; the colours are still those of the scene's sun.
    const Sun lamp{SceneSun().lighting, camera.Object().Rotation() * FromEuler(kShoulderLightAngles) * kForward};
    InStrips(whole, mScreen, area, show, [&](const Mat4& viewProjection) {
        Use(viewProjection, lamp, nullptr);
        for (const Mesh::Submesh submesh : {Mesh::kOpaque, Mesh::kTranslucent}) {
            SetBlending(submesh);
            mTree.Draw({viewProjection, OnLayers(LayerMask::All()), submesh}, mStats);
        }
    });
}

void ModelPass::InStrips(const Mat4& viewProjection, IVec2 viewport, const gl::Area& area, const Show& show,
                         const std::function<void(const Mat4&)>& draw) {
    // With strips of 216 rows, an area from row 100 to row 600 is drawn as 216, 216 and 68 rows.
    // Only the rows advance, so the area must be no wider than the target.
    for (gl::Area rest = area; !rest.Empty(); rest.min.y += mResolved->size.y) {
        const gl::Area strip = rest.Within({rest.min, rest.min + mResolved->size});
        const gl::Area used{{}, strip.Size()};
        glBindFramebuffer(GL_FRAMEBUFFER, mSamples ? mSamples->framebuffer : mResolved->framebuffer);
        glViewport(0, 0, used.max.x, used.max.y);
        glDisable(GL_SCISSOR_TEST);
        glEnable(GL_DEPTH_TEST);
        // Clearing obeys the depth mask, and the translucent pass of the strip before has left it
        // off; without this the old depths would stay.
        glDepthMask(GL_TRUE);
        gl::Clear({0, 0, 0, 0}, GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        // The narrowed matrix also serves for culling, so each strip draws only the triangles that
        // may touch it.
        draw(Cropping(viewport, strip) * viewProjection);
        if (mSamples) gl::Blit(mSamples->framebuffer, mResolved->framebuffer, used);
        // The next strip overwrites the target, so `show` must use the picture before it returns.
        show(strip, *mResolved);
    }
}

void ModelPass::Use(const Mat4& viewProjection, const Sun& sun, const CastShadow* shadow) {
    const gl::Program& program = shadow ? mShadowed : mPlain;
    program.Use();
    program.Set("viewProjection", viewProjection);
    // The light's direction is the way it travels, while the shader wants the way back to the sun.
    program.Set("toSun", -sun.direction);
    program.Set("direct", sun.lighting.direct);
    program.Set("sky", sun.lighting.sky);
    program.Set("ground", sun.lighting.ground);
    // The rest belongs to the shadow code, which the plain program is built without.
    if (!shadow) return;
    program.Set("projector", shadow->viewProjection);
    program.Set("ceiling", shadow->ceiling);
    program.Set("texelSize", shadow->texelSize);
    program.Set("side", static_cast<float>(shadow->side));
    glBindTexture(GL_TEXTURE_2D, shadow->texture);
}

void ModelPass::DrawContactBlobs(const WorldModels& models, const ModelBatch::Pass& pass, const Sun& sun) {
    mBlobs.Clear();
    for (const ModelBatch* batch : {&models.scenery, &models.moving}) {
        batch->ForEachShape(pass, [&](const Bounds& shape) {
            // `ForEachShape` tests whole models only, so each box is tested here against the strip
            // before it gets a blob.
            if (IsInView(shape, pass.viewProjection)) AddContactBlob(mBlobs, shape, sun.direction);
        });
    }
    Use(pass.viewProjection, sun, nullptr);
    // Uploaded again for each strip, since the blobs were chosen for that strip's view.
    mBlobGeometry.SetVertices(std::as_bytes(std::span(mBlobs.vertices)));
    mBlobGeometry.Draw(mBlobs.submeshes[Mesh::kTranslucent], mStats);
}

}  // namespace desktop
