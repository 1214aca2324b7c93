/*
 * Borrows a model from the pool for one slot, puts it on the layer for display and gives it back
 * with its layer and scale restored. The two marks switch their effects on and off, and the final
 * one also turns the container that holds the model. SetData begins with ClearData, so a slot
 * never holds two models.
 */
#include "world/leftovers/ModelShowView.h"

#include <bit>

#include "framework/ObjectPool.h"
#include "framework/util/Objects.h"

using namespace engine;

namespace {

constexpr int kShownLayer = 5;

int FirstLayerOf(LayerMask mask) {
    // A mask of 8 gives layer 3. An empty mask has no lowest bit, and counting its zeros would
    // give the full bit width, so it maps to layer 0.
    return mask.bits == 0 ? 0 : std::countr_zero(mask.bits);
}

}  // namespace

ModelShowView::ModelShowView(MVArt::ModelShowArtView& art) : mModelShowArtView(&art) {
    // The index is read at the tap, so it is the one that the latest SetData gave.
    art.mMainBtn->OnClick.Add(this, [this] { mOnSelected.Invoke(mIndex); });
}

void ModelShowView::SetData(std::string_view templatePath, int index) {
    ClearData();
    mIndex = index;
    mModel = ObjectPool::Instance().Get(templatePath, &*mModelShowArtView->mModelRotateContainer, true);
    if (mModel) {
        mModel->SetLocalScale(Vec3(1));
        Util::SetLayerRecursively(*mModel, kShownLayer);
    }
    SetIsSelected(false);
    // This also turns the container back to its start angle, which ClearData leaves as it was.
    SetIsFinalSelected(false);
}

void ModelShowView::ClearData() {
    mTurn.Kill();
    if (!mModel) return;
    Util::SetLayerRecursively(*mModel, FirstLayerOf(mModelShowArtView->mModelLayer));
    ObjectPool::Instance().Recycle(*mModel).SetLocalScale(Vec3(1));
    mModel = nullptr;
}

void ModelShowView::SetIsSelected(bool selected) {
    mSelected = selected;
    if (const auto& effect = mModelShowArtView->mSelectedEffect) effect->SetActive(selected);
}

void ModelShowView::SetIsFinalSelected(bool selected) {
    mFinalSelected = selected;
    if (const auto& effect = mModelShowArtView->mFinalSelectEffect) effect->SetActive(selected);
    if (mModelShowArtView->mIsRotate) selected ? StartTurning() : Rewind();
}

void ModelShowView::StartTurning() {
    // Marking a slot that already turns must not start a second tween on the same container.
    if (!mModel || mTurn.Running()) return;
    const MVArt::ModelShowArtView& art = *mModelShowArtView;
    // The default angles and time give 72 degrees per second; each loop adds to the last one, so
    // the turning goes on without a jump.
    mTurn = Tween::RotateBy(*art.mModelRotateContainer, {0, art.mEndAngleY - art.mStartAngleY, 0}, art.mRotateTime)
                .SetEase(Ease::Linear)
                .SetLoops(Tween::kForever, LoopMode::Incremental);
}

void ModelShowView::Rewind() {
    // The tween has to stop first, or it would go on changing the angle set below.
    mTurn.Kill();
    mModelShowArtView->mModelRotateContainer->SetLocalEuler({0, mModelShowArtView->mStartAngleY, 0});
}
