/*
 * Fills a list with the current world's upgrades and lets each row sell its own, for coins or for
 * an ad. The window builds the items once the list adapter is ready, and again whenever a task
 * finishes; a coin change only redraws the visible rows. Rows are reused for other tasks, so a row
 * remembers the task for which an ad was requested apart from the one it shows now.
 */
#include "world/ui/UpgradeValsWindow.h"

#include "economy/buttons/FreeBtn.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "shell/events/MoneyEvents.h"
#include "shell/events/WorldEvents.h"
#include "shell/launch/GameLaunch.h"
#include "world/model/FactoryMgr.h"

using namespace engine;
using namespace MVArt;

void ZumUpgradeValsArtWin::Describe(Fields<ZumUpgradeValsArtWin>& fields) {
    fields.Required("btnClose", &ZumUpgradeValsArtWin::btnClose);
    fields.Required("mRecycleListArtView", &ZumUpgradeValsArtWin::mRecycleListArtView);
    fields.Optional("mEmptyGO", &ZumUpgradeValsArtWin::mEmptyGO);
}

void ZumUpgradeValsItemArtView::Describe(Fields<ZumUpgradeValsItemArtView>& fields) {
    // A row sells without its texts or icon, as when its template lost them, which was told as it loaded.
    fields.Optional("mTxtTitle", &ZumUpgradeValsItemArtView::mTxtTitle);
    fields.Optional("mTxtDesc", &ZumUpgradeValsItemArtView::mTxtDesc);
    fields.Optional("mInfoIcon", &ZumUpgradeValsItemArtView::mInfoIcon);
    fields.Required("btnFreeUpgrade", &ZumUpgradeValsItemArtView::btnFreeUpgrade);
}

namespace K417Hospital {

// The button is built from the art view, so mZumUpgradeValsItemArtView must stay declared before
// btnUpgrade: members are initialized in the order of their declaration.
AchievementListItemVH::AchievementListItemVH(SceneObject& root)
    : ItemView(root),
      mZumUpgradeValsItemArtView(&root.Require<ZumUpgradeValsItemArtView>()),
      btnUpgrade(std::make_unique<FreeBtn>(*mZumUpgradeValsItemArtView->btnFreeUpgrade)) {
    // Taken at the request, because SetData may give mData another task before the ad ends.
    btnUpgrade->mAdRequested.Add(this, [this] { mAdData = mData; });
    btnUpgrade->mCommonEvent.Add(this, &AchievementListItemVH::OnUpgrade);
}

// Defined here, where FreeBtn is a complete type, as the unique_ptr needs that to delete it; the
// header only declares the class.
AchievementListItemVH::~AchievementListItemVH() = default;

void AchievementListItemVH::SetData(const UpgradeValsListItemVM& item) {
    mData = item.mData;
    Refresh();
}

void AchievementListItemVH::Refresh() {
    const ZumUpgradeValsItemArtView& art = *mZumUpgradeValsItemArtView;
    const RefTask& row = mData->mRefTaskItem();
    if (art.mTxtTitle) art.mTxtTitle->SetTerm(row.Title);
    if (art.mTxtDesc) art.mTxtDesc->SetTerm(row.Desc);
    if (art.mInfoIcon) art.mInfoIcon->SetSprite(GameLaunch::Instance().SpriteOfTaskType(row.TaskType));

    constexpr auto kPlacement = CommonAdType::CommonAD_MissionSkip;
    const bool isCheapest = MainTaskMgr::Instance().IsFirstUnfinishedTask(FactoryMgr::Instance().CurFacID(), row.Index);
    // The third argument rules the ad out, either because a cheaper upgrade is still unfinished or
    // because the daily cap is reached. Buying with coins depends on CanUp and Cost instead.
    btnUpgrade->RefreshAD(mData->CanUp(), mData->Cost(), !isCheapest || AdButton::IsAtDailyCap(kPlacement), kPlacement);
}

void AchievementListItemVH::OnUpgrade(bool isAD) {
    // After an ad the remembered task is completed directly through OnSuccessAction; a purchase
    // with coins acts on the task now shown, through DoAction.
    MainTaskInfo& task = isAD ? *mAdData : *mData;
    Log::Info("OnAction taskIndex:{}", task.mRefTaskItem().Index);
    if (isAD) {
        task.OnSuccessAction();
    } else {
        task.DoAction();
    }
}

void UpgradeValsWindow::InitCtrl() {
    mUpgradeValsListAdapter = mZumUpgradeValsArtWin->mRecycleListArtView->Attach<UpgradeValsListAdapter>();
    // The adapter may become ready after the window opens. OnInitData does nothing before that, so
    // this event brings the first fill.
    mUpgradeValsListAdapter->Initialized.Add(this, &UpgradeValsWindow::OnInitData);
}

void UpgradeValsWindow::InitMsg() {
    OnClick(mZumUpgradeValsArtWin->btnClose, &UpgradeValsWindow::OnBtnClose);
    Listen<LGEventTaskFinish>(&UpgradeValsWindow::OnInitData);
    // Coins change what can be afforded but not which tasks are listed, so the rows are redrawn
    // without building a new list.
    Listen<LGCoinOptChange>([this] { mUpgradeValsListAdapter->RefreshVisible(); });
}

void UpgradeValsWindow::OnPreOpen() {
    OnInitData();
    // Each opening starts at the top, where the cheapest upgrade stands. An adapter that is not
    // ready has nothing to scroll yet.
    if (mUpgradeValsListAdapter->IsInitialized()) mUpgradeValsListAdapter->ScrollTo(0);
}

void UpgradeValsWindow::OnInitData() {
    if (!mUpgradeValsListAdapter->IsInitialized()) {
        Log::Info("mUpgradeValsListAdapter.Data  is NULL");
        return;
    }
    std::vector<UpgradeValsListItemVM> items;
    for (MainTaskInfo* task : MainTaskMgr::Instance().TasksOfFacID(FactoryMgr::Instance().CurFacID()))
        items.push_back({task});
    // Must come before the items are moved into the adapter, since the vector cannot be relied on
    // to keep its contents afterwards.
    if (mZumUpgradeValsArtWin->mEmptyGO) mZumUpgradeValsArtWin->mEmptyGO->SetActive(items.empty());
    mUpgradeValsListAdapter->SetItems(std::move(items));
}

void UpgradeValsWindow::OnBtnClose() {
    Log::Info("Close");
    CloseWindow();
}

}  // namespace K417Hospital
