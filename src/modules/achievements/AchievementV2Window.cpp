/*
 * Shows one row for each goal of the current factory and lets the player claim the ones that are
 * met. ShowItems gives the list the manager's own records, so a row reads live values at each
 * refresh. A tap goes from the row to the goal's Complete, then to the completion window if there
 * is one. The window repaints its rows when a goal becomes completable, and just the matching row
 * when a goal is completed.
 */
#include "modules/achievements/AchievementV2Window.h"

#include "engine/locale/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/util/Format.h"
#include "framework/util/Numbers.h"
#include "modules/achievements/AchievementCompleteWindow.h"
#include "shell/events/ModuleEvents.h"
#include "world/model/FactoryMgr.h"

using namespace engine;
using namespace MVArt;

void AchievementArtWin::Describe(Fields<AchievementArtWin>& fields) {
    fields.Required("btnClose", &AchievementArtWin::btnClose);
    fields.Required("mRecycleListArtView", &AchievementArtWin::mRecycleListArtView);
}

void AchievementItemArtView::Describe(Fields<AchievementItemArtView>& fields) {
    fields.Required("txtReward", &AchievementItemArtView::txtReward);
    fields.Required("txtDesc", &AchievementItemArtView::txtDesc);
    fields.Required("txtFill", &AchievementItemArtView::txtFill);
    fields.Required("imgFill", &AchievementItemArtView::imgFill);
    fields.Required("imgComplete", &AchievementItemArtView::imgComplete);
    fields.Required("btnComplete", &AchievementItemArtView::btnComplete);
    fields.Required("unActive", &AchievementItemArtView::unActive);
}

AchievementListItemVH::AchievementListItemVH(SceneObject& root)
    : ItemView(root), mItemView(&root.Require<AchievementItemArtView>()) {
    mItemView->btnComplete->OnClick.Add(this, &AchievementListItemVH::OnCompleteClick);
}

// Binds the row to another goal; Refresh and the click handler both dereference mData, so this has
// to run before either.
void AchievementListItemVH::SetData(const AchievementListItemVM& item) {
    mData = item.mAchievementData;
    Refresh();
}

void AchievementListItemVH::Refresh() {
    const AchievementItemArtView& art = *mItemView;
    const AchievementData& goal = *mData;
    const RefAchievement& row = goal.mRefAchievement;
    art.txtReward->SetText(Util::Format(Translate("Reward: profit +{0}"), Util::PercentStr(row.Profit)));
    art.txtDesc->SetText(Util::Format(Translate(row.Desc), goal.mCondition()));
    // With a current value of 3 and a condition of 10 the label reads "3/10".
    art.txtFill->SetText(fmt::format("{}/{}", goal.mCurValue(), goal.mCondition()));
    art.imgFill->SetFillAmount(goal.mProgress());
    art.imgComplete->Object().SetActive(goal.mState() == AchievementState::Complete);
    // The button shows for the whole of Doing, even before the goal is met; unActive follows
    // mCanComplete instead of the state.
    art.btnComplete->Object().SetActive(goal.mState() == AchievementState::Doing);
    art.unActive->Object().SetActive(!goal.mCanComplete());
}

void AchievementListItemVH::OnCompleteClick() {
    // A tap can arrive while the goal is still unmet, because the button is active throughout
    // Doing.
    if (!mData->mCanComplete()) return;
    mData->Complete();
    // The claim is already made here, so it stands even when no completion window is found.
    if (auto* window = AchievementCompleteWindow::Find()) window->ShowComplete(*mData);
}

void AchievementV2Window::InitCtrl() {
    AttachList(*mAchievementArtWin->mRecycleListArtView);
}

void AchievementV2Window::InitMsg() {
    CloseOnClick(mAchievementArtWin->btnClose);
    Listen<LGAchievementCanComplete>(&AchievementV2Window::RefreshRows);
    Listen<LGAchievementCompleted>(&AchievementV2Window::OnCompleted);
}

void AchievementV2Window::ShowItems() {
    std::vector<AchievementListItemVM> items;
    for (AchievementData& goal : AchievementMgr::Instance().GetDataList(FactoryMgr::Instance().CurFacID()))
        items.push_back({&goal});
    mAdapter->SetItems(std::move(items));
}

void AchievementV2Window::OnCompleted(const LGAchievementCompleted& event) {
    for (AchievementListItemVH* row : mAdapter->VisibleViews()) {
        // A row that is out of view needs no repaint now, since SetData refreshes it when it is
        // bound again.
        if (row->AchievementID() == event.mAchievementID) row->Refresh();
    }
}
