/*
 * Keeps the owned skins, draws new ones at random and adds up the profit bonus of what is worn. A
 * draw goes from weights to a grade, from the grade to a random table row, and through AddDrawn to
 * AddItem, which saves the item at once. The save holds a list of item ids, and each SkinInfo
 * keeps its row index under its own id. Items whose row has left the table stay in the list, but
 * the lookups skip them.
 */
#include "economy/skins/SkinLogic.h"

#include <algorithm>
#include <array>
#include <functional>

#include "data/ProjectFolder.h"
#include "engine/locale/Localization.h"
#include "framework/util/Format.h"
#include "framework/util/Random.h"
#include "shell/DataMgr.h"

using K417Hospital::RefSkin;

namespace {

struct GradeBonus {
    // shownPercent has to equal the sum of the two shares in percent: 0.245 and 0.025 are shown as
    // 27.
    float share, extraShare, shownPercent;
};

GradeBonus BonusOf(SkinGrade grade) {
    switch (grade) {
        case SkinGrade::Common: return {0.02f, 0.01f, 3};
        case SkinGrade::Rare: return {0.07f, 0.02f, 9};
        case SkinGrade::Epic: return {0.245f, 0.025f, 27};
        case SkinGrade::Legendary: return {0.77f, 0.04f, 81};
    }
    return {};
}

// Walks the weights until the draw falls inside one. With weights 60, 30, 8 and 2, a draw of 75
// leaves 15 after the first and -15 after the second, so the grade is Rare. The weights must
// follow the order of SkinGrade. A grade with a weight of 0 is passed over.
SkinGrade GradeOfDraw(int draw, const std::array<int, 4>& weights) {
    for (std::size_t grade = 0; grade < weights.size(); ++grade) {
        draw -= weights[grade];
        if (draw < 0) return static_cast<SkinGrade>(grade);
    }
    return SkinGrade::Common;
}

const RefSkin* RandomRow(const std::function<bool(const RefSkin&)>& fits) {
    std::vector<const RefSkin*> rows;
    for (const auto& [index, row] : RefSkin::cacheMap()) {
        if (fits(row)) rows.push_back(&row);
    }
    return Util::RandomPick(rows);
}

}  // namespace

SkinLogic::SkinLogic() {
    for (const int itemID : mKeySkinItemIDs.Val()) {
        // An id that the save lists twice gets one object.
        if (!Owns(itemID)) mSkinInfos.push_back(std::make_unique<SkinInfo>(*this, itemID));
    }
}

SkinInfo* SkinLogic::SkinInfoOfItemID(int itemID) const {
    const auto item = std::ranges::find(mSkinInfos, itemID, &SkinInfo::mItemID);
    return item != mSkinInfos.end() && (*item)->HasRow() ? item->get() : nullptr;
}

SkinLogic::Items SkinLogic::SkinInfoOfType(SkinType type) const {
    Items items;
    for (const auto& item : mSkinInfos) {
        if (item->HasRow() && item->mRefSkin().SkinType == type) items.push_back(item.get());
    }
    // Best grade first; the stable sort keeps items of equal grade in the order they are listed.
    std::ranges::stable_sort(items, std::greater(), [](const SkinInfo* item) { return item->mRefSkin().SkinGrade; });
    return items;
}

SkinInfo& SkinLogic::AddItem(const RefSkin& row) {
    // A save that has lost its id counter would hand out ids that are in use.
    int itemID = DataMgr::Instance().NewItemID();
    while (Owns(itemID)) itemID = DataMgr::Instance().NewItemID();

    // The vector holds pointers, so the returned reference stays good when later items make it
    // grow.
    SkinInfo& item = *mSkinInfos.emplace_back(std::make_unique<SkinInfo>(*this, itemID));
    item.SetSkinID(row.Index);
    mKeySkinItemIDs.Edit().push_back(item.mItemID);
    mKeySkinItemIDs.Save();
    return item;
}

SkinLogic::Items SkinLogic::RandomBox(int num, int probCommon, int probRare, int probEpic, int probLegndary) {
    Items items;
    for (int i = 0; i < num; ++i) {
        const int draw = engine::Random::Game().Range(0, probCommon + probRare + probEpic + probLegndary);
        const SkinGrade grade = GradeOfDraw(draw, {probCommon, probRare, probEpic, probLegndary});
        engine::Log::Info("RandomBox val:{},skinGrade:{}", draw, grade);
        AddDrawn(items, RandomPickByGrade(grade), grade);
    }
    return items;
}

SkinLogic::Items SkinLogic::SmallHatReward() {
    Items items;
    for (int i = 0; i < 2; ++i) {
        AddDrawn(items, RandomPickByGradeAndType(SkinGrade::Common, SkinType::Hat), SkinGrade::Common);
    }
    return items;
}

const RefSkin* SkinLogic::RandomPickByGrade(SkinGrade grade) {
    return RandomRow([=](const RefSkin& row) { return row.SkinGrade == grade; });
}

const RefSkin* SkinLogic::RandomPickByGradeAndType(SkinGrade grade, SkinType type) {
    return RandomRow([=](const RefSkin& row) { return row.SkinGrade == grade && row.SkinType == type; });
}

double SkinLogic::GetGlobalBuffVal(SkinGrade grade, double baseVal) {
    const GradeBonus bonus = BonusOf(grade);
    // For an epic skin and a base of 1000 this is 245 + 25 = 270.
    return baseVal * bonus.share + baseVal * bonus.extraShare;
}

float SkinLogic::GetGlobalBuffShowVal(SkinGrade grade) {
    return BonusOf(grade).shownPercent;
}

std::string SkinLogic::mEffectDesc() const {
    // A rare hat and an epic cloth give 9 + 27, shown as 36. With nothing worn the text is empty.
    float percent = 0;
    for (const SkinInfo* item : {mCurHat(), mCurCloth()}) {
        if (item) percent += GetGlobalBuffShowVal(item->mRefSkin().SkinGrade);
    }
    return percent > 0 ? Util::Format(engine::Translate("Profit+{0}%"), percent) : "";
}

void SkinLogic::ClearData() {
    mKeySkinItemIDs.ClearData();
    mKeyCurHat.ClearData();
    mKeyCurCloth.ClearData();
}

bool SkinLogic::Owns(int itemID) const {
    return std::ranges::count(mSkinInfos, itemID, &SkinInfo::mItemID) > 0;
}

SkinInfo* SkinLogic::Worn(int itemID, SkinType type) const {
    // 0 means an empty slot. The type test below turns down an id that was saved in the slot of
    // the other type.
    SkinInfo* item = itemID == 0 ? nullptr : SkinInfoOfItemID(itemID);
    return item && item->mRefSkin().SkinType == type ? item : nullptr;
}

// A null row adds nothing but a log entry, so a box can give fewer items than were asked for.
void SkinLogic::AddDrawn(Items& items, const RefSkin* row, SkinGrade grade) {
    if (row) {
        items.push_back(&AddItem(*row));
    } else {
        engine::Log::Error("{} has no {} item to draw", ProjectFolder::TableFile("Skin"), grade);
    }
}
