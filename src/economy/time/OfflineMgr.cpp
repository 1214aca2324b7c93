/*
 * Turns time away into coins. OnPause stores a stamp on leaving; on return it takes the
 * difference, has the payment scheduled and tells the listeners of OnOfflineSeconds. Pay then adds
 * the share and may open the offer window.
 */
#include "economy/time/OfflineMgr.h"

#include <algorithm>

#include "economy/time/OfflineWindow.h"
#include "economy/vault/VaultMgr.h"
#include "framework/Simulation.h"
#include "framework/util/Time.h"
#include "shell/CoinMgr.h"
#include "shell/DataMgr.h"
#include "world/model/FactoryMgr.h"

namespace {

constexpr float kPaymentDelay = 1;

std::int64_t LongestPaidAbsence() {
    const auto cap = static_cast<float>(DataMgr::Instance().OfflineRewardMaxSeconds);
    // With a maximum of 7200 seconds and an effect of 1.5 this gives 10800. It is never negative,
    // which the clamp below needs.
    return std::max(0, Util::TruncateToInt(VaultMgr::EffectOf(VaultType::OfflineTimeMulti) * cap));
}

void Pay(std::int64_t secs, std::int64_t cap) {
    const DataMgr& data = DataMgr::Instance();
    const float share = data.OfflineRewardDefaultMulti * VaultMgr::EffectOf(VaultType::OfflineValMulti);
    CoinMgr::Instance().AddCoin(
        BaseMoney::Bounded(FactoryMgr::Instance().IncomeBasePerSec() * static_cast<double>(secs) * share));
    // An absence up to the minimum is paid without a window.
    if (OfflineWindow* window = secs > data.OfflineRewardMinSeconds ? OfflineWindow::Find() : nullptr)
        window->OpenWindow(secs, cap);
}

}  // namespace

void OfflineMgr::OnPause(bool pauseStatus) {
    const std::int64_t now = Util::CurrentSeconds();
    if (pauseStatus) return mKeyLastTimes.SetVal(now);

    const std::int64_t left = Util::SoundStamp(mKeyLastTimes.Val());
    // No stamp, so there is no absence to measure.
    if (left == 0) return;
    // Renewed at once, so a second return without a pause between does not pay the same time
    // again.
    mKeyLastTimes.SetVal(now);
    engine::Log::Info("passTime {}", now - left);
    OnOfflineSecondsLogic(now - left);
    OnOfflineSeconds.Invoke(now - left);
}

void OfflineMgr::OnOfflineSecondsLogic(std::int64_t secs) {
    const std::int64_t cap = LongestPaidAbsence();
    // A clock set back can make secs negative, which then counts as 0.
    Veltrix::Simulation::ScheduleCall(kPaymentDelay, [=] { Pay(std::clamp<std::int64_t>(secs, 0, cap), cap); });
}
