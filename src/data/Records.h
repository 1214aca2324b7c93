#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/Enums.h"
#include "data/RefBase.h"
#include "engine/render/Sprite.h"

/// One struct for each design table, with a field for each column. A sprite is empty when its cell names no file in
/// the project's "RefTextures" folder.
namespace K417Hospital {

/// A world. The game numbers worlds from 1 without end, and goes round the table's rows for them.
struct RefFactory : RefBase<RefFactory> {
    int Index = 0;
    std::string TemplateName;
    K417Hospital::FactoryType FactoryType{};
    std::vector<ProducerType> ProducerTypes;
    int MaxBlockLV = 0;
    float UnlockCost = 0;
    std::string Thumbnail;
    std::string Name;
    std::string Where;  ///< The file and line of its row, for messages.

    /// A world beyond the table gets a copy of its row that carries `id` as its index.
    static const RefFactory* GetRef(int id);
    /// The row that a world id comes round to.
    static int Loop2RealFacID(int id);

    engine::Asset<engine::Sprite> ThumbnailSprite() const;
    void LoadByLine(const RefRow& row);
};

/// A station type.
struct RefProducer : RefBase<RefProducer, ProducerType> {
    K417Hospital::ProducerType ProducerType{};
    std::string Name;
    std::string ProducerTemplate;
    std::string ProductTemplate;

    static constexpr std::string_view GetFirstKeyName() { return "ProducerType"; }
    static const RefProducer* GetRef(K417Hospital::ProducerType type) { return Find(type); }

    void LoadByLine(const RefRow& row);
};

/// A one-shot upgrade of a world.
struct RefTask : RefBase<RefTask> {
    int Index = 0;
    int FacID = 0;
    K417Hospital::TaskType TaskType{};
    std::string Title;
    std::string Desc;
    int Val = 0;
    float Cost = 0;
    std::string Where;  ///< The file and line of its row, for messages.

    static const RefTask* GetRef(int index) { return Find(index); }

    void LoadByLine(const RefRow& row);
};

/// A hat or a cloth.
struct RefSkin : RefBase<RefSkin> {
    int Index = 0;
    std::string Name;
    ::SkinType SkinType{};
    ::SkinGrade SkinGrade{};
    std::string Template;
    int Profit = 0;
    int Speed = 0;
    std::string BGStr;
    std::string IconStr;

    static const RefSkin* GetRef(int index) { return Find(index); }

    engine::Asset<engine::Sprite> BGSprite() const;
    engine::Asset<engine::Sprite> IconSprite() const;
    void LoadByLine(const RefRow& row);
};

}  // namespace K417Hospital

struct RefShop : RefBase<RefShop> {
    int ItemId = 0;
    ::CostType CostType{};
    ::RewardType RewardType{};
    int Cost = 0;
    std::string CostParam;
    int Value = 0;
    std::string ValueParam;
    std::string IconStr;
    std::string Desc;
    std::string Where;  ///< The file and line of its row, for messages.

    static constexpr std::string_view GetFirstKeyName() { return "ItemId"; }

    engine::Asset<engine::Sprite> ProjectIcon() const;
    void LoadByLine(const RefRow& row);
};

/// A permanent perk.
struct RefVault : RefBase<RefVault> {
    int Index = 0;
    ::VaultType VaultType{};
    double Cost = 0;
    std::string IconStr;
    std::string Title;
    std::string Desc;
    std::string EffectDesc;
    std::string Where;  ///< The file and line of its row, for messages.

    static const RefVault* GetRefByVaultType(::VaultType type) { return FirstWith(&RefVault::VaultType, type); }

    engine::Asset<engine::Sprite> IconSprite() const;
    void LoadByLine(const RefRow& row);
};

struct RefIcon : RefBase<RefIcon> {
    int Index = 0;
    ::RefIconType RefIconType{};
    std::string IconStr;

    static const RefIcon* GetRefByType(::RefIconType type) { return FirstWith(&RefIcon::RefIconType, type); }

    engine::Asset<engine::Sprite> ProjectIcon() const;
    void LoadByLine(const RefRow& row);
};

/// A slot of the wheel.
struct RefSpin : RefBase<RefSpin> {
    int Index = 0;
    ::RewardType RewardType{};
    int Value = 0;
    int Probability = 0;

    void LoadByLine(const RefRow& row);
};

/// A line of research.
struct RefUpgrade : RefBase<RefUpgrade> {
    int Index = 0;
    int FactoryID = 0;
    ::UpgradeType UpgradeType{};
    std::string Name;
    std::string IconStr;
    std::string Desc;
    int BaseCost = 0;
    float Profit = 0;
    ::ProfitType ProfitType{};
    int Max = 0;
    float GrindRate = 0;

    engine::Asset<engine::Sprite> ProjectIcon() const;
    void LoadByLine(const RefRow& row);
};

struct RefTipGift : RefBase<RefTipGift> {
    int Index = 0;
    ::TipGiftType TipGiftType{};
    std::string IconStr;
    std::string Desc;

    engine::Asset<engine::Sprite> ProjectIcon() const;
    void LoadByLine(const RefRow& row);
};

struct RefTipGuide : RefBase<RefTipGuide> {
    int Index = 0;
    ::TipGuideType TipGuideType{};
    std::string IconStr;
    std::string TitleIconStr;
    std::string Desc;
    float Time = 0;

    engine::Asset<engine::Sprite> ProjectIcon() const;
    engine::Asset<engine::Sprite> ProjectTitleIcon() const;
    void LoadByLine(const RefRow& row);
};

/// A piece of news.
struct RefTipNew : RefBase<RefTipNew> {
    int Index = 0;
    std::string Title;
    std::string IconStr;
    std::string Desc;

    engine::Asset<engine::Sprite> ProjectIcon() const;
    void LoadByLine(const RefRow& row);
};

struct RefMission : RefBase<RefMission> {
    int MissionId = 0;
    int IsActive = 0;
    ::MissionType MissionType{};
    int Condition = 0;
    std::string Desc;
    ::RewardType RewardType{};
    int RewardValue = 0;

    static constexpr std::string_view GetFirstKeyName() { return "MissionId"; }

    void LoadByLine(const RefRow& row);
};

struct RefAchievement : RefBase<RefAchievement> {
    int Index = 0;
    int FactoryID = 0;
    std::string Desc;
    int FloorID = 0;
    int Condition = 0;
    float Difficulty = 0;
    float Profit = 0;

    void LoadByLine(const RefRow& row);
};

/// A tutorial step.
struct RefGuide : RefBase<RefGuide> {
    int Index = 0;
    std::string ActType;
    std::string Desc;

    static const RefGuide* GetByActType(std::string_view actType) { return FirstWith(&RefGuide::ActType, actType); }

    void LoadByLine(const RefRow& row);
};
