/*
 * Adds the window and art components of missions, research, achievements and tips to the registry
 * it is given. The list is written out by hand: a new component class of these modules needs its
 * own line, as nothing here finds classes by itself. The headers are included because `Add` is
 * called with the class itself as its template argument.
 */
#include "modules/Components.h"

#include "modules/achievements/AchievementCompleteWindow.h"
#include "modules/achievements/AchievementV2Window.h"
#include "modules/missions/MissionV2Window.h"
#include "modules/research/UpgradeV2Window.h"
#include "modules/tips/TipBtnView.h"
#include "modules/tips/TipWindows.h"

void RegisterModuleComponents(engine::ComponentRegistry& registry) {
    registry.Add<MissionV2Window>();
    registry.Add<MVArt::MissionArtWin>();
    registry.Add<MVArt::MissionItemArtView>();
    registry.Add<UpgradeV2Window>();
    registry.Add<MVArt::UpgradeArtWin>();
    registry.Add<MVArt::UpgradeItemArtView>();
    registry.Add<AchievementV2Window>();
    registry.Add<MVArt::AchievementArtWin>();
    registry.Add<MVArt::AchievementItemArtView>();
    registry.Add<AchievementCompleteWindow>();
    registry.Add<MVArt::AchievementCompleteArtWin>();
    registry.Add<MVArt::TipBtnArtView>();
    registry.Add<TipGiftWindow>();
    registry.Add<MVArt::TipGiftArtWin>();
    registry.Add<TipGoldItemWindow>();
    registry.Add<MVArt::TipGoldItemArtWin>();
    registry.Add<TipGuideWindow>();
    registry.Add<MVArt::TipGuideArtWin>();
    registry.Add<TipNewsWindow>();
    registry.Add<MVArt::TipNewsArtWin>();
}
