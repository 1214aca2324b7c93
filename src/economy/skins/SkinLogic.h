#pragma once

#include <memory>
#include <string>
#include <vector>

#include "economy/skins/SkinInfo.h"
#include "framework/Singleton.h"

/// The hats and cloths that the player owns, the two that the reception character wears, and the boxes they come from.
/// The inventory only grows, so a pointer to an item holds for the run.
class SkinLogic : public LogicSingleton<SkinLogic> {
public:
    using Items = std::vector<SkinInfo*>;

    SkinLogic();

    /// Null when nothing is worn.
    SkinInfo* mCurHat() const { return Worn(mKeyCurHat.Val(), SkinType::Hat); }
    SkinInfo* mCurCloth() const { return Worn(mKeyCurCloth.Val(), SkinType::Cloth); }
    SkinInfo* SkinInfoOfItemID(int itemID) const;
    /// Highest grade first.
    Items SkinInfoOfType(SkinType type) const;

    SkinInfo& AddItem(const K417Hospital::RefSkin& row);
    /// Draws items by the weights of their grades and adds them. A grade with no row is logged and gives no item.
    Items RandomBox(int num, int probCommon, int probRare, int probEpic, int probLegndary);
    Items SmallHatReward();
    static const K417Hospital::RefSkin* RandomPickByGrade(SkinGrade grade);
    static const K417Hospital::RefSkin* RandomPickByGradeAndType(SkinGrade grade, SkinType type);

    /// What one worn item adds to a price.
    static double GetGlobalBuffVal(SkinGrade grade, double baseVal);
    /// The same as a percentage.
    static float GetGlobalBuffShowVal(SkinGrade grade);
    /// Translated, and empty when nothing is worn.
    std::string mEffectDesc() const;

    void ClearData();

private:
    friend class SkinInfo;

    bool Owns(int itemID) const;
    SkinInfo* Worn(int itemID, SkinType type) const;
    Veltrix::IntCfgKey& WornKey(SkinType type) { return type == SkinType::Cloth ? mKeyCurCloth : mKeyCurHat; }
    void AddDrawn(Items& items, const K417Hospital::RefSkin* row, SkinGrade grade);

    Veltrix::IntListCfgKey mKeySkinItemIDs{"Global_SkinItemIDs", {}};
    Veltrix::IntCfgKey mKeyCurHat{"Global_SkinCurHat", 0};
    Veltrix::IntCfgKey mKeyCurCloth{"Global_SkinCurCloth", 0};
    std::vector<std::unique_ptr<SkinInfo>> mSkinInfos;
};
