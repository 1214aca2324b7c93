#pragma once

#include <any>
#include <string>
#include <utility>

#include "engine/core/Enum.h"

NAMED_ENUM(CheckStatus, Success, Fail, Fail_CoinNotEnough, Fail_MAX, Fail_InvalidCondition, Fail_InvalidCondition2,
           Fail_Locked, Fail_Unlocked, Fail_Wait, Fail_NotExisted, Fail_Existed, Fail_DoNothing, Fail_DiamondNotEnough,
           Fail_SilverNotEnough, Fail_BizNotEnough, Fail_CardNotEnough, Fail_PrestigeNotEnough);

/// The answer to whether something can be bought, unlocked or levelled, and if not, why.
struct CheckResult {
    static CheckResult DefaultSuccess() { return {true, CheckStatus::Success}; }
    static CheckResult DefaultFail() { return BuildFail(CheckStatus::Fail); }
    static CheckResult BuildSuccess(std::any data) { return {true, CheckStatus::Success, std::move(data)}; }
    static CheckResult BuildFail(CheckStatus status) { return {false, status}; }

    std::string ToString() const;

    bool mSuccess = false;
    CheckStatus mCheckStatus = CheckStatus::Fail;
    std::any mData{};  ///< A payload for the asker.
};
