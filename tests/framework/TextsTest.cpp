/*
 * Pins down how the framework's helpers turn numbers, times and format strings into text and back,
 * and how random picks behave at their bounds. Most tests loop over a table of inputs with the
 * expected result beside each one. The tests that depend on a log, the wall clock or random draws
 * create a Sandbox before they call a helper.
 */
#include <limits>
#include <set>

#include "framework/util/Format.h"
#include "framework/util/Numbers.h"
#include "framework/util/Random.h"
#include "framework/util/Time.h"
#include "support/Sandbox.h"

using testing::ElementsAre;

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kLargest = std::numeric_limits<double>::max();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

NAMED_ENUM(Grade, Common, Rare);

// From 1000 up, amounts show three significant digits and a unit that grows by 1000: K, B, then
// letter pairs from aa at 1e15. The pair dt has index 3 * 26 + 19 = 97, hence 1e15 * 1000^97 =
// 1e306, and the largest double reads 180dt. Rounding does not carry into the next unit, so 999999
// gives 1000K, and negative amounts get no unit.
TEST(Numbers, ShortTexts) {
    const struct {
        double number;
        const char *rounded, *floored, *withDecimals;
    } cases[] = {
        {0, "0", "0", "0"},
        {0.5, "0", "0", "0.5"},
        {1.5, "2", "1", "1.5"},
        {2.5, "2", "2", "2.5"},
        {-0.001, "0", "-1", "0"},
        {12.345, "12", "12", "12.34"},
        {999.5, "1000", "999", "999.5"},
        {1000, "1K", "1K", "1K"},
        {1235, "1.24K", "1.23K", "1.24K"},
        {1245, "1.25K", "1.24K", "1.25K"},
        {12345, "12.3K", "12.3K", "12.3K"},
        {999999, "1000K", "999K", "1000K"},
        {1.5e9, "1.5B", "1.5B", "1.5B"},
        {1e15, "1aa", "1aa", "1aa"},
        {1e18, "1ab", "1ab", "1ab"},
        {2.5001e93, "2.5ba", "2.5ba", "2.5ba"},
        {kLargest, "180dt", "179dt", "180dt"},
        {-5000, "-5000", "-5000", "-5000"},
        {-1e20, "-1E+20", "-1E+20", "-1E+20"},
        {-kInfinity, "inf", "inf", "inf"},
        {kNaN, "NaN", "NaN", "NaN"},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(Util::ShortStr(each.number, false, false), each.rounded);
        EXPECT_EQ(Util::ShortStr(each.number, false, true), each.floored);
        EXPECT_EQ(Util::ShortStr(each.number, true, false), each.withDecimals);
    }
}

// What cannot be read gives 0, and the rows mark the borders: spaces may surround a plain number
// but not follow a unit, and a comma needs a digit before it and may not follow the decimal point.
// A unit too large for a double gives infinity, yet 0ga must stay 0, since zero times infinity is
// NaN.
TEST(Numbers, ReadingWithUnits) {
    const std::pair<const char*, double> cases[] = {
        {"1e3", 1000},   {" +1,234.5 ", 1234.5},
        {"-.5", -0.5},   {"1.5K", 1500},
        {"1.5 k", 1500}, {"1,000k", 1e6},
        {"2AB", 2e18},   {"1bb", 1e96},
        {"1ae", 1e27},   {"1ga", kInfinity},
        {"0ga", 0},      {"1.5k ", 0},
        {"k", 0},        {"", 0},
        {"1ea", 0},      {"nan", 0},
        {"-inf", 0},     {"0x10", 0},
        {"+-1", 0},      {",1", 0},
        {"1.5,0", 0},    {"1e999", 0},
        {"\xff\xfe", 0},
    };
    for (const auto& [text, number] : cases) EXPECT_DOUBLE_EQ(Util::Str2Double(text), number) << text;

    EXPECT_EQ(Util::Str2Int("-1.9"), -1);
    // Values outside int stop at its ends, even an infinite one: -1gz overflows a double before it
    // is narrowed.
    EXPECT_EQ(Util::Str2Int("3B"), 2147483647);
    EXPECT_EQ(Util::Str2Int("-1gz"), -2147483648);
    EXPECT_EQ(Util::Str2Float("0.1"), 0.1f);
    EXPECT_EQ(Util::Str2Float("-1e300"), -kInfinity);
}

TEST(Numbers, AStrictReadReportsWhatItCannotRead) {
    Sandbox box;
    double value = 0;
    EXPECT_TRUE(Util::TryDoubleParse("2.5", value));
    EXPECT_EQ(value, 2.5);
    EXPECT_FALSE(Util::TryDoubleParse("2k", value));
    EXPECT_EQ(value, 0);
    EXPECT_THAT(box.log.TakeErrors(), ElementsAre(testing::StartsWith("2k Error:")));
}

TEST(Numbers, OtherTexts) {
    const std::pair<std::string, const char*> cases[] = {
        {Util::GeneralStr(0.1 + 0.2), "0.3"},
        {Util::GeneralStr(999999999999999.0), "999999999999999"},
        {Util::GeneralStr(1e15), "1E+15"},
        {Util::GeneralStr(1e-4), "0.0001"},
        {Util::GeneralStr(1e-5), "1E-05"},
        {Util::GeneralStr(1.1f), "1.1"},
        {Util::PercentStr(0.125), "12%"},
        {Util::PercentStr(0.135), "14%"},
        {Util::BytesToReadableValue(512), "512.00 B"},
        {Util::BytesToReadableValue(1536), "1.50 KB"},
        {Util::BytesToReadableValue(1023 * 1024), "1,023.00 KB"},
        {Util::BytesToReadableValue(std::int64_t{1} << 60), "1152921504606846976"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);

    // The second argument counts significant digits, and the rest is floored: 129.456 gives 120
    // rather than 130, and -123.456 moves down to -123.5.
    EXPECT_EQ(Util::Retain(129.456, 2), 120);
    EXPECT_EQ(Util::Retain(-123.456, 4), -123.5);
    EXPECT_EQ(Util::Retain(0.012345, 2), 0.012);
}

TEST(Format, FillsInPlaceholders) {
    const std::pair<std::string, const char*> cases[] = {
        {Util::Format("{1} {0} {1}", "beds", 3), "3 beds 3"},
        {Util::Format("{0} {1} {2} {3}", 1.1f, 0.1 + 0.2, Grade::Rare, true), "1.1 0.3 Rare True"},
        {Util::Format("{{{0}}} 表", 7), "{7} 表"},
        {Util::Format("{0:F1} {1:F} {2:F0}", 0.25, 3, -0.2), "0.3 3.00 0"},
        {Util::Format("{0:N0} {1:P0} {2:D3}", -123456.7, 0.5, -7), "-123,457 50% -007"},
        {Util::Format("{0:.00} {1:.00} {2:0.##} {3:00.#}", 0.5, 12, 0.5, 3), ".50 12.00 0.5 03"},
        {Util::Format("{0:F1} {0:0.#} {0:N}", kInfinity), "Infinity Infinity Infinity"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);
}

// One bad placeholder leaves the whole text untouched: with a single argument, "{0} and {1}" keeps
// its valid {0} too.
TEST(Format, AFaultyTextStaysAsItStands) {
    for (const char* text :
         {"{0} and {1}", "{0} {", "} {0}", "{}", "{x}", "{-1}", "{0:Q}", "{0:F999999}", "{99999999999}"}) {
        EXPECT_EQ(Util::Format(text, 1), text);
    }
}

// Fractions are cut, not rounded, and seconds stop at the largest int: 2147483647 is 24855 days, 3
// hours, 14 minutes and 7 seconds. Exactly 0 shows dashes unless the second argument is true.
TEST(Time, Countdowns) {
    const std::pair<float, const char*> cases[] = {
        {0, "--:--"},      {0.5f, "00:00"},           {59.9f, "00:59"},      {3599, "59:59"},         {3600, "1:00:00"},
        {7199, "1:59:59"}, {86399, "23:59:59"},       {86400, "1D 0:00:00"}, {302709, "3D 12:05:09"}, {-5, "00:00"},
        {kNaN, "00:00"},   {1e30f, "24855D 3:14:07"},
    };
    for (const auto& [seconds, text] : cases) EXPECT_EQ(Util::GetTimeDesc(seconds, false), text);
    EXPECT_EQ(Util::GetTimeDesc(0, true), "00:00");
}

TEST(Time, StampsCountFromYearOne) {
    Sandbox box;
    box.wallClock = std::chrono::local_days(2000y / 1 / 1) + 750ms;
    // From the first day of year 1 to 2000-01-01 there are 730119 days of 86400 seconds; the 750
    // ms are dropped here and kept by the double.
    EXPECT_EQ(Util::CurrentSeconds(), 63082281600);
    EXPECT_NEAR(Util::CurrentSecondsOfDouble(), 63082281600.75, 1e-4);
    EXPECT_EQ(Util::TodayStr(), "2000_01_01");
}

TEST(RandomPicks, ReachBothEnds) {
    Sandbox box;
    constexpr int kTop = std::numeric_limits<int>::max();
    std::set<int> ranged, topmost, picked;
    for (int draw = 0; draw < 100; ++draw) {
        ranged.insert(Util::RangeWithMax(0, 2));
        // With the top at the largest int, an exclusive bound of top + 1 would overflow.
        topmost.insert(Util::RangeWithMax(kTop - 1, kTop));
        picked.insert(Util::RandomPick(std::vector{4, 5, 6}));
    }
    EXPECT_THAT(ranged, ElementsAre(0, 1, 2));
    EXPECT_THAT(topmost, ElementsAre(kTop - 1, kTop));
    EXPECT_EQ(Util::RangeWithMax(kTop, kTop), kTop);
    EXPECT_EQ(Util::RangeWithMax(3, 1), 3);
    EXPECT_THAT(picked, ElementsAre(4, 5, 6));
    EXPECT_EQ(Util::RandomPick(std::vector<int*>()), nullptr);
}

}  // namespace
