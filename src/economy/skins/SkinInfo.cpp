/*
 * Turns an owned skin's saved row index and its randomly drawn buff into numbers, texts and the
 * worn state. The table row gives grade and type, and the grade picks the buff's strength from
 * kPersonalBuffs. What is worn is not stored here: Wear and Unwear write the item's id to a key in
 * SkinLogic and broadcast the change, and mIsEquiped asks SkinLogic.
 */
#include "economy/skins/SkinInfo.h"

#include <array>

#include "economy/skins/SkinLogic.h"
#include "engine/locale/Localization.h"
#include "framework/EventManager.h"
#include "framework/util/Format.h"
#include "framework/util/Random.h"
#include "shell/events/WorldEvents.h"

using namespace K417Hospital;

namespace {

struct PersonalBuff {
    // Shares of one, so 0.25 is shown as 25%.
    float rare, epic, legendary;
    std::string_view term;
};

/// In the order of `SkinBuffType`.
constexpr std::array<PersonalBuff, 4> kPersonalBuffs{{
    {0.25f, 0.33f, 0.4f, "Improve work efficiency by {0}%"},
    {0.2f, 0.25f, 0.3f, "+{0}% chance of completing the task instantly"},
    {0.05f, 0.1f, 0.15f, "+{0}% chance of getting a perfect product"},
    {0.3f, 0.5f, 0.75f, "Increase movement speed by {0}%"},
}};

const PersonalBuff& BuffOf(SkinBuffType type) {
    // The type's number is the index, so a new SkinBuffType needs an entry at the same place; at
    // throws when there is none.
    return kPersonalBuffs.at(static_cast<std::size_t>(type));
}

}  // namespace

SkinInfo::SkinInfo(SkinLogic& skinLogic, int itemID)
    : mItemID(itemID), mSkinLogic(skinLogic), mKeySkinID(fmt::format("Skin_{}_SkinID", itemID), 0) {
    RandomSkinBuffType();
}

const RefSkin& SkinInfo::mRefSkin() const {
    const RefSkin* row = RefSkin::GetRef(mSkinID());
    if (!row) throw std::out_of_range(RefSkin::NoRow(mSkinID()));
    return *row;
}

void SkinInfo::RandomSkinBuffType() {
    // PerfectProduct has its entry in kPersonalBuffs but is left out of the draw.
    constexpr std::array kDrawn{SkinBuffType::ProducerFaster, SkinBuffType::Goldfinger, SkinBuffType::MoveFaster};
    mSkinBuffType = Util::RandomPick(kDrawn);
}

float SkinInfo::GetBuffVal() const {
    const PersonalBuff& buff = BuffOf(mSkinBuffType);
    switch (mRefSkin().SkinGrade) {
        case SkinGrade::Rare: return buff.rare;
        case SkinGrade::Epic: return buff.epic;
        case SkinGrade::Legendary: return buff.legendary;
        default: return 0;
    }
}

std::string SkinInfo::mSkinBuffDesc() const {
    if (mRefSkin().SkinGrade == SkinGrade::Common) return {};
    return Util::Format(engine::Translate(BuffOf(mSkinBuffType).term), GetBuffVal() * 100);
}

std::string SkinInfo::mSkinGlobalBuffDesc() const {
    return Util::Format(engine::Translate("Profit + {0}%"), SkinLogic::GetGlobalBuffShowVal(mRefSkin().SkinGrade));
}

bool SkinInfo::mIsEquiped() const {
    return mSkinLogic.mCurHat() == this || mSkinLogic.mCurCloth() == this;
}

void SkinInfo::Wear() {
    // The key for a type holds a single id, so this also takes off the item of that type worn
    // before.
    mSkinLogic.WornKey(mRefSkin().SkinType).SetVal(mItemID);
    Veltrix::EventManager::Broadcast(LGEventSkinChange());
}

void SkinInfo::Unwear() {
    Veltrix::IntCfgKey& worn = mSkinLogic.WornKey(mRefSkin().SkinType);
    // Another item may be worn in this slot, and it must stay on. 0 stands for an empty slot.
    if (worn.Val() == mItemID) worn.SetVal(0);
    Veltrix::EventManager::Broadcast(LGEventSkinChange());
}
