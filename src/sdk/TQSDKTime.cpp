/*
 * Counts minutes of play across sessions up to 300, saving and reporting each one. Start restores
 * the counters from Prefs or sets up a first run, and UpdateTime then adds up frame time until a
 * minute is full. The day count rests on the stored first date and freezes once it is positive,
 * which also ends the early-minutes event.
 */
#include "sdk/TQSDKTime.h"

#include "engine/core/ParseNumber.h"
#include "engine/core/Strings.h"
#include "engine/prefs/Prefs.h"
#include "sdk/SDKBundle.h"

namespace Tequora::Bundles::Internal {

using namespace engine;
using namespace std::chrono;

namespace {

constexpr float MINUTES = 60;
constexpr int TIME_LIMIT = 300;
constexpr int MAX_TIME = 49;
constexpr std::string_view MINUTES_EVENT = "minutes";
constexpr std::string_view THOUSAND_MINUTES_EVENT = "minutes_thousand";
constexpr std::string_view COUNT_MINUTE_KEY = "TQSDK_COUNT_MINUTE_KEY";
constexpr std::string_view FIRST_TQSDK_TIME_KEY = "TQSDK_FIRST_TIME_KEY";
constexpr std::string_view COUNT_DAY_KEY = "TQSDK_COUNT_DAY_KEY";

std::string DateText(year_month_day date) {
    return fmt::format("{}/{}/{} 12:00:00 AM", unsigned(date.month()), unsigned(date.day()), int(date.year()));
}

// The bound is checked before the caller narrows the value to a calendar field, so a huge number
// in a damaged save is rejected and cannot wrap into a plausible one.
std::optional<unsigned> ParseUpTo(std::string_view text, unsigned largest) {
    const auto value = ParseNumber<unsigned>(text);
    return value && *value <= largest ? value : std::nullopt;
}

// Reads back what DateText writes: "3/14/2024 12:00:00 AM" is cut at the first space and split
// into month, day and year. An impossible date such as 2/30/2024 passes the bounds but fails ok().
std::optional<sys_days> ParseDate(std::string_view text) {
    const auto parts = Split(text.substr(0, text.find(' ')), "/");
    if (parts.size() != 3) return std::nullopt;
    const auto m = ParseUpTo(parts[0], 12), d = ParseUpTo(parts[1], 31), y = ParseUpTo(parts[2], 9999);
    if (!m || !d || !y) return std::nullopt;
    const year_month_day date(year(static_cast<int>(*y)), month(*m), day(*d));
    return date.ok() ? std::optional(sys_days(date)) : std::nullopt;
}

}  // namespace

void TQSDKTime::Start() {
    const Prefs& prefs = Prefs::Current();
    m_countDayKey = prefs.FindInt(COUNT_DAY_KEY).value_or(0);
    // A missing count becomes -1, which marks the first run; a stored 0 is already a later one.
    m_countMinutes = prefs.FindInt(COUNT_MINUTE_KEY).value_or(-1);
    if (m_countMinutes < 0) {
        SetFirstTime(Time::TodayUtc());
        SetCountMinutes(0);
        LogMinutesEvent();
    } else {
        m_firstTime = ParseDate(prefs.FindString(FIRST_TQSDK_TIME_KEY).value_or("")).value_or(Time::TodayUtc());
    }
    RefreshDayCount();
}

void TQSDKTime::UpdateTime() {
    if (m_countMinutes >= TIME_LIMIT) return;
    countTime += Time::Delta();
    if (countTime < MINUTES) return;
    countTime = 0;
    SetCountMinutes(m_countMinutes + 1);
    LogMinutesEvent();
    RefreshDayCount();
}

void TQSDKTime::LogMinutesEvent() const {
    SDKBundle::TrackCustomEvent(THOUSAND_MINUTES_EVENT, m_countMinutes);
    // UpdateTime reports before it refreshes the day count, so the minute in which the UTC day
    // changes still counts as an early one.
    if (m_countDayKey <= 0 && m_countMinutes <= MAX_TIME) SDKBundle::TrackCustomEvent(MINUTES_EVENT, m_countMinutes);
}

int TQSDKTime::CheckDay() const {
    return static_cast<int>((Time::TodayUtc() - m_firstTime).count());
}

void TQSDKTime::SetCountMinutes(int minutes) {
    m_countMinutes = minutes;
    Prefs::Current().SetInt(COUNT_MINUTE_KEY, minutes);
}

void TQSDKTime::SetFirstTime(sys_days day) {
    m_firstTime = day;
    Prefs::Current().SetString(FIRST_TQSDK_TIME_KEY, DateText(day));
}

void TQSDKTime::RefreshDayCount() {
    // With a first run on 1 March and the next on 4 March, 3 is stored and stays. Zero or a
    // negative count is worked out again.
    if (m_countDayKey > 0) return;
    m_countDayKey = CheckDay();
    Prefs::Current().SetInt(COUNT_DAY_KEY, m_countDayKey);
}

}  // namespace Tequora::Bundles::Internal
