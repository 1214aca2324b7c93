/*
 * Answers questions about the current world by forwarding each call to one of three registered
 * providers, keeping no world state of its own.
 */
#include "world/model/FactoryMgr.h"

namespace {

template <class Provider>
Provider& Registered(Provider* provider) {
    // A provider pointer is null until its Reg call, so asking too early ends here with the
    // interface's name.
    if (!provider) engine::ThrowDeadHandle(engine::TypeName<Provider>());
    return *provider;
}

}  // namespace

double FactoryMgr::IncomeBasePerSec() const {
    return Registered(mIModeIncome).IncomeBasePerSec();
}

int FactoryMgr::CurFacID() const {
    return Registered(mIModeFacory).mCurFacID();
}

bool FactoryMgr::mCanUnlock() const {
    return Registered(mIModeFacory).mCanUnlock();
}

bool FactoryMgr::UnlockCurWorld() {
    return Registered(mIModeFacory).UnlockCurWorld();
}

int FactoryMgr::CurMaxHeroLevel() const {
    return Registered(mIModeHero).CurMaxHeroLevel();
}

std::string FactoryMgr::CurMaxHeroShowTemplate() const {
    return Registered(mIModeHero).CurMaxHeroShowTemplate();
}
