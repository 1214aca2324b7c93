/*
 * Keeps one label for each model it finds and refreshes them from a routine that runs between
 * enabling and disabling. A label's text, size and colour are set when it is made; later refreshes
 * only move it and turn it by way of `CameraMgr`. Whatever changes the text must therefore empty
 * `mLabels` first, so that the labels are made anew.
 */
#include "framework/engine/TriangleLabels.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/render/Model.h"
#include "engine/scene/Roster.h"
#include "engine/ui/Label.h"
#include "framework/engine/CameraMgr.h"
#include "framework/util/Numbers.h"

using namespace engine;

namespace Veltrix {

namespace {

constexpr int kTrianglesPerFontUnit = 1000;

/// The nearest thing to a skinned mesh here: a part of a figure that an animator poses.
bool IsSkinned(const Model* model) {
    return model->Object().GetInParents<Animator>() != nullptr;
}

}  // namespace

void TriangleLabels::Describe(Fields<TriangleLabels>& fields) {
    fields.Required("mTriangleLabelTxt", &TriangleLabels::mTriangleLabelTxt);
    fields.Optional("mBaseFontSize", &TriangleLabels::mBaseFontSize, Between(0, 1000));
    fields.Optional("mDefaultColor", &TriangleLabels::mDefaultColor);
    fields.Optional("mBigThan", &TriangleLabels::mBigThan, AtLeast(0));
    fields.Optional("mBigThanColor", &TriangleLabels::mBigThanColor);
}

void TriangleLabels::SetShowVertex(bool show) {
    mIsShowVertex = show;
    Clear();
    // An inactive component makes no labels now; the routine started by the next enabling does it.
    if (IsActive()) Refresh();
}

void TriangleLabels::OnDisable() {
    // Stopped before clearing, so that no later refresh brings labels back.
    mRoutine.Stop();
    Clear();
}

Routine TriangleLabels::ShowTriangles() {
    while (true) {
        Refresh();
        co_await Seconds(1);
    }
}

void TriangleLabels::Refresh() {
    std::erase_if(mLabels, [](const auto& entry) {
        const Tag& tag = entry.second;
        // The map's key is a bare pointer that may outlive its model, so it is only compared. The
        // handle in the tag tells whether the model still exists. A model that is switched off
        // loses its label and gets a new one once it is placed again.
        const bool gone = !tag.model || !tag.model->IsActive();
        if (gone) tag.label->Destroy();
        return gone;
    });

    const std::vector<Model*> models = Roster<Model>::All();
    const auto skinned = std::ranges::count_if(models, IsSkinned);
    Log::Info("ShowTriangles meshFilters:{}", std::ssize(models) - skinned);
    Log::Info("ShowTriangles skinnedMeshRenderers:{}", skinned);
    for (Model* model : models) Place(*model);
}

void TriangleLabels::Place(Model& model) {
    // A model without triangles gets no label. The warning ends in a space when the model is not
    // skinned, which tells the two kinds apart in the log.
    if (model.LocalMesh().TriangleCount() == 0) {
        return Log::Warning("ShowTriangles no mesh:{}{}", model.Object().Name(), IsSkinned(&model) ? "" : " ");
    }
    if (!mLabels.contains(&model)) mLabels[&model] = {&model, &MakeLabel(model)};
    SceneObject& label = *mLabels[&model].label;
    label.SetPosition(model.Object().Position());
    CameraMgr::Instance().LookCamera(label);
}

SceneObject& TriangleLabels::MakeLabel(const Model& model) {
    const int triangles = model.LocalMesh().TriangleCount();
    // Whole thousands only: with a base of 30, a model of 4500 triangles gets size 34.
    const int fontSize = mBaseFontSize + triangles / kTrianglesPerFontUnit;
    auto& label = mTriangleLabelTxt->Instantiate(&Object()).Require<Label>();
    label.SetText(Util::ShortStr(mIsShowVertex ? model.LocalMesh().VertexCount() : triangles, false, false));
    label.SetFontSize(static_cast<float>(fontSize));
    // Size and colour go by triangles even while the text shows vertices.
    label.SetColor(triangles >= mBigThan ? mBigThanColor : mDefaultColor);
    return label.Object();
}

void TriangleLabels::Clear() {
    for (const auto& [model, tag] : mLabels) {
        // A label may already be gone, so its handle is tested first.
        if (tag.label) tag.label->Destroy();
    }
    mLabels.clear();
}

}  // namespace Veltrix
