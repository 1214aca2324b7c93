/*
 * Adds the economy's windows, their art and a few smaller views to the component registry that the
 * caller passes in. Each type is added by a call of its own, so a window and the art it shows are
 * separate entries. The function keeps no state and does nothing else.
 */
#include "economy/Components.h"

#include "economy/ads/AdHintWindow.h"
#include "economy/buttons/AdTicketBtn.h"
#include "economy/buttons/ConditionBtn.h"
#include "economy/buttons/FreeBtn.h"
#include "economy/fly/FlyRewardWindow.h"
#include "economy/fly/FlyWrapperWindow.h"
#include "economy/rate/RateWindow.h"
#include "economy/shop/PurchaseResultWindow.h"
#include "economy/shop/PurchaseWindow.h"
#include "economy/shop/ShopSlot.h"
#include "economy/shop/ShopV2Window.h"
#include "economy/skins/SkinBuffDescWIndow.h"
#include "economy/skins/SkinDetailWindow.h"
#include "economy/skins/SkinWindow.h"
#include "economy/spin/SpinWindow.h"
#include "economy/time/OfflineWindow.h"
#include "economy/vault/VaultDetailWindow.h"
#include "economy/vault/VaultListWindow.h"

// `Add` is given nothing but the type, so the headers above must supply each one in full. A new
// component of this part of the game needs both its header and a line here.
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
    // For these three buttons only the art views are added here.
    registry.Add<MVArt::AdTicketBtnArtView>();
    registry.Add<MVArt::ConditionBtnArtView>();
    registry.Add<MVArt::FreeBtnArtView>();

    registry.Add<SkinWindow>();
    registry.Add<SkinDetailWindow>();
    registry.Add<SkinBuffDescWIndow>();
    registry.Add<MVArt::ZumSkinArtWin>();
    registry.Add<MVArt::ZumSkinBuffDescArtWin>();
    registry.Add<MVArt::ZumSkinDetailArtWin>();
    registry.Add<MVArt::ZumSkinGridItemArtView>();

    registry.Add<PurchaseWindow>();
    registry.Add<PurchaseResultWindow>();
    // A slot is a component in its own right, next to the window types.
    registry.Add<ShopSlot>();
    registry.Add<ShopV2Window>();
    registry.Add<MVArt::ShopArtWin>();
    registry.Add<MVArt::ShopItemArtView>();
    registry.Add<MVArt::ZumPurchaseArtWin>();
    // The two purchase item views are distinct types, so each needs its own entry.
    registry.Add<MVArt::ZumPurchaseItem1ArtView>();
    registry.Add<MVArt::ZumPurchaseItem2ArtView>();
    registry.Add<MVArt::ZumPurchaseResultArtWin>();

    registry.Add<SpinWindow>();
    registry.Add<MVArt::SpinArtWin>();
    registry.Add<MVArt::SpinItemArtView>();
}
