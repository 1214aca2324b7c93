#include "shell/launch/GameLaunch.h"

#include "data/BaseRefDataMgr.h"
#include "data/Records.h"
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
    Device::Current().targetFrameRate = 120;
}

/// Worlds, station types, upgrades, skins, shop, vault.
void GameLaunch::OnProcessRefDatas(Loaders& loaders) {
    loaders.push_back(Co_LoadGeneric(RefSkin::cacheMap(), ProjectResPath("Refdata/Skin")));
}

/// The managers come first (upgrade list, skins, shop, vault, worlds), since the windows and the world view read them.
void GameLaunch::OnInitLogic() {
    WindowMgr::Instance().OpenWindow<MVFramework::UI::CoinWindow>();
}

}  // namespace K417Hospital
