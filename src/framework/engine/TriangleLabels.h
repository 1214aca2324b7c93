#pragma once

#include <map>

#include "engine/scene/Template.h"

namespace engine {
class Model;
}

namespace Veltrix {

/// While it is active, labels every model with its triangle count, and moves the labels once a second.
class TriangleLabels : public engine::Component {
public:
    static void Describe(engine::Fields<TriangleLabels>& fields);

    bool IsShowVertex() const { return mIsShowVertex; }
    /// Vertex counts in place of triangle counts.
    void SetShowVertex(bool show);

private:
    struct Tag {
        engine::Handle<engine::Model> model;
        engine::Handle<engine::SceneObject> label;
    };

    void OnEnable() override { mRoutine = StartRoutine(ShowTriangles()); }
    void OnDisable() override;

    engine::Routine ShowTriangles();
    void Refresh();
    void Place(engine::Model& model);
    engine::SceneObject& MakeLabel(const engine::Model& model);
    void Clear();

    engine::Asset<engine::Template> mTriangleLabelTxt;
    int mBaseFontSize = 30;
    engine::Color mDefaultColor;
    int mBigThan = 2000;  ///< Triangles from which a label takes `mBigThanColor`.
    engine::Color mBigThanColor{1, 0, 0};
    bool mIsShowVertex = false;

    engine::RoutineHandle mRoutine;
    std::map<const engine::Model*, Tag> mLabels;
};

}  // namespace Veltrix
