#pragma once

#include <string>

#include "data/CfgKey.h"
#include "data/Records.h"

NAMED_ENUM(SkinBuffType, ProducerFaster, Goldfinger, PerfectProduct, MoveFaster);

class SkinLogic;

/// One owned hat or cloth. Its personal buff is not saved: it is drawn anew in every run.
class SkinInfo {
public:
    SkinInfo(SkinLogic& skinLogic, int itemID);

    /// The skin table's index.
    int mSkinID() const { return mKeySkinID.Val(); }
    void SetSkinID(int index) { mKeySkinID.SetVal(index); }
    /// False when the table has lost the row. `SkinLogic` keeps such an item in the save and never hands it out.
    bool HasRow() const { return K417Hospital::RefSkin::GetRef(mSkinID()) != nullptr; }
    const K417Hospital::RefSkin& mRefSkin() const;

    void RandomSkinBuffType();
    /// The strength of the personal buff; 0 for a common item.
    float GetBuffVal() const;
    /// These two are translated.
    std::string mSkinBuffDesc() const;
    std::string mSkinGlobalBuffDesc() const;

    bool mIsEquiped() const;
    void Wear();
    void Unwear();

    const int mItemID;
    SkinBuffType mSkinBuffType{};

private:
    SkinLogic& mSkinLogic;
    Veltrix::IntCfgKey mKeySkinID;
};
