#include "economy/Components.h"

#include "economy/ads/AdHintWindow.h"
#include "economy/buttons/AdTicketBtn.h"
#include "economy/buttons/ConditionBtn.h"
#include "economy/buttons/FreeBtn.h"
#include "economy/fly/FlyRewardWindow.h"
#include "economy/fly/FlyWrapperWindow.h"
#include "economy/rate/RateWindow.h"
#include "economy/time/OfflineWindow.h"
#include "economy/vault/VaultDetailWindow.h"
#include "economy/vault/VaultListWindow.h"

void RegisterEconomyComponents(engine::ComponentRegistry& registry) {
    registry.Add<VaultListWindow>();
    registry.Add<MVArt::ZumVaultListArtWin>();
    registry.Add<MVArt::ZumVaultGridItemArtView>();
    registry.Add<VaultDetailWindow>();
    registry.Add<MVArt::ZumVaultDetailArtWin>();
    registry.Add<OfflineWindow>();
    registry.Add<MVArt::OfflineArtWin>();
    registry.Add<RateWindow>();
    registry.Add<MVArt::RateArtWin>();
    registry.Add<AdHintWindow>();
    registry.Add<MVArt::AdHintArtWin>();
    registry.Add<FlyWrapperWindow>();
    registry.Add<MVArt::FlyWrapperArtWin>();
    registry.Add<FlyRewardWindow>();
    registry.Add<MVArt::FlyRewardArtWin>();
    registry.Add<MVArt::AdTicketBtnArtView>();
    registry.Add<MVArt::ConditionBtnArtView>();
    registry.Add<MVArt::FreeBtnArtView>();
}
