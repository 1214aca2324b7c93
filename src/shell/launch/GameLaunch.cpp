#include "shell/launch/GameLaunch.h"

#include "data/BaseRefDataMgr.h"
#include "data/Records.h"
#include "economy/ads/AdTriggerMgr.h"
#include "economy/fly/FlyMgr.h"
#include "economy/shop/ShopMgr.h"
#include "economy/skins/SkinLogic.h"
#include "economy/spin/SpinMgr.h"
#include "economy/time/OfflineMgr.h"
#include "economy/vault/VaultMgr.h"
#include "engine/core/Device.h"
#include "shell/ui/CoinWindow.h"

using namespace engine;
using BaseRefDataMgr::Co_LoadGeneric;

namespace K417Hospital {

void GameLaunch::Describe(Fields<GameLaunch>& fields) {
    fields.Include<Launch>();
    fields.Optional("mCustomerSpeed", &GameLaunch::mCustomerSpeed);
    fields.Optional("mCashierSpeed", &GameLaunch::mCashierSpeed);
    fields.Optional("mUnlockSecondLv", &GameLaunch::mUnlockSecondLv);
    fields.Optional("mQuerySecs", &GameLaunch::mQuerySecs);
    fields.Optional("mQuerySecsByLV", &GameLaunch::mQuerySecsByLV);
    fields.Optional("mCustomers", &GameLaunch::mCustomers);
    fields.Optional("mCashiers", &GameLaunch::mCashiers);
    fields.Optional("mDefaultSprite", &GameLaunch::mDefaultSprite);
    fields.Optional("mTaskType2SpriteDict", &GameLaunch::mTaskType2SpriteDict);
    fields.Optional("mProduceType2SpriteDict", &GameLaunch::mProduceType2SpriteDict);
    fields.Optional("mScene2Image", &GameLaunch::mScene2Image);
    fields.Optional("mTempHide", &GameLaunch::mTempHide);
}

Asset<Sprite> GameLaunch::SpriteOfTaskType(TaskType type) const {
    const auto* sprite = mTaskType2SpriteDict.Find(type);
    return sprite ? *sprite : mDefaultSprite;
}

Asset<Sprite> GameLaunch::SpriteOfProduceType(ProducerType type) const {
    const auto* sprite = mProduceType2SpriteDict.Find(type);
    return sprite ? *sprite : mDefaultSprite;
}

void GameLaunch::TempHide() const {
    for (const auto& object : mTempHide) object->SetActive(false);
}

void GameLaunch::OnPreInit() {
    ShopMgr::IsEnabled() = true;
    SpinMgr::IsEnabled() = true;
    OfflineMgr::IsEnabled() = true;
    FlyMgr::IsEnabled() = true;
    AdTriggerMgr::IsEnabled() = true;
    Device::Current().targetFrameRate = 120;
}

/// Worlds, station types, upgrades, skins, shop, vault.
void GameLaunch::OnProcessRefDatas(Loaders& loaders) {
    loaders.push_back(Co_LoadGeneric(RefSkin::cacheMap(), ProjectResPath("Refdata/Skin")));
    loaders.push_back(Co_LoadGeneric(RefShop::cacheMap(), ProjectResPath("Refdata/Shop")));
    loaders.push_back(Co_LoadGeneric(RefVault::cacheMap(), ProjectResPath("Refdata/Vault")));
}

/// The managers come first (upgrade list, skins, shop, vault, worlds), since the windows and the world view read them.
void GameLaunch::OnInitLogic() {
    SkinLogic::Create();
    ShopMgr::Create();
    VaultMgr::Create();
    WindowMgr::Instance().OpenWindow<MVFramework::UI::CoinWindow>();
    FlyMgr::Instance().mFuncCheckAddHero = [] { return false; };
}

}  // namespace K417Hospital
