#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "data/LocalSave.h"
#include "engine/core/Signal.h"

namespace Veltrix {

/// The names that keys have taken in this run, so that two owners of one entry are noticed.
struct CfgPublicData {
    /// In the order taken.
    static const std::vector<std::string>& mCfgKeys();
    /// False, and nothing changes, when the name is taken already.
    static bool Take(const std::string& name);
    static void Free(const std::string& name);
};

/// The part of a key that does not depend on its type.
class CfgKeyBase {
public:
    const std::string& Key() const { return mKey; }
    const std::string& PrefKey() const { return mKey; }

    /// Deletes the stored entry and frees the name. The value stays in memory, and the next assignment stores it again.
    void ClearData();

    /// On every assignment, after `OnChange`.
    engine::Signal<> OnChange0;

protected:
    CfgKeyBase() = default;
    explicit CfgKeyBase(std::string key);
    virtual ~CfgKeyBase() = default;

    bool IsPersistent() const { return !mKey.empty(); }

private:
    std::string mKey;
};

/// A value that is kept across runs. It is loaded once, read from memory and written through to the preferences store,
/// which reaches the disk with its next flush.
///
/// A key can be neither copied nor moved. An owner that learns the name late holds a `std::optional` of it.
template <class T>
class CfgKey : public CfgKeyBase {
public:
    CfgKey(std::string key, T defaultVal)
        : CfgKeyBase(std::move(key)),
          mVal(IsPersistent() ? LocalSave::Get(Key(), defaultVal) : defaultVal),
          mDefault(std::move(defaultVal)) {}

    /// A key without a name stores nothing.
    explicit CfgKey(T defaultVal) : mVal(defaultVal), mDefault(std::move(defaultVal)) {}

    const T& Val() const {
        TryReload();
        return mVal;
    }

    /// Stores and raises both events, also when the value is unchanged.
    void SetVal(T value) {
        if (IsPersistent()) SaveVal(value);
        const T old = std::exchange(mVal, value);
        OnChange.Invoke(value, old);
        OnChange0.Invoke();
    }

    /// For changing a list in place, which raises no event and is stored only by `Save`.
    T& Edit() {
        TryReload();
        return mVal;
    }

    void Save() {
        if (IsPersistent()) SaveVal(Val());
    }

    const T& mDefaultVal() const { return mDefault; }

    /// The new value, then the old one.
    engine::Signal<const T&, const T&> OnChange;

protected:
    virtual void TryReload() const {}
    virtual void SaveVal(const T& value) { LocalSave::Set(Key(), value); }

    mutable T mVal;

private:
    T mDefault;
};

using IntCfgKey = CfgKey<int>;
using LongCfgKey = CfgKey<std::int64_t>;
using FloatCfgKey = CfgKey<float>;
using DoubleCfgKey = CfgKey<double>;
using StringCfgKey = CfgKey<std::string>;
using IntListCfgKey = CfgKey<std::vector<int>>;
using DoubleListCfgKey = CfgKey<std::vector<double>>;
using StrListCfgKey = CfgKey<std::vector<std::string>>;
template <engine::NamedEnum E>
using EnumCfgKey = CfgKey<E>;

class BoolCfgKey : public CfgKey<bool> {
public:
    using CfgKey::CfgKey;

    void Dispose();
};

/// A counter for one local day. On any other date it reads as its default, and raises no event for that.
class IntDayCfgKey : public CfgKey<int> {
public:
    IntDayCfgKey(std::string key, int defaultVal);

    bool mIsExpired() const;

private:
    void TryReload() const override;
    void SaveVal(const int& value) override;
    int LoadVal() const;

    mutable std::string mDayStr;  ///< The date of the entry last read or written.
};

}  // namespace Veltrix
