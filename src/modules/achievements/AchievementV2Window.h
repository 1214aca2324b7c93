/*
 * Declares the achievement list from its art bindings up to the window. The art structs only hold
 * handles that Describe binds by name, while the row class does the painting and the claiming. The
 * window builds one item per goal, and the adapter pairs those items with rows. Item and row both
 * refer to the same AchievementData, so no figures are copied that could go stale.
 */
#pragma once

#include "modules/ListWindow.h"
#include "modules/achievements/AchievementMgr.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

struct LGAchievementCompleted;

namespace MVArt {

struct AchievementArtWin : engine::Component {
    engine::Handle<engine::Button> btnClose;
    engine::Handle<RecycleListArtView> mRecycleListArtView;

    static void Describe(engine::Fields<AchievementArtWin>& fields);
};

struct AchievementItemArtView : engine::Component {
    engine::Handle<engine::Label> txtReward;
    engine::Handle<engine::Label> txtDesc;
    engine::Handle<engine::Label> txtFill;
    engine::Handle<engine::Image> imgFill;
    engine::Handle<engine::Image> imgComplete;
    // Active only in the Doing state; imgComplete takes over once the goal is Complete.
    engine::Handle<engine::Button> btnComplete;
    engine::Handle<engine::Image> unActive;  ///< Covers the button whenever the goal cannot be completed.

    static void Describe(engine::Fields<AchievementItemArtView>& fields);
};

}  // namespace MVArt

// Carries a reference to the goal rather than its texts, which the row formats itself.
struct AchievementListItemVM {
    engine::Handle<AchievementData> mAchievementData;
};

/// The row of one goal.
class AchievementListItemVH : public engine::ItemView {
public:
    explicit AchievementListItemVH(engine::SceneObject& root);

    void SetData(const AchievementListItemVM& item);
    // Repaints from the goal bound by the last SetData, and needs one to be bound.
    void Refresh();
    int AchievementID() const { return mData->mAchievementID(); }

private:
    void OnCompleteClick();

    engine::Handle<MVArt::AchievementItemArtView> mItemView;
    engine::Handle<AchievementData> mData;
};

class AchievementListAdapter : public engine::ListAdapter<AchievementListItemVM, AchievementListItemVH> {};

/// Lists the current world's goals.
class AchievementV2Window : public ListWindow<AchievementV2Window, AchievementMgr, AchievementListAdapter> {
public:
    static void Describe(engine::Fields<AchievementV2Window>& fields) {
        fields.Own("mAchievementArtWin", &AchievementV2Window::mAchievementArtWin);
    }

private:
    void InitCtrl() override;
    void InitMsg() override;
    void ShowItems() override;

    void OnCompleted(const LGAchievementCompleted& event);

    engine::Handle<MVArt::AchievementArtWin> mAchievementArtWin;
};
