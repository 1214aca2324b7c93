/*
 * Keeps a total that outlives single missions and hands it to a slot on request. ProcessMission
 * overwrites the slot's progress with the total, so callers change the counter first and process
 * it afterwards.
 */
#pragma once

#include <concepts>
#include <string>
#include <utility>

#include "framework/util/Numbers.h"
#include "modules/missions/MissionInfo.h"
#include "shell/BaseMoney.h"

/// A saved lifetime counter, from which the missions of one kind take their progress.
template <class T>
class MissionTrigger {
public:
    MissionTrigger(std::string key, T defaultVal) : mKeyData(std::move(key), defaultVal) {}

    void SetData(T value) { mKeyData.SetVal(value); }

    void IncData(T amount) {
        // Adding as double keeps an int counter from overflowing in the sum itself.
        const double sum = static_cast<double>(mKeyData.Val()) + amount;
        if constexpr (std::integral<T>) {
            SetData(Util::TruncateToInt(sum));
        } else {
            SetData(BaseMoney::Bounded(sum));
        }
    }

    void ProcessMission(MissionInfo* slot) const {
        // Null is accepted, so a caller can pass a failed lookup straight in.
        if (slot) slot->ResetData(mKeyData.Val());
    }

private:
    Veltrix::CfgKey<T> mKeyData;
};

using IntMT = MissionTrigger<int>;
using DoubleMT = MissionTrigger<double>;
