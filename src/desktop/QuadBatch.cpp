/*
 * Gathers textured, tinted quads and draws them in the order they came, as few runs as texture and
 * clip allow. `Begin` has to come first, since it makes the atlas and sets the frame and clip that
 * later calls use. `Add` projects a quad and `AddTexture` places one by pixels; both end in
 * `Push`. `Flush` draws what has gathered under the current texture and clip, so it has to run
 * before either changes.
 */
#include "desktop/QuadBatch.h"

#include "engine/render/Culling.h"

using namespace engine;

namespace desktop {

namespace {

// The tint is premultiplied to suit blending with GL_ONE: white at alpha 0.5 becomes 0.5 in all
// four channels. It can be flat, as the corners of a quad share one colour.
constexpr std::string_view kVertexShader = R"(
layout(location = 0) in vec4 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
out vec2 vUv;
flat out vec4 vColor;

void main() {
    gl_Position = position;
    vUv = uv;
    vColor = vec4(color.rgb * color.a, color.a);
})";

constexpr std::string_view kFragmentShader = R"(
uniform sampler2D picture;
in vec2 vUv;
flat in vec4 vColor;
out vec4 result;

void main() {
    result = texture(picture, vUv) * vColor;
})";

}  // namespace

void Frame::Bind(const gl::Area& clip) const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(origin.x, origin.y, size.x, size.y);
    gl::Scissor({origin + clip.min, origin + clip.max});
}

QuadBatch::QuadBatch(DrawStats& stats)
    : mStats(stats),
      mProgram(kVertexShader, kFragmentShader),
      mGeometry(sizeof(Vertex), {{4, GL_FLOAT, offsetof(Vertex, position)},
                                 {2, GL_FLOAT, offsetof(Vertex, uv)},
                                 {4, GL_UNSIGNED_BYTE, offsetof(Vertex, color)}}) {}

void QuadBatch::Begin(const Frame& frame) {
    if (!mAtlas || frame.size != mFrame.size) mAtlas.emplace(frame.size, [this] { Flush(); });
    mFrame = frame;
    mClip = frame.Whole();
}

void QuadBatch::Add(const Quad& quad, const Mat4& viewProjection) {
    if (quad.color.a <= 0 || mClip.Empty()) return;
    std::array<Vec4, 4> corners{};
    // Keeps the planes that every corner lies beyond: 01, 01, 11 and 01 leave 01, and the quad is
    // dropped. Corners beyond different planes leave 0, as the quad may still cross the view.
    unsigned outside = ~0u;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        corners[i] = viewProjection * Vec4(quad.corners[i], 1);
        outside &= PlanesOutside(corners[i]);
    }
    // The atlas may flush during the lookup, which is harmless only because `Push` has not yet
    // numbered its vertices.
    if (outside == 0) Push(corners, quad, mAtlas->Find(quad.picture));
}

void QuadBatch::AddTexture(const Atlas::Region& region, const gl::Area& area) {
    const Quad plain;
    std::array<Vec4, 4> corners{};
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vec2 pixel = Vec2(area.min) + plain.uv[i] * Vec2(area.Size());
        // From pixels to clip space: pixel 50 of 200 becomes -0.5.
        corners[i] = Vec4(pixel / Vec2(mFrame.size) * 2.0f - 1.0f, 0, 1);
    }
    Push(corners, plain, region);
}

void QuadBatch::Push(const std::array<Vec4, 4>& corners, const Quad& quad, const Atlas::Region& region) {
    if (region.texture != mTexture) Flush();
    mTexture = region.texture;
    const auto first = static_cast<std::uint32_t>(mVertices.size());
    const PackedColor color = Pack(quad.color);
    for (std::size_t i = 0; i < corners.size(); ++i) {
        mVertices.push_back({corners[i], region.uv.min + quad.uv[i] * region.uv.Size(), color});
    }
    // The corners have to run around the edge, as both triangles share the diagonal from first to
    // third.
    mTriangles.push_back({first, first + 1, first + 2});
    mTriangles.push_back({first, first + 2, first + 3});
}

void QuadBatch::SetClip(const gl::Area& clip) {
    if (clip != mClip) Flush();
    mClip = clip;
}

void QuadBatch::Flush() {
    if (mTriangles.empty()) return;
    mFrame.Bind(mClip);
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    mProgram.Use();
    glBindTexture(GL_TEXTURE_2D, mTexture);
    mGeometry.SetVertices(std::as_bytes(std::span(mVertices)));
    mGeometry.Draw(mTriangles, mStats);
    mVertices.clear();
    mTriangles.clear();
}

}  // namespace desktop
