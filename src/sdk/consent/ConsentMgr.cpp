#include "sdk/consent/ConsentMgr.h"

#include "sdk/SDKBundle.h"
#include "services/Consent.h"

namespace Tequora::Bundles::Internal::GDPR {

using namespace engine;
using services::ConsentStatus;

namespace {

constexpr std::chrono::sys_days kFirstDayToAsk = std::chrono::year(2024) / 1 / 14;
constexpr std::string_view kGatheringLine = "【Gathering ads consent.";

services::Consent& Service() {
    return services::Use<services::Consent>();
}

}  // namespace

void ConsentMgr::Init() {
    if (SDKBundle::IsEnableDevMode()) Service().Reset();
    Service().Start();
    Service().SetPauseOnBackground(true);
    if (CanRequestAds()) ConsentCallBack();
    InitializeAdsConsent();
}

bool ConsentMgr::CanRequestAds() const {
    const ConsentStatus status = Service().Status();
    return status == ConsentStatus::Obtained || status == ConsentStatus::NotRequired;
}

void ConsentMgr::InitializeAdsConsent() {
    if (IsShowTime()) {
        Log::Write(LogLevel::Info, kGatheringLine);
        GatherConsent();
    } else {
        Log::Info("Not Time Show Ads gathering consent.");
        ConsentCallBack();
    }
}

bool ConsentMgr::IsShowTime() const {
    return SDKBundle::IsEnableDevMode() || Time::TodayUtc() >= kFirstDayToAsk;
}

void ConsentMgr::GatherConsent() {
    Log::Write(LogLevel::Info, kGatheringLine);
    services::ConsentRequest request{.underAge = false};
    if (SDKBundle::IsEnableDevMode()) {
        request.debugGeographyEea = true;
        request.testDevices = {"0123456789ABCDEF0123456789ABCDEF", "01234567-89ab-cdef-0123-456789abcdef"};
    }
    Service().UpdateInformation(request, std::bind_front(&ConsentMgr::OnConsentInfoUpdated, this));
}

void ConsentMgr::OnConsentInfoUpdated(const std::optional<std::string>& error) {
    if (error || CanRequestAds()) {
        OnConsentComplete(error);
    } else {
        Service().ShowFormIfRequired(std::bind_front(&ConsentMgr::OnConsentComplete, this));
    }
}

void ConsentMgr::OnConsentComplete(const std::optional<std::string>& error) {
    if (error) {
        Log::Error("Failed to gather consent with error: {}", *error);
    } else {
        Log::Info("【Ads consent updated: {}", Service().Status());
    }
    ConsentCallBack();
}

void NativeCallback::operator()() const {
    Log::Error("NativeCallback");
    if (onCallBack) onCallBack();
}

}  // namespace Tequora::Bundles::Internal::GDPR
