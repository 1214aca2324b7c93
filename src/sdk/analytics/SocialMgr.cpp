#include "sdk/analytics/SocialMgr.h"

#include "sdk/TQLog.h"
#include "services/Social.h"

namespace Tequora::Bundles::Internal::Analytics {

using services::Parameters;

namespace {

services::Social& Service() {
    return services::Use<services::Social>();
}

void Activate() {
    Service().SetAutomaticEvents(false);
    Service().ActivateApp();
}

void OnHideGame(bool isGameShown) {
    engine::Time::SetScale(isGameShown ? 1 : 0);
}

}  // namespace

void SocialMgr::Init() {
    if (Service().IsInitialized()) {
        Activate();
    } else {
        Service().Start([this] { InitCallback(); }, OnHideGame);
    }
}

void SocialMgr::InitCallback() {
    isInit = true;
    if (!Service().IsInitialized()) {
        TQLog::LogE(TQLog::kBundleTag, "The social SDK failed to initialise");
        return;
    }
    Activate();
    TrackStoredEvent();
    TQLog::Log(TQLog::kBundleTag, "Social is ready");
}

void SocialMgr::Log_Event(std::string_view eventName, std::string_view param,
                          const std::optional<services::ParameterValue>& value) {
    Log_Event(eventName, PairOf(param, value).value_or(Parameters{}));
}

void SocialMgr::Log_Event(std::string_view eventName, const Parameters& map) {
    Instance().TrackEvent(eventName, map);
}

void SocialMgr::Log_Purchase(float amount, std::string_view currency, const Parameters& map) {
    if (Service().IsInitialized()) Service().LogRevenue(amount, currency, map);
}

void SocialMgr::TrackEvent(std::string_view eventName, const Parameters& map) {
    if (Service().IsInitialized()) {
        Service().LogEvent(eventName, map);
    } else if (map.empty()) {
        storedEvent.emplace_back(eventName);
    } else {
        storedComplexEvent.push_back({std::string(eventName), map});
    }
}

void SocialMgr::TrackStoredEvent() {
    for (const auto& name : std::exchange(storedEvent, {})) TrackEvent(name, {});
    for (const auto& [name, map] : std::exchange(storedComplexEvent, {})) TrackEvent(name, map);
}

}  // namespace Tequora::Bundles::Internal::Analytics
