#pragma once

#include <functional>

#include "economy/buttons/ConditionBtn.h"
#include "modules/ListWindow.h"
#include "modules/missions/MissionMgr.h"

struct LGMissionReward;

namespace MVArt {

struct MissionArtWin : engine::Component {
    engine::Handle<engine::Button> btnClose;
    engine::Handle<RecycleListArtView> mRecycleListArtView;

    static void Describe(engine::Fields<MissionArtWin>& fields);
};

struct MissionItemArtView : engine::Component {
    engine::Handle<engine::LayoutRect> bg;
    engine::Handle<engine::Label> txtDesc;
    engine::Handle<engine::Image> imgFill;
    engine::Handle<engine::Label> txtProfress;
    engine::Handle<ConditionBtnArtView> btnComplete;

    static void Describe(engine::Fields<MissionItemArtView>& fields);
};

}  // namespace MVArt

struct MissionListItemVM {
    engine::Handle<MissionInfo> mMissionInfo;
};

/// The row of one slot. A claimed mission slides out to the right, and the next comes in from the left.
class MissionListItemVH : public engine::ItemView {
public:
    explicit MissionListItemVH(engine::SceneObject& root);

    void SetData(const MissionListItemVM& item);
    void RemoveMissionItem(std::function<void()> onRemove);
    int MissionIndex() const { return mMissionInfo->MissionIndex; }

private:
    static constexpr float offsetBgX = 750;

    void Refresh();
    engine::Tween SlideTo(float x);
    void OnCompleteClick(bool isAD);

    engine::Handle<MVArt::MissionItemArtView> mItemView;
    ConditionBtn btnComplete;
    engine::Handle<MissionInfo> mMissionInfo;
    engine::Handle<MissionInfo> mAdMission;  ///< What the ad is being watched for; the row may show another by its end.
    engine::Tween mSlide;
    bool mIsClaiming = false;  ///< Within the claim, which refills the slot before the slide starts.
    bool mIsRemoved = false;   ///< From the start of the slide out to the start of the slide in.
};

class MissionListAdapter : public engine::ListAdapter<MissionListItemVM, MissionListItemVH> {};

/// Lists the missions on offer.
class MissionV2Window : public ListWindow<MissionV2Window, MissionMgr, MissionListAdapter> {
public:
    static void Describe(engine::Fields<MissionV2Window>& fields) {
        fields.Own("mMissionArtWin", &MissionV2Window::mMissionArtWin);
    }

private:
    void InitCtrl() override;
    void InitMsg() override;
    void ShowItems() override;

    void OnMissionReward(const LGMissionReward& event);
    void OnCloseClick();

    engine::Handle<MVArt::MissionArtWin> mMissionArtWin;
};
