/*
 * Adds the holder types of the unused art sets to the component registry, one call for each type.
 * Declaring a holder in the header does not register it, so a new one needs its own line here, and
 * a deleted one must lose its line or this no longer compiles.
 */
#include "shell/ui/OtherArtSets.h"

namespace MVArt {

void RegisterOtherArtSets(engine::ComponentRegistry& registry) {
    // Its mTimeBuffs refer to TimeBuffArtView, which is added last: the list is sorted by name,
    // not by which type refers to which.
    registry.Add<FactoryMainArtWin>();
    // Types without fields are added like the others, so that a template carrying one still finds
    // its component.
    registry.Add<FactoryUnlockArtView>();
    registry.Add<FloorArtView>();
    registry.Add<MergeMainArtWin>();
    registry.Add<PellixInfoArtWin>();
    registry.Add<PellixInfoItemArtView>();
    registry.Add<TarwickBoostArtWin>();
    registry.Add<TarwickCoinArtWin>();
    registry.Add<TarwickCurrencyInsteadArtWin>();
    registry.Add<TarwickEquipArtWin>();
    registry.Add<TarwickEquipCarContainerArtView>();
    registry.Add<TarwickEquipCarItemArtView>();
    registry.Add<TarwickEquipDriverMgrContainerArtView>();
    registry.Add<TarwickEquipMachineItemArtView>();
    registry.Add<TarwickGuideArtWin>();
    registry.Add<TarwickMachineUpgradeArtWin>();
    registry.Add<TarwickMainArtWin>();
    registry.Add<TarwickMainTaskArtView>();
    registry.Add<TarwickManagerArtWin>();
    registry.Add<TarwickMgrCardArtView>();
    registry.Add<TarwickMgrContainerArtView>();
    registry.Add<TarwickMgrDetailArtWin>();
    registry.Add<TarwickNewFacArtWin>();
    registry.Add<TarwickOrderArtWin>();
    registry.Add<TarwickOrderDefaultArtView>();
    registry.Add<TarwickOrderProcessingArtView>();
    registry.Add<TarwickOrderStorageArtView>();
    registry.Add<TarwickProfitArtWin>();
    registry.Add<TarwickShopArtWin>();
    registry.Add<TarwickShopChestArtWin>();
    registry.Add<TarwickShopChestItemArtView>();
    registry.Add<TarwickShopItemArtView>();
    registry.Add<TarwickSourceArtWin>();
    registry.Add<TarwickSourceTreeItemArtView>();
    registry.Add<TarwickSourceWorkerContainerArtView>();
    registry.Add<TarwickSourceWorkerItemArtView>();
    registry.Add<TarwickStatisticArtWin>();
    registry.Add<TarwickStatisticLineItemArtView>();
    registry.Add<TarwickStatisticMachineItemArtView>();
    registry.Add<TarwickVipInvestorArtWin>();
    registry.Add<TimeBuffArtView>();
}

}  // namespace MVArt
