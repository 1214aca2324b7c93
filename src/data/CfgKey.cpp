#include "data/CfgKey.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/prefs/Prefs.h"
#include "framework/util/Time.h"

using namespace engine;

namespace Veltrix {
namespace {

constexpr std::string_view kDaySeparator = "__";

struct KeyNames {
    std::vector<std::string> names;
};

}  // namespace

std::vector<std::string>& CfgPublicData::mCfgKeys() {
    return RunLocal<KeyNames>().names;
}

CfgKeyBase::CfgKeyBase(std::string key) : mKey(std::move(key)) {
    auto& names = CfgPublicData::mCfgKeys();
    if (std::ranges::find(names, mKey) == names.end()) {
        names.push_back(mKey);
    } else {
        Log::Error("CfgKey has existed {}!", mKey);
    }
}

void CfgKeyBase::ClearData() {
    Prefs::Current().Delete(mKey);
    std::erase(CfgPublicData::mCfgKeys(), mKey);
}

void BoolCfgKey::Dispose() {
    Log::Info("BoolCfgKey Dispose");
}

IntDayCfgKey::IntDayCfgKey(std::string key, int defaultVal) : CfgKey(std::move(key), defaultVal) {
    if (IsPersistent()) mVal = LoadVal();
}

bool IntDayCfgKey::mIsExpired() const {
    return !mDayStr.empty() && mDayStr != Util::TodayStr();
}

void IntDayCfgKey::TryReload() const {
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
    if (mIsExpired() || parts.size() < 2) return mDefaultVal();
    return Util::ParseInt(parts[1]).value_or(mDefaultVal());
}

}  // namespace Veltrix
