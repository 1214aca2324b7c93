/*
 * Splits a slot into ModelShowArtView, which holds the scene references and settings, and
 * ModelShowView, which holds the borrowed model and its state. A window makes one view for each
 * art component, fills it with SetData, marks it, and calls ClearData to give the model back.
 */
#pragma once

#include <string_view>

#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"

namespace MVArt {

struct ModelShowArtView : engine::Component {
    engine::Handle<engine::Button> mMainBtn;
    // The model's parent while it is shown. The turning is applied here, not to the model.
    engine::Handle<engine::SceneObject> mModelRotateContainer;
    // Both effects may be left unset; the view then only records the mark.
    engine::Handle<engine::SceneObject> mSelectedEffect;
    engine::Handle<engine::SceneObject> mFinalSelectEffect;
    bool mIsRotate = true;
    float mStartAngleY = 0;
    // Only the difference from mStartAngleY counts, as the degrees turned in one mRotateTime.
    float mEndAngleY = 360;
    float mRotateTime = 5;                                     ///< Seconds.
    // If several layers are set, the lowest one is used.
    engine::LayerMask mModelLayer = engine::LayerMask::Of(0);  ///< The layer on which a model goes back to the pool.

    static void Describe(engine::Fields<ModelShowArtView>& fields) {
        fields.Required("mMainBtn", &ModelShowArtView::mMainBtn);
        fields.Required("mModelRotateContainer", &ModelShowArtView::mModelRotateContainer);
        fields.Optional("mSelectedEffect", &ModelShowArtView::mSelectedEffect);
        fields.Optional("mFinalSelectEffect", &ModelShowArtView::mFinalSelectEffect);
        fields.Optional("mIsRotate", &ModelShowArtView::mIsRotate);
        fields.Optional("mStartAngleY", &ModelShowArtView::mStartAngleY);
        fields.Optional("mEndAngleY", &ModelShowArtView::mEndAngleY);
        fields.Optional("mRotateTime", &ModelShowArtView::mRotateTime, engine::AtLeast(0));
        fields.Optional("mModelLayer", &ModelShowArtView::mModelLayer);
    }
};

}  // namespace MVArt

/// A slot of a window that shows a pooled model, which turns while it is the final choice.
class ModelShowView : public engine::Tracked {
public:
    // Adds a click handler to the art's button, so mMainBtn must be set by then.
    explicit ModelShowView(MVArt::ModelShowArtView& art);

    // Replaces the slot's model and clears both marks, so a caller sets its marks afterwards.
    void SetData(std::string_view templatePath, int index);
    // May be called on an empty slot. It leaves the marks as they are.
    void ClearData();

    bool mIsSelected() const { return mSelected; }
    void SetIsSelected(bool selected);
    bool mIsFinalSelected() const { return mFinalSelected; }
    void SetIsFinalSelected(bool selected);

    /// The slot with this index was tapped.
    engine::Signal<int> mOnSelected;

private:
    void StartTurning();
    void Rewind();

    engine::Handle<MVArt::ModelShowArtView> mModelShowArtView;
    // Null while the slot is empty or when the pool gave no model; the slot then does not turn.
    engine::Handle<engine::SceneObject> mModel;
    engine::Tween mTurn;
    bool mSelected = false;
    bool mFinalSelected = false;
    int mIndex = 0;
};
