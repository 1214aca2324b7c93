#pragma once

#include <functional>
#include <span>
#include <vector>

#include "desktop/Gl.h"
#include "engine/render/Model.h"

namespace desktop {

/// The height below which a face counts as floor.
inline constexpr float kFloorTop = 0.03f;

/// Geometry for the vertices of a `Mesh`: position, normal and colour.
gl::Geometry MeshGeometry();

/// Many models merged into one mesh in world space, of which any choice draws in one call.
class ModelBatch {
public:
    using Filter = std::function<bool(const engine::Model&)>;

    struct Pass {
        engine::Mat4 viewProjection;
        Filter shows;
        engine::Mesh::Submesh submesh = engine::Mesh::kOpaque;
        bool withFloors = true;
    };

    /// The models must live until the next call, or at least as long as the batch is used.
    void Merge(std::span<const engine::Model* const> models);
    /// Counts the calls of `Merge`.
    int Revision() const { return mRevision; }
    std::span<const engine::Model* const> Models() const { return mModels; }
    const engine::Bounds& Extent() const { return mMesh.bounds; }

    /// Draws, with the program in use, the triangles that lie in view and face the eye.
    void Draw(const Pass& pass, DrawStats& stats);
    /// Visits the box of each primitive of the models in view.
    void ForEachShape(const Pass& pass, const std::function<void(const engine::Bounds&)>& visit) const;

private:
    /// Where a model's share of the merged mesh starts; the next one's start is its end.
    struct Offsets {
        std::size_t vertex = 0;
        std::size_t shape = 0;
        std::array<std::size_t, engine::Mesh::kSubmeshCount> triangle{};
    };

    bool Shows(const Pass& pass, std::size_t model) const;
    void Collect(const Pass& pass, const Offsets& from, const Offsets& to);

    std::vector<const engine::Model*> mModels;
    std::vector<engine::Bounds> mBounds;
    std::vector<Offsets> mOffsets;
    engine::Mesh mMesh;
    gl::Geometry mGeometry = MeshGeometry();
    int mRevision = 0;

    // Scratch space of `Draw`.
    std::vector<engine::Vec4> mProjected;
    std::vector<unsigned> mOutside;
    std::vector<engine::Mesh::Triangle> mVisible, mFloors;
};

}  // namespace desktop
