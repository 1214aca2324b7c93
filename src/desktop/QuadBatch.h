#pragma once

#include <vector>

#include "desktop/Atlas.h"

namespace desktop {

/// Where the game's picture goes: a part of a framebuffer.
struct Frame {
    GLuint framebuffer = 0;
    engine::IVec2 origin{};
    engine::IVec2 size{};

    /// Directs drawing here, within an area of the picture.
    void Bind(const gl::Area& clip) const;
    gl::Area Whole() const { return {{}, size}; }
};

/// Collects flat quads, and draws each run that shares a texture and a clip in one call.
class QuadBatch {
public:
    explicit QuadBatch(DrawStats& stats);

    /// Drops all rasterised pictures.
    void Forget() { mAtlas.reset(); }
    void Begin(const Frame& frame);
    void Add(const engine::Quad& quad, const engine::Mat4& viewProjection);
    /// Lays a part of a premultiplied texture over an area of the picture.
    void AddTexture(const Atlas::Region& region, const gl::Area& area);
    const gl::Area& Clip() const { return mClip; }
    void SetClip(const gl::Area& clip);
    void Flush();

private:
    struct Vertex {
        engine::Vec4 position;  ///< Clip space.
        engine::Vec2 uv;
        engine::PackedColor color;
    };

    void Push(const std::array<engine::Vec4, 4>& corners, const engine::Quad& quad, const Atlas::Region& region);

    DrawStats& mStats;
    gl::Program mProgram;
    gl::Geometry mGeometry;
    std::optional<Atlas> mAtlas;
    Frame mFrame;
    gl::Area mClip;
    GLuint mTexture = 0;
    std::vector<Vertex> mVertices;
    std::vector<gl::Geometry::Triangle> mTriangles;
};

}  // namespace desktop
