/*
 * Merges models into one world-space mesh, uploads its vertices once, and for each pass picks the
 * triangles worth drawing on the CPU. `Merge` notes where each model's vertices, shapes and
 * triangles start, and `Draw` and `ForEachShape` walk those offsets, passing over the models that
 * `Shows` rejects. Positions, tints and bounds are fixed at the merge, so a model that moves or
 * changes colour needs another one.
 */
#include "desktop/ModelBatch.h"

#include <algorithm>

#include "engine/render/Culling.h"
#include "engine/scene/SceneObject.h"

using namespace engine;

namespace desktop {

// The order of the attributes must match locations 0, 1 and 2 in the vertex shader of the program
// in use.
gl::Geometry MeshGeometry() {
    using Vertex = Mesh::Vertex;
    return {sizeof(Vertex),
            {{3, GL_FLOAT, offsetof(Vertex, position)},
             {3, GL_FLOAT, offsetof(Vertex, normal)},
             {4, GL_UNSIGNED_BYTE, offsetof(Vertex, color)}}};
}

void ModelBatch::Merge(std::span<const Model* const> models) {
    ++mRevision;
    mModels.assign(models.begin(), models.end());
    mMesh.Clear();
    std::size_t vertices = 0;
    for (const Model* model : models) vertices += model->LocalMesh().vertices.size();
    mMesh.vertices.reserve(vertices);
    mBounds.clear();
    // One entry more than there are models, so that each has an end: models of 8 and 24 vertices
    // give starts of 0, 8 and 32.
    mOffsets.assign(1, {});
    for (const Model* model : models) {
        mMesh.Append(model->LocalMesh(), model->Object().LocalToWorld(), model->mTint);
        mBounds.push_back(model->WorldBounds());
        const auto& [opaque, translucent] = mMesh.submeshes;
        mOffsets.push_back({mMesh.vertices.size(), mMesh.shapes.size(), {opaque.size(), translucent.size()}});
    }
    mGeometry.SetVertices(std::as_bytes(std::span(mMesh.vertices)));
}

bool ModelBatch::Shows(const Pass& pass, std::size_t model) const {
    // Equal starts mean that the model has no triangle in this submesh; that cheap test comes
    // before the filter and the view test.
    return mOffsets[model].triangle[pass.submesh] < mOffsets[model + 1].triangle[pass.submesh] &&
           pass.shows(*mModels[model]) && IsInView(mBounds[model], pass.viewProjection);
}

void ModelBatch::Draw(const Pass& pass, DrawStats& stats) {
    mVisible.clear();
    mFloors.clear();
    for (std::size_t model = 0; model < mModels.size(); ++model) {
        if (Shows(pass, model)) Collect(pass, mOffsets[model], mOffsets[model + 1]);
    }
    if (pass.withFloors) {
        // Floors cover the screen several times over. From the top down, the depth test spares shading what is hidden.
        const auto height = [&](const Mesh::Triangle& triangle) { return mMesh.vertices[triangle[0]].position.y; };
        const bool blended = pass.submesh == Mesh::kTranslucent;
        // Opaque floors go from the top down, blended ones from the bottom up, so that upper ones
        // blend over lower. A face's first corner stands for its height, and equal heights keep
        // their merged order.
        std::ranges::stable_sort(mFloors, {},
                                 [&](const auto& floor) { return blended ? height(floor) : -height(floor); });
        // Opaque floors come last, behind what already covers them; blended ones come first, so
        // that the rest blends over them.
        mVisible.insert(blended ? mVisible.begin() : mVisible.end(), mFloors.begin(), mFloors.end());
    }
    mGeometry.Draw(mVisible, stats);
}

void ModelBatch::Collect(const Pass& pass, const Offsets& from, const Offsets& to) {
    mProjected.clear();
    mOutside.clear();
    for (std::size_t i = from.vertex; i < to.vertex; ++i) {
        mProjected.push_back(pass.viewProjection * Vec4(mMesh.vertices[i].position, 1));
        mOutside.push_back(PlanesOutside(mProjected.back()));
    }
    const auto isLow = [&](std::uint32_t vertex) { return mMesh.vertices[vertex].position.y <= kFloorTop; };
    for (std::size_t i = from.triangle[pass.submesh]; i < to.triangle[pass.submesh]; ++i) {
        const Mesh::Triangle& triangle = mMesh.submeshes[pass.submesh][i];
        // Triangles index the whole merged mesh but the scratch lists hold this model alone: with
        // a first vertex of 8, index 10 reads entry 2.
        const std::size_t a = triangle[0] - from.vertex, b = triangle[1] - from.vertex, c = triangle[2] - from.vertex;
        // Dropped only when one plane has all three corners outside it. Corners outside different
        // planes may still span the view.
        if ((mOutside[a] & mOutside[b] & mOutside[c]) != 0) continue;
        if (!FacesEye(mProjected[a], mProjected[b], mProjected[c])) continue;
        (std::ranges::all_of(triangle, isLow) ? mFloors : mVisible).push_back(triangle);
    }
}

void ModelBatch::ForEachShape(const Pass& pass, const std::function<void(const Bounds&)>& visit) const {
    for (std::size_t model = 0; model < mModels.size(); ++model) {
        if (!Shows(pass, model)) continue;
        // Only the model as a whole has been tested against the view, so a visited box may itself
        // lie outside.
        for (std::size_t i = mOffsets[model].shape; i < mOffsets[model + 1].shape; ++i) visit(mMesh.shapes[i]);
    }
}

}  // namespace desktop
