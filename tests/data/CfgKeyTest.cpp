/*
 * Checks how typed keys turn values into stored entries and back, what they make of entries they
 * did not write, and when they store, announce and reset. The Keys fixture restarts its sandbox
 * between writing and reading, so that a value has to come back from the store rather than from a
 * live key. EditedSave instead writes a save folder directly and opens a runtime on it.
 */
#include <cmath>
#include <limits>

#include "data/CfgKey.h"
#include "data/Enums.h"
#include "engine/prefs/Prefs.h"
#include "engine/prefs/SaveFolder.h"
#include "support/Sandbox.h"

using namespace engine;
using namespace Veltrix;
using testing::ElementsAre;
using Texts = std::vector<std::string>;

namespace {

struct Keys : testing::Test {
    /// Assigns `value`, and expects `stored` in the store and `reread` in the next run.
    template <class T>
    void ExpectRoundTrip(T value, const PrefValue& stored, T reread) {
        box.Restart();
        // The key is a temporary that is gone after this statement, so the check below reads the
        // store itself and the last one builds a new key.
        CfgKey<T>("Key", T{}).SetVal(value);
        EXPECT_EQ(*Prefs::Current().Find("Key"), stored);
        box.Restart();
        EXPECT_EQ(CfgKey<T>("Key", T{}).Val(), reread);
    }

    /// What a new key makes of a stored text.
    template <class Key, class T>
    T Read(const char* stored, T fallback) {
        box.Restart();
        // Writing past the key lets a test plant text that no key would store.
        Prefs::Current().SetString("Key", stored);
        return Key("Key", fallback).Val();
    }

    Sandbox box;
};

TEST_F(Keys, EachTypeHasItsStoredForm) {
    using Limits = std::numeric_limits<double>;
    ExpectRoundTrip(-7, -7, -7);
    ExpectRoundTrip(true, 1, true);
    ExpectRoundTrip(false, 0, false);
    ExpectRoundTrip(0.25f, 0.25, 0.25f);
    // The sum is 0.30000000000000004 as a double; 15 significant digits shorten it to 0.3, so the
    // tiny excess is lost on purpose of the format.
    ExpectRoundTrip(0.1 + 0.2, "0.3", 0.3);
    ExpectRoundTrip(1.5e21, "1.5E+21", 1.5e21);
    // Rounded to 15 digits the largest double would end in 232, which is out of range and would
    // read back as infinity. The expected text ends in 231, so the value stays finite.
    ExpectRoundTrip(Limits::max(), "1.79769313486231E+308", 1.79769313486231e308);
    ExpectRoundTrip(Limits::infinity(), "Infinity", Limits::infinity());
    // NaN is stored under its name but reads as the fallback, here 0.
    ExpectRoundTrip(Limits::quiet_NaN(), "NaN", 0.0);
    ExpectRoundTrip<std::int64_t>(-64030737600, "-64030737600", -64030737600);
    ExpectRoundTrip<std::string>("中文", "中文", "中文");
    ExpectRoundTrip(CostType::AD, "AD", CostType::AD);
    // A value without a name is stored as its number.
    ExpectRoundTrip(CostType{3}, "3", CostType{3});
    // Texts are joined by two commas and numbers by one. The empty text leaves four commas in a
    // row, and is dropped on reading.
    ExpectRoundTrip<Texts>({"a", "", "b"}, "a,,,,b", {"a", "b"});
    ExpectRoundTrip<std::vector<int>>({1, -2}, "1,-2", {1, -2});
    ExpectRoundTrip<std::vector<double>>({0.5, 1e20}, "0.5,1E+20", {0.5, 1e20});
}

TEST_F(Keys, DamagedEntriesReadSafely) {
    EXPECT_EQ(DoubleCfgKey("Absent", 10).Val(), 10);
    EXPECT_EQ(Read<DoubleCfgKey>("abc", 10.0), 10);
    EXPECT_EQ(Read<DoubleCfgKey>("NaN", 10.0), 10);
    EXPECT_EQ(Read<DoubleCfgKey>("1,234.5", 10.0), 1234.5);
    // A double out of range becomes an infinity or 0, while a whole number out of range, as below,
    // gives the fallback.
    EXPECT_EQ(Read<DoubleCfgKey>("1e400", 10.0), HUGE_VAL);
    EXPECT_EQ(Read<DoubleCfgKey>("-1e400", 10.0), -HUGE_VAL);
    EXPECT_EQ(Read<DoubleCfgKey>("1e-400", 10.0), 0);
    EXPECT_EQ(Read<LongCfgKey>("99999999999999999999", std::int64_t{10}), 10);
    EXPECT_EQ(Read<LongCfgKey>("soon", std::int64_t{10}), 10);
    EXPECT_EQ(Read<IntCfgKey>("5", 10), 10);
    EXPECT_EQ(Read<EnumCfgKey<CostType>>("diamond", CostType::Free), CostType::Diamond);
    EXPECT_EQ(Read<EnumCfgKey<CostType>>("Gold", CostType::Free), CostType::Free);
    // Bad items are dropped one by one: the gap, the x and a number too large for an int go, while
    // 1 and 3 stay.
    EXPECT_THAT(Read<IntListCfgKey>("1,,x,3,99999999999", std::vector{9}), ElementsAre(1, 3));
    EXPECT_THAT(Read<IntListCfgKey>(" ", std::vector{9}), ElementsAre(9));
    EXPECT_THAT(Read<StrListCfgKey>("", Texts{"x"}), ElementsAre());

    EXPECT_EQ(Read<IntDayCfgKey>("2030_01_15__4", 9), 4);
    // The sandbox's day is 2030-01-15, so an entry of the 16th counts as another day's and gives
    // the fallback, as do those without a usable number.
    for (const char* entry : {"2030_01_15__", "2030_01_15", "2030_01_15__x", "2030_01_16__4", "__", ""}) {
        EXPECT_EQ(Read<IntDayCfgKey>(entry, 9), 9) << entry;
    }

    Prefs::Current().SetInt("Flag", 2);
    // A stored 2 reads as false, not as the fallback of true.
    EXPECT_FALSE(BoolCfgKey("Flag", true).Val());
}

/// What an editor of the file writes with SQL is an INTEGER or a REAL, whatever the game writes under that key.
TEST(EditedSave, ANumberReadsAsItselfUnderAKeyOfAnyKind) {
    const TempFolder folder;
    SaveFolder(folder.Path())
        .Commit({
            {"Int", std::int64_t{100000}},
            {"IntGivenReal", 7.0},
            {"IntGivenHalf", 2.5},
            {"IntGivenTooMuch", 3e9},
            {"Bool", std::int64_t{1}},
            {"BoolGivenReal", 1.0},
            {"FloatGivenInteger", std::int64_t{3}},
            {"Double", std::int64_t{100000}},
            {"DoubleGivenReal", 2.5},
            {"DoubleGivenInfinity", HUGE_VAL},
            {"Long", std::int64_t{1893456000}},
            {"LongGivenReal", 1e15},
            {"LongGivenHalf", 0.5},
            {"String", std::int64_t{42}},
            {"StringGivenReal", 0.5},
            {"Enum", std::int64_t{2}},
            {"IntList", std::int64_t{7}},
            {"DoubleList", 0.5},
        });
    const Runtime runtime({.prefsStorage = [&] { return std::make_shared<SaveFolder>(folder.Path()); }});

    EXPECT_EQ(IntCfgKey("Int", 10).Val(), 100000);
    EXPECT_EQ(IntCfgKey("IntGivenReal", 10).Val(), 7);
    // A real number is taken only when it is whole and fits: 7.0 reads as 7, but 2.5 and 3e9,
    // which is beyond 2147483647, give the fallback.
    EXPECT_EQ(IntCfgKey("IntGivenHalf", 10).Val(), 10);
    EXPECT_EQ(IntCfgKey("IntGivenTooMuch", 10).Val(), 10);
    EXPECT_TRUE(BoolCfgKey("Bool", false).Val());
    EXPECT_TRUE(BoolCfgKey("BoolGivenReal", false).Val());
    EXPECT_EQ(FloatCfgKey("FloatGivenInteger", 10).Val(), 3.0f);
    EXPECT_EQ(DoubleCfgKey("Double", 10).Val(), 100000.0);
    EXPECT_EQ(DoubleCfgKey("DoubleGivenReal", 10).Val(), 2.5);
    EXPECT_EQ(DoubleCfgKey("DoubleGivenInfinity", 10).Val(), HUGE_VAL);
    EXPECT_EQ(LongCfgKey("Long", 10).Val(), 1893456000);
    EXPECT_EQ(LongCfgKey("LongGivenReal", 10).Val(), 1'000'000'000'000'000);
    EXPECT_EQ(LongCfgKey("LongGivenHalf", 10).Val(), 10);
    EXPECT_EQ(StringCfgKey("String", "").Val(), "42");
    EXPECT_EQ(StringCfgKey("StringGivenReal", "").Val(), "0.5");
    EXPECT_EQ(EnumCfgKey<CostType>("Enum", CostType::Free).Val(), CostType::Diamond);
    EXPECT_THAT(IntListCfgKey("IntList", {}).Val(), ElementsAre(7));
    EXPECT_THAT(DoubleListCfgKey("DoubleList", {}).Val(), ElementsAre(0.5));
}

TEST_F(Keys, EveryAssignmentIsStoredAndThenAnnounced) {
    Tracked owner;
    IntCfgKey level("Level", 1);
    std::string heard;
    level.OnChange0.Add(&owner, [&] { heard += fmt::format("stored {}; ", LocalSave::Get("Level", 0)); });
    level.OnChange.Add(&owner, [&](int now, int old) { heard += fmt::format("{}>{} ", old, now); });
    EXPECT_FALSE(LocalSave::HasKey("Level"));
    level.SetVal(1);
    level.SetVal(2);
    // Setting the value it already has is announced too. OnChange runs before OnChange0 although
    // it was added second, and OnChange0 already finds the new value in the store.
    EXPECT_EQ(heard, "1>1 stored 1; 1>2 stored 2; ");
}

TEST_F(Keys, AnEditedListIsStoredBySave) {
    IntListCfgKey ids("Ids", {});
    ids.Edit().push_back(4);
    // Edit changes the list in memory only; without Save the change would not reach the store.
    EXPECT_FALSE(LocalSave::HasKey("Ids"));
    ids.Save();
    EXPECT_EQ(Prefs::Current().FindString("Ids"), "4");
}

TEST_F(Keys, ClearingDeletesTheEntryAndFreesTheName) {
    IntCfgKey first("Level", 1);
    first.SetVal(5);
    EXPECT_EQ(IntCfgKey("Level", 1).Val(), 5);
    EXPECT_THAT(box.log.TakeErrors(), ElementsAre("CfgKey has existed Level!"));

    first.ClearData();
    // Clearing removes the entry but leaves this key's own value. A new key of that name starts
    // from its default of 1, and the old key can still write under the name.
    EXPECT_EQ(first.Val(), 5);
    EXPECT_EQ(IntCfgKey("Level", 1).Val(), 1);
    first.SetVal(6);
    EXPECT_EQ(LocalSave::Get("Level", 0), 6);
}

TEST_F(Keys, AKeyWithoutANameStoresNothing) {
    IntCfgKey scratch(1);
    scratch.SetVal(2);
    scratch.Save();
    EXPECT_EQ(scratch.Val(), 2);
    EXPECT_FALSE(LocalSave::HasKey(""));
}

TEST_F(Keys, ADailyCounterStartsOverAtMidnight) {
    IntDayCfgKey spins("Spins", 1);
    spins.SetVal(3);
    // The clock starts at noon, so this is one minute before midnight.
    box.wallClock += 11h + 59min;
    EXPECT_EQ(spins.Val(), 3);
    box.wallClock += 1min;
    EXPECT_EQ(spins.Val(), 1);
    // Reading on the new day gives the default but leaves yesterday's entry as it was; the next
    // write replaces it.
    EXPECT_EQ(Prefs::Current().FindString("Spins"), "2030_01_15__3");
    spins.SetVal(2);
    EXPECT_EQ(Prefs::Current().FindString("Spins"), "2030_01_16__2");

    box.wallClock += 24h;
    spins.Save();
    // Save on a later day stores the default of 1 under the new date, not the 2 left from the day
    // before.
    EXPECT_EQ(Prefs::Current().FindString("Spins"), "2030_01_17__1");
}

}  // namespace
