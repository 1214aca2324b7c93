/*
 * Declares plain data components, so that templates with these art sets can still be read. Those
 * with fields bind them by name in Describe, all as Optional, so a template may leave them out;
 * the others are empty types. Apart from the field bindings they have no behaviour, and
 * RegisterOtherArtSets makes them known to the registry.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/ui/Label.h"
#include "shell/ui/MVButton.h"

// The holders of the art sets that the hospital does not use. Templates may carry them, but no window reads them.
namespace MVArt {

// Covers every holder declared below; the definition lists them one by one, so the two have to be
// changed together.
void RegisterOtherArtSets(engine::ComponentRegistry& registry);

// Stands before FactoryMainArtWin, whose list of handles names this type.
struct TimeBuffArtView : engine::Component {
    // May be empty, as the field is optional; code that comes to use it has to test it first.
    engine::Handle<engine::Label> txtLeftTime;

    static void Describe(engine::Fields<TimeBuffArtView>& fields) {
        fields.Optional("txtLeftTime", &TimeBuffArtView::txtLeftTime);
    }
};

struct FactoryMainArtWin : engine::Component {
    // Starts empty and is optional, so no fixed number of entries can be relied on.
    std::vector<engine::Handle<TimeBuffArtView>> mTimeBuffs;

    static void Describe(engine::Fields<FactoryMainArtWin>& fields) {
        fields.Optional("mTimeBuffs", &FactoryMainArtWin::mTimeBuffs);
    }
};

struct TarwickBoostArtWin : engine::Component {
    // The default holds a positional placeholder, {0}, and is stored as it stands; a text set in a
    // template should keep the placeholder if a number is to be filled in.
    std::string mStrDesc = "Double Factory Speed For {0} Seconds";

    static void Describe(engine::Fields<TarwickBoostArtWin>& fields) {
        fields.Optional("mStrDesc", &TarwickBoostArtWin::mStrDesc);
    }
};

struct TarwickEquipCarItemArtView : engine::Component {
    // An MVButton, which derives from Pressable and not from engine::Button, so the two handle
    // types are not interchangeable.
    engine::Handle<MVButton> mBtnUpgrade;

    static void Describe(engine::Fields<TarwickEquipCarItemArtView>& fields) {
        fields.Optional("mBtnUpgrade", &TarwickEquipCarItemArtView::mBtnUpgrade);
    }
};

// Has the same field as TarwickEquipCarItemArtView but is a type of its own, because components
// are registered by type.
struct TarwickEquipMachineItemArtView : engine::Component {
    engine::Handle<MVButton> mBtnUpgrade;

    static void Describe(engine::Fields<TarwickEquipMachineItemArtView>& fields) {
        fields.Optional("mBtnUpgrade", &TarwickEquipMachineItemArtView::mBtnUpgrade);
    }
};

struct TarwickMachineUpgradeArtWin : engine::Component {
    // Bound under the same name as in the two item views above; names only need to be unique
    // within one Describe.
    engine::Handle<MVButton> mBtnUpgrade;

    static void Describe(engine::Fields<TarwickMachineUpgradeArtWin>& fields) {
        fields.Optional("mBtnUpgrade", &TarwickMachineUpgradeArtWin::mBtnUpgrade);
    }
};

struct TarwickMainArtWin : engine::Component {
    // The three intervals hold these defaults unless a template sets them; the code here starts no
    // timer with them.
    float mVipShowInterval = 30;
    float mBoostShowInterval = 50;
    float mBoostCloseInterval = 5;

    static void Describe(engine::Fields<TarwickMainArtWin>& fields) {
        // The bound lets 0 through and rules out negative values, here and for the two intervals
        // below.
        fields.Optional("mVipShowInterval", &TarwickMainArtWin::mVipShowInterval, engine::AtLeast(0));
        fields.Optional("mBoostShowInterval", &TarwickMainArtWin::mBoostShowInterval, engine::AtLeast(0));
        fields.Optional("mBoostCloseInterval", &TarwickMainArtWin::mBoostCloseInterval, engine::AtLeast(0));
    }
};

struct TarwickShopChestArtWin : engine::Component {
    // Animation names are kept as data, so a template whose animations are named differently can
    // set its own without a change of code.
    std::string mAnimOpen = "kaixiang";
    std::string mAnimShake = "baoxiang";

    static void Describe(engine::Fields<TarwickShopChestArtWin>& fields) {
        fields.Optional("mAnimOpen", &TarwickShopChestArtWin::mAnimOpen);
        fields.Optional("mAnimShake", &TarwickShopChestArtWin::mAnimShake);
    }
};

struct TarwickVipInvestorArtWin : engine::Component {
    // A whole number, unlike the float intervals of TarwickMainArtWin, so fractions cannot be
    // kept.
    int mRewardSecs = 120;

    static void Describe(engine::Fields<TarwickVipInvestorArtWin>& fields) {
        fields.Optional("mRewardSecs", &TarwickVipInvestorArtWin::mRewardSecs, engine::AtLeast(0));
    }
};

// From here on the holders have no fields and no Describe of their own. Each is still a distinct
// type, which the registry needs to tell them apart, so they cannot be merged into one alias. A
// field added to one also needs a Describe that binds it, as in the holders above.
struct FactoryUnlockArtView : engine::Component {};
struct FloorArtView : engine::Component {};
struct MergeMainArtWin : engine::Component {};
struct PellixInfoArtWin : engine::Component {};
struct PellixInfoItemArtView : engine::Component {};
struct TarwickCoinArtWin : engine::Component {};
struct TarwickCurrencyInsteadArtWin : engine::Component {};
struct TarwickEquipArtWin : engine::Component {};
struct TarwickEquipCarContainerArtView : engine::Component {};
struct TarwickEquipDriverMgrContainerArtView : engine::Component {};
struct TarwickGuideArtWin : engine::Component {};
struct TarwickMainTaskArtView : engine::Component {};
struct TarwickManagerArtWin : engine::Component {};
struct TarwickMgrCardArtView : engine::Component {};
struct TarwickMgrContainerArtView : engine::Component {};
struct TarwickMgrDetailArtWin : engine::Component {};
struct TarwickNewFacArtWin : engine::Component {};
struct TarwickOrderArtWin : engine::Component {};
struct TarwickOrderDefaultArtView : engine::Component {};
struct TarwickOrderProcessingArtView : engine::Component {};
struct TarwickOrderStorageArtView : engine::Component {};
struct TarwickProfitArtWin : engine::Component {};
struct TarwickShopArtWin : engine::Component {};
struct TarwickShopChestItemArtView : engine::Component {};
struct TarwickShopItemArtView : engine::Component {};
struct TarwickSourceArtWin : engine::Component {};
struct TarwickSourceTreeItemArtView : engine::Component {};
struct TarwickSourceWorkerContainerArtView : engine::Component {};
struct TarwickSourceWorkerItemArtView : engine::Component {};
struct TarwickStatisticArtWin : engine::Component {};
struct TarwickStatisticLineItemArtView : engine::Component {};
struct TarwickStatisticMachineItemArtView : engine::Component {};

}  // namespace MVArt
