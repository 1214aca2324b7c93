/*
 * Copies the cells of design-table rows into typed records, with one `LoadByLine` for each table.
 * Numbers whose use has limits are read through a `Range`, enums by member name, and pictures as
 * file names that the sprite accessors look up later through `ProjectFolder`. The project folder
 * must therefore be set before loading, as `GetSprite` already checks for the files. Worlds are
 * the special case: an id beyond the table is mapped back onto one of its rows and gets a copy of
 * that row, held in run-local state.
 */
#include "data/Records.h"

#include <limits>
#include <map>
#include <stdexcept>

#include "data/ProjectFolder.h"
#include "data/RefRow.h"
#include "framework/util/Objects.h"

using namespace engine;

namespace {

// What the columns' uses allow. A cost may be written beyond what a float holds, and then costs the most there is.
constexpr Range kCosts = Between(0, std::numeric_limits<double>::infinity());
/// Diamonds, seconds, counts and rewards that are added, negated or multiplied as whole numbers.
constexpr Range kWholeAmounts = Between(0, 1'000'000'000);
constexpr Range kTopLevels = Between(1, 10'000);
// Lies inside `kTopLevels` and stands in for a `MaxBlockLV` that is missing or refused: a cell of
// 0 gives 25.
constexpr int kFallbackTopLevel = 25;
/// A count of people or a factor of prices, for one upgrade.
constexpr Range kUpgradeValues = Between(1, 1000);
// Unlike `kTopLevels` this admits 0, so a `Max` of 0 is kept as written.
constexpr Range kResearchLevels = Between(0, 10'000);
/// Percents, shares and rates of growth.
constexpr Range kRates = Between(0, 1000);
// Two thousand slots at the upper bound add up to 2,000,000,000, which an int still holds.
constexpr Range kWeights = Between(0, 1'000'000);
// One year of 365 days, 31,536,000 seconds.
constexpr Range kSeconds = Between(0, 365 * 24 * 3600);

}  // namespace

namespace K417Hospital {
namespace {

// A `std::map` does not move its elements when others are added, so pointers handed out by
// `GetRef` stay valid. The copies are kept out of `cacheMap()`, whose size is the divisor in
// `Loop2RealFacID`; adding them there would change where later ids land.
struct LoopedWorlds {
    std::map<int, RefFactory> rows;
};

// Stricter than a plain enum column: a name that matches no member, letter case included, throws
// and so ends the loading of that row. Order and duplicates are kept.
std::vector<ProducerType> ParseProducerTypes(std::string_view cell) {
    std::vector<ProducerType> types;
    for (const std::string_view part : Split(cell, ",")) {
        const auto type = ParseEnumText<ProducerType>(part, LetterCase::Exact);
        if (!type) throw std::invalid_argument(fmt::format("\"{}\" in ProducerTypes is no ProducerType", part));
        types.push_back(*type);
    }
    return types;
}

}  // namespace

// Hides the base version. With 5 rows numbered 1 to 5, id 7 is not in the table, comes round to
// row 2, and returns a copy of row 2 with `Index` 7. Null is returned, after two log lines, when
// the mapped id has no row either, as with an empty table.
const RefFactory* RefFactory::GetRef(int id) {
    if (const RefFactory* stored = Find(id)) return stored;
    const RefFactory* real = Find(Loop2RealFacID(id));
    if (!real) {
        Log::Error("error RefMap key:{}", id);
        Log::Error("{}", NoRow(id));
        return nullptr;
    }
    // `try_emplace` keeps an entry that is already there, so asking again for the same id returns
    // the same pointer. The copy made for the argument is then discarded.
    RefFactory& looped = RunLocal<LoopedWorlds>().rows.try_emplace(id, Util::MemberwiseCopy(*real)).first->second;
    // The index is the one field that changes; `Where` still names the row that was copied.
    looped.Index = id;
    return &looped;
}

// Relies on the rows being numbered from 1 without gaps. With 5 rows, id 5 gives 4 % 5 + 1 = 5 and
// id 6 gives 5 % 5 + 1 = 1. An empty table returns the id itself, which avoids a division by zero.
// The 64-bit step keeps `id - 1` from overflowing at the smallest int.
int RefFactory::Loop2RealFacID(int id) {
    const auto count = static_cast<std::int64_t>(cacheMap().size());
    return count == 0 ? id : static_cast<int>((std::int64_t{id} - 1) % count + 1);
}

Asset<Sprite> RefFactory::ThumbnailSprite() const {
    Log::Info("thumbnail {}", ProjectFolder::ResPath("RefTextures/" + Thumbnail));
    return ProjectFolder::RefTexture(Thumbnail);
}

void RefFactory::LoadByLine(const RefRow& row) {
    Index = row.GetKey("Index");
    TemplateName = row.GetString("TemplateName");
    ProducerTypes = ParseProducerTypes(row.GetString("ProducerTypes"));
    // The qualified name is needed, because inside the struct `FactoryType` means the field. The
    // `::` before enum names further down does the same work.
    FactoryType = row.GetEnum<K417Hospital::FactoryType>("FactoryType");
    MaxBlockLV = row.GetInt("MaxBlockLV", kTopLevels, kFallbackTopLevel);
    // `kCosts` has no upper end, so a cost of 1e40, too large for a float, is stored as infinity
    // and not replaced by the fallback.
    UnlockCost = row.GetFloat("UnlockCost", kCosts);
    Thumbnail = row.GetSprite("Thumbnail");
    Name = row.GetString("Name");
    Where = row.Where();
}

void RefProducer::LoadByLine(const RefRow& row) {
    // The key of this table is an enum, so it is read by member name and not with `GetKey`.
    ProducerType = row.GetEnum<K417Hospital::ProducerType>("ProducerType");
    Name = row.GetString("Name");
    ProducerTemplate = row.GetString("ProducerTemplate");
    ProductTemplate = row.GetString("ProductTemplate");
}

void RefTask::LoadByLine(const RefRow& row) {
    Index = row.GetKey("Index");
    // Worlds count from 1, so an upgrade for another would never be offered.
    FacID = row.GetRequiredInt("FacID", AtLeast(1));
    TaskType = row.GetEnum<K417Hospital::TaskType>("TaskType");
    Title = row.GetString("Title");
    Desc = row.GetString("Desc");
    // The fallback of 1 is the low end of `kUpgradeValues`, so a refused cell still leaves a value
    // inside the range.
    Val = row.GetInt("Val", kUpgradeValues, 1);
    Cost = row.GetFloat("Cost", kCosts);
    Where = row.Where();
}

Asset<Sprite> RefSkin::BGSprite() const {
    return ProjectFolder::RefTexture(BGStr);
}

Asset<Sprite> RefSkin::IconSprite() const {
    return ProjectFolder::RefTexture(IconStr);
}

void RefSkin::LoadByLine(const RefRow& row) {
    Index = row.GetKey("Index");
    Name = row.GetString("Name");
    SkinType = row.GetEnum<::SkinType>("SkinType");
    SkinGrade = row.GetEnum<::SkinGrade>("SkinGrade");
    Template = row.GetString("Template");
    // Read as whole numbers although `kRates` also serves float columns: 12.5 lies in the range
    // but is refused here.
    Profit = row.GetInt("Profit", kRates);
    Speed = row.GetInt("Speed", kRates);
    BGStr = row.GetSprite("BGStr");
    IconStr = row.GetSprite("IconStr");
}

}  // namespace K417Hospital

Asset<Sprite> RefShop::ProjectIcon() const {
    return ProjectFolder::RefTexture(IconStr);
}

void RefShop::LoadByLine(const RefRow& row) {
    ItemId = row.GetKey("ItemId");
    CostType = row.GetEnum<::CostType>("CostType");
    RewardType = row.GetEnum<::RewardType>("RewardType");
    // Two amounts at the limit of `kWholeAmounts` add up to 2,000,000,000, still within an int.
    Cost = row.GetInt("Cost", kWholeAmounts);
    CostParam = row.GetString("CostParam");
    Value = row.GetInt("Value", kWholeAmounts);
    ValueParam = row.GetString("ValueParam");
    IconStr = row.GetSprite("IconStr");
    Desc = row.GetString("Desc");
    Where = row.Where();
}

Asset<Sprite> RefVault::IconSprite() const {
    return ProjectFolder::RefTexture(IconStr);
}

void RefVault::LoadByLine(const RefRow& row) {
    Index = row.GetKey("Index");
    // A double, so a cost beyond the range of a float stays finite here, unlike `UnlockCost` and
    // `RefTask::Cost`.
    Cost = row.GetDouble("Cost", kCosts);
    VaultType = row.GetEnum<::VaultType>("VaultType");
    IconStr = row.GetSprite("IconStr");
    Title = row.GetString("Title");
    Desc = row.GetString("Desc");
    EffectDesc = row.GetString("EffectDesc");
    Where = row.Where();
}

Asset<Sprite> RefIcon::ProjectIcon() const {
    return ProjectFolder::RefTexture(IconStr);
}

void RefIcon::LoadByLine(const RefRow& row) {
    Index = row.GetKey("Index");
    // The type need not be unique: `GetRefByType` returns the first row that has it.
    RefIconType = row.GetEnum<::RefIconType>("RefIconType");
    IconStr = row.GetSprite("IconStr");
}

void RefSpin::LoadByLine(const RefRow& row) {
    Index = row.GetKey("Index");
    RewardType = row.GetEnum<::RewardType>("RewardType");
    Value = row.GetInt("Value", kWholeAmounts);
    Probability = row.GetInt("Probability", kWeights);
}

Asset<Sprite> RefUpgrade::ProjectIcon() const {
    return ProjectFolder::RefTexture(IconStr);
}

void RefUpgrade::LoadByLine(const RefRow& row) {
    Index = row.GetKey("Index");
    // Read without a range, so `RefRow` applies no limits to this column and logs no warning about
    // its value.
    FactoryID = row.GetInt("FactoryID");
    UpgradeType = row.GetEnum<::UpgradeType>("UpgradeType");
    Name = row.GetString("Name");
    IconStr = row.GetSprite("IconStr");
    Desc = row.GetString("Desc");
    BaseCost = row.GetInt("BaseCost", kWholeAmounts);
    // A float, so fractions such as 0.5 are kept, while `BaseCost` and `Max` refuse them.
    Profit = row.GetFloat("Profit", kRates);
    ProfitType = row.GetEnum<::ProfitType>("ProfitType");
    Max = row.GetInt("Max", kResearchLevels);
    GrindRate = row.GetFloat("GrindRate", kRates);
}

Asset<Sprite> RefTipGift::ProjectIcon() const {
    return ProjectFolder::RefTexture(IconStr);
}

void RefTipGift::LoadByLine(const RefRow& row) {
    Index = row.GetKey("Index");
    TipGiftType = row.GetEnum<::TipGiftType>("TipGiftType");
    IconStr = row.GetSprite("IconStr");
    Desc = row.GetString("Desc");
}

Asset<Sprite> RefTipGuide::ProjectIcon() const {
    return ProjectFolder::RefTexture(IconStr);
}

Asset<Sprite> RefTipGuide::ProjectTitleIcon() const {
    return ProjectFolder::RefTexture(TitleIconStr);
}

void RefTipGuide::LoadByLine(const RefRow& row) {
    Index = row.GetKey("Index");
    TipGuideType = row.GetEnum<::TipGuideType>("TipGuideType");
    IconStr = row.GetSprite("IconStr");
    // Checked apart from `IconStr`, so a missing title picture gets a message of its own.
    TitleIconStr = row.GetSprite("TitleIconStr");
    Desc = row.GetString("Desc");
    Time = row.GetFloat("Time", kSeconds);
}

Asset<Sprite> RefTipNew::ProjectIcon() const {
    return ProjectFolder::RefTexture(IconStr);
}

void RefTipNew::LoadByLine(const RefRow& row) {
    Index = row.GetKey("Index");
    Title = row.GetString("Title");
    IconStr = row.GetSprite("IconStr");
    Desc = row.GetString("Desc");
}

void RefMission::LoadByLine(const RefRow& row) {
    MissionId = row.GetKey("MissionId");
    // Stays the integer from the cell; it does not go through `GetBool`, which looks for the words
    // true and false.
    IsActive = row.GetInt("IsActive");
    MissionType = row.GetEnum<::MissionType>("MissionType");
    Condition = row.GetInt("Condition", kWholeAmounts);
    Desc = row.GetString("Desc");
    RewardType = row.GetEnum<::RewardType>("RewardType");
    RewardValue = row.GetInt("RewardValue", kWholeAmounts);
}

void RefAchievement::LoadByLine(const RefRow& row) {
    Index = row.GetKey("Index");
    FactoryID = row.GetInt("FactoryID");
    Desc = row.GetString("Desc");
    FloorID = row.GetInt("FloorID");
    Condition = row.GetInt("Condition", kWholeAmounts);
    Difficulty = row.GetFloat("Difficulty", kRates);
    Profit = row.GetFloat("Profit", kRates);
}

void RefGuide::LoadByLine(const RefRow& row) {
    Index = row.GetKey("Index");
    // Free text that is not checked against an enum. A misspelt value loads without a message and
    // shows up later as a null from `GetByActType`.
    ActType = row.GetString("ActType");
    Desc = row.GetString("Desc");
}
