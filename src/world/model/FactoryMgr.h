#pragma once

#include <string>

#include "framework/Singleton.h"

class IModeIncome {
public:
    virtual double IncomeBasePerSec() const = 0;

protected:
    ~IModeIncome() = default;
};

class IModeFacory {
public:
    virtual int mCurFacID() const = 0;
    virtual bool mCanUnlock() const = 0;
    virtual bool UnlockCurWorld() = 0;

protected:
    ~IModeFacory() = default;
};

class IModeHero {
public:
    virtual int CurMaxHeroLevel() const = 0;
    virtual std::string CurMaxHeroShowTemplate() const = 0;

protected:
    ~IModeHero() = default;
};

/// What the rest of the game may know of the current world. It passes each question on to a provider, which has to last
/// for the run; a question that has no provider throws.
class FactoryMgr : public MVSingleton<FactoryMgr> {
public:
    void RegIncome(IModeIncome& provider) { mIModeIncome = &provider; }
    void RegFactory(IModeFacory& provider) { mIModeFacory = &provider; }
    void RegHero(IModeHero& provider) { mIModeHero = &provider; }

    double IncomeBasePerSec() const;
    /// The current world's row in the world table, from 1.
    int CurFacID() const;
    bool mCanUnlock() const;
    bool UnlockCurWorld();
    int CurMaxHeroLevel() const;
    std::string CurMaxHeroShowTemplate() const;

private:
    IModeIncome* mIModeIncome = nullptr;
    IModeFacory* mIModeFacory = nullptr;
    IModeHero* mIModeHero = nullptr;
};
