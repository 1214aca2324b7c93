/*
 * Fills the prestige offer and carries it out. SetData stores the floor and its figures and
 * redraws at once; the reset button then asks for a reward ad, whose callback broadcasts the
 * stored ids and closes the window.
 */
#include "world/leftovers/ResetFloorWindow.h"

#include <algorithm>

#include "engine/locale/Localization.h"
#include "framework/util/Interface.h"
#include "shell/DataMgr.h"
#include "shell/events/WorldEvents.h"

using namespace engine;

void ResetFloorWindow::SetData(int factoryID, int floorID, int prestigeLV, double prestigeProfit) {
    mFactoryID = factoryID;
    mFloorID = floorID;
    mPrestigeLv = prestigeLV;
    mPrestigeProfit = prestigeProfit;
    Refresh();
}

void ResetFloorWindow::Refresh() {
    const MVArt::ResetFloorArtWin& art = *mResetFloorArtWin;
    const int nextStage = mPrestigeLv + 1;
    if (const auto& sprites = art.mLevelSprites; !sprites.empty()) {
        // The index stops at the last sprite: with three sprites, stage 5 uses index 2.
        art.imgIcon->SetSprite(sprites[std::min(static_cast<std::size_t>(nextStage), sprites.size() - 1)]);
    }
    Util::SetText(art.txtCurStage, Translate("Stage {0} - {1}"), mPrestigeLv, Translate("MAX"));
    Util::SetText(art.txtNextStage, Translate("Stage {0}"), nextStage);
    // The multiplier includes the original profit, so 1 is taken off: 1.5 reads as 50%.
    Util::SetText(art.txtProfit, Translate("Profit + {0}"), Util::Format("{0:F0}%", (mPrestigeProfit - 1) * 100));
}

void ResetFloorWindow::InitMsg() {
    CloseOnClick(mResetFloorArtWin->btnClose);
    OnClick(mResetFloorArtWin->btnReset, [self = Handle(this)] {
        DataMgr::Instance().ShowRewardAD(CommonAdType::CommonAD_FloorReset, [self] { self->OnReset(); });
    });
}

void ResetFloorWindow::OnReset() {
    Veltrix::EventManager::Broadcast(UIEventPrestigeUpgrade(mFactoryID, mFloorID));
    CloseWindow();
}
