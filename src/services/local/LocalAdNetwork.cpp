/*
 * Plays out the life of an ad without a network: a load finishes after a delay, a show uses up the
 * loaded ad and opens a card, and the card's end reports the reward and the closing. Events go out
 * through Replies, so a caller hears of them on a later frame than its call. The banner goes its
 * own way: loading, showing, hiding and destroying it end in RefreshBanner, which brings the
 * screen in line with the flags.
 */
#include "services/local/LocalAdNetwork.h"

#include "engine/core/Device.h"
#include "engine/ui/Canvas.h"
#include "services/local/Replies.h"
#include "services/local/Views.h"

namespace services {

using namespace engine;

namespace {

constexpr double kLoadSeconds = 1;
constexpr double kRewardedSeconds = 5;
constexpr double kInterstitialSeconds = 2;

/// US dollars for one impression, by `AdFormat`.
constexpr std::array kRevenue{0.004, 0.012, 0.0005};

}  // namespace

void LocalAdNetwork::SetUserConsent(bool consented) {
    Log::Info("Local ads: the player has {}consented", consented ? "" : "not ");
}

void LocalAdNetwork::Start() {
    Replies::NextFrame([this] { ready.Invoke(); });
}

void LocalAdNetwork::ShowDebugger() {
    Log::Info("Local ads: the supply is {}", mSupply);
}

void LocalAdNetwork::Load(AdFormat format, std::string_view unitId) {
    Unit& unit = UnitOf(format);
    unit.id = unitId;
    // A second Load while one is pending only changes the id, so the two get one answer between
    // them.
    if (!std::exchange(unit.loading, true)) Replies::After(kLoadSeconds, [this, format] { FinishLoad(format); });
}

void LocalAdNetwork::FinishLoad(AdFormat format) {
    Unit& unit = UnitOf(format);
    // DestroyBanner clears the flag, and a load that was pending then ends here without an event.
    if (!std::exchange(unit.loading, false)) return;
    unit.loaded = mSupply != AdSupply::NoFill;
    if (unit.loaded) {
        On(format).loaded.Invoke();
    } else {
        On(format).loadFailed.Invoke({AdErrorCode::NoFill, "No fill"});
    }
    if (format == AdFormat::Banner) RefreshBanner();
}

void LocalAdNetwork::Show(AdFormat format, std::string_view) {
    // The ad is used up even when the card then fails to open, so another Show needs another
    // finished load.
    if (!std::exchange(UnitOf(format).loaded, false)) {
        FailToDisplay(format, {AdErrorCode::NotReady, "Not ready"});
    } else if (!PlayCard(format)) {
        FailToDisplay(format, {AdErrorCode::DisplayFailed, "Display failed"});
    } else {
        Replies::NextFrame([this, format] {
            On(format).displayed.Invoke();
            Pay(format);
        });
    }
}

bool LocalAdNetwork::PlayCard(AdFormat format) {
    if (mSupply == AdSupply::FailToShow || mCardShowing) return false;
    auto* card = mStage.Open<AdCard>();
    if (!card) return false;
    const bool rewarded = format == AdFormat::Rewarded;
    card->Play(rewarded ? kRewardedSeconds : kInterstitialSeconds, rewarded,
               std::bind_front(&LocalAdNetwork::FinishCard, this, format));
    mCardShowing = true;
    return true;
}

void LocalAdNetwork::FinishCard(AdFormat format, bool watched) {
    mCardShowing = false;
    if (watched && format == AdFormat::Rewarded) {
        // The reward is queued before the closing, and replies due at the same time keep their
        // order, so a listener already knows of the reward when it hears of `hidden`.
        Replies::NextFrame([this, format] { On(format).rewardEarned.Invoke(); });
    }
    Replies::NextFrame([this, format] { On(format).hidden.Invoke(); });
}

void LocalAdNetwork::FailToDisplay(AdFormat format, AdError error) {
    Replies::NextFrame([this, format, error = std::move(error)] { On(format).displayFailed.Invoke(error); });
}

void LocalAdNetwork::Pay(AdFormat format) {
    On(format).revenuePaid.Invoke({.revenue = kRevenue[static_cast<std::size_t>(format)],
                                   .network = "local",
                                   .unitId = UnitOf(format).id,
                                   .format = EnumName(format)});
}

void LocalAdNetwork::ShowBanner(std::string_view) {
    mBannerWanted = true;
    RefreshBanner();
}

void LocalAdNetwork::HideBanner(std::string_view) {
    mBannerWanted = false;
    RefreshBanner();
}

void LocalAdNetwork::DestroyBanner(std::string_view unitId) {
    UnitOf(AdFormat::Banner) = {};
    HideBanner(unitId);
}

void LocalAdNetwork::SetBannerBackground(std::string_view, Color color) {
    mBannerColor = color;
    if (mBanner) mBanner->SetBackground(color);
}

float LocalAdNetwork::BannerHeight() const {
    // Scales interface units to the screen's width: on a screen twice as wide as the canvas, 110
    // units become 220.
    return AdBanner::kHeight * static_cast<float>(Device::Current().screen.x) / Canvas::kScreenWidth;
}

void LocalAdNetwork::RefreshBanner() {
    if (!mBannerWanted || !UnitOf(AdFormat::Banner).loaded) {
        if (mBanner) mBanner->Object().DestroyNow();
        return;
    }
    // A banner already up is neither opened nor paid for again, so a repeated ShowBanner or a
    // reload changes nothing.
    if (mBanner) return;
    mBanner = mStage.Open<AdBanner>();
    if (!mBanner) return;
    // Beneath a card or form that is up already.
    mBanner->Object().SetSiblingIndex(0);
    mBanner->SetBackground(mBannerColor);
    Replies::NextFrame([this] { Pay(AdFormat::Banner); });
}

}  // namespace services
