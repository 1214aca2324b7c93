/*
 * Keeps the register of key names taken in a run, and implements the day counter, which stores its
 * date in front of its value. The counter compares that date with today's on each read, so no
 * timer is needed at midnight.
 */
#include "data/CfgKey.h"

#include <unordered_set>

#include "engine/core/Runtime.h"
#include "engine/prefs/Prefs.h"
#include "framework/util/Time.h"

using namespace engine;

namespace Veltrix {
namespace {

constexpr std::string_view kDaySeparator = "__";

/// A table of a hundred thousand upgrades makes as many keys, so a name is looked up by its hash.
struct KeyNames {
    // The list keeps the order and the set answers lookups; both hold the same names, so `Take`
    // and `Free` must change them together.
    std::vector<std::string> names;
    std::unordered_set<std::string> taken;
};

}  // namespace

const std::vector<std::string>& CfgPublicData::mCfgKeys() {
    return RunLocal<KeyNames>().names;
}

bool CfgPublicData::Take(const std::string& name) {
    KeyNames& keys = RunLocal<KeyNames>();
    if (!keys.taken.insert(name).second) return false;
    keys.names.push_back(name);
    return true;
}

void CfgPublicData::Free(const std::string& name) {
    KeyNames& keys = RunLocal<KeyNames>();
    if (keys.taken.erase(name) != 0) std::erase(keys.names, name);
}

CfgKeyBase::CfgKeyBase(std::string key) : mKey(std::move(key)) {
    // A clash is only logged: the second key still works, on the same stored entry.
    if (!CfgPublicData::Take(mKey)) Log::Error("CfgKey has existed {}!", mKey);
}

void CfgKeyBase::ClearData() {
    Prefs::Current().Delete(mKey);
    CfgPublicData::Free(mKey);
}

void BoolCfgKey::Dispose() {
    Log::Info("BoolCfgKey Dispose");
}

IntDayCfgKey::IntDayCfgKey(std::string key, int defaultVal) : CfgKey(std::move(key), defaultVal) {
    // The base constructor has read the entry as a plain int, without its date, so the value is
    // loaded again here.
    if (IsPersistent()) mVal = LoadVal();
}

bool IntDayCfgKey::mIsExpired() const {
    return !mDayStr.empty() && mDayStr != Util::TodayStr();
}

void IntDayCfgKey::TryReload() const {
    // An old entry leaves its old date in `mDayStr`, so each read comes back here until a new
    // value is saved.
    if (mIsExpired()) mVal = LoadVal();
}

void IntDayCfgKey::SaveVal(const int& value) {
    mDayStr = Util::TodayStr();
    LocalSave::Set(Key(), fmt::format("{}{}{}", mDayStr, kDaySeparator, value));
}

int IntDayCfgKey::LoadVal() const {
    const std::string entry = LocalSave::GetString(Key());
    const auto parts = Split(entry, kDaySeparator, EmptyParts::Drop);
    if (parts.empty()) return mDefaultVal();
    mDayStr = parts[0];
    // An entry that has a date but no value gives the default too.
    if (mIsExpired() || parts.size() < 2) return mDefaultVal();
    return Util::ParseInt(parts[1]).value_or(mDefaultVal());
}

}  // namespace Veltrix
