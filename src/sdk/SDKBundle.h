#pragma once

#include <concepts>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Strings.h"
#include "sdk/SDKBundleSettings.h"
#include "services/Parameters.h"

/// The bundle's facade: its settings, and the routes to the analytics services.
class SDKBundle {
public:
    using Settings = Tequora::Bundles::Internal::SDKBundleSettings;

    static constexpr std::string_view Version = "1.5.9";
    /// A design event with more arguments is reported as an error, and sent all the same.
    static constexpr std::size_t maxEventCount = 4;
    /// For a service that wants one; none of ours does.
    static constexpr std::string_view token{};

    /// Null while the asset is missing; the getters then answer the initial values.
    static const Settings* SDKSettings();

    static bool IsEnableDevMode() { return Values().enableDevMode; }
    static bool IsEnableAdReview() { return false; }
    static bool IsEnableAndroidBannerAd() { return Values().enableBanner; }
    static bool IsEnableIOSBannerAd() { return Values().enableIOSBanner; }
    static bool IsEnableOpenIntervalTime() { return Values().enableOpenIntervalTime; }
    static float GetFirstOpenInterIntervalTime() { return Values().firstOpenInterstitialIntervalTime; }
    static float GetOpenInterIntervalTime() { return Values().OpenInterstitialIntervalTime; }
    static float GetInterIntervalTime() { return Values().interstitialIntervalTime; }
    static const std::string& GetSDKKey() { return Values().adSDKKey; }
    static const std::string& GetRewardUnitID() { return Values().androidRewardAdUnitID; }
    static const std::string& GetInterUnitID() { return Values().androidInterstitialAdUnitID; }
    static const std::string& GetBannerUnitID() { return Values().androidBannerAdUnitID; }
    static engine::Color GetBannerBGColor() { return Values().bannerBGColor; }
    static const std::string& GetSocialAppID() { return Values().socialAppId; }
    static const std::string& GetAttributionAPIKey() { return Values().AttributionAPIkey; }
    static const std::string& GetAttributionSecretkey() { return Values().AttributionSecretkey; }

    /// Sends the design event "eventName:arg:arg". Each argument is a text or a number.
    template <class... Args>
    requires(!std::convertible_to<Args, std::optional<services::Parameters>> &&
             ...) static void TrackCustomEvent(std::string_view eventName, const Args&... args) {
        TrackParts(eventName, std::vector<std::string>{PartText(args)...});
    }
    /// Sends "eventName:key:value" for each entry, or the bare name without a map. Only for store installs.
    static void TrackCustomEvent(std::string_view eventName, const std::optional<services::Parameters>& map);

    static void GameLevelEvent(int worldID, int level);
    static void GameProductionEvent(int worldID, int index);
    static void OnGameStarted(std::string_view level);
    static void GameSuccess(std::string_view level, int score);
    static void GameFailed(std::string_view level, int score);

    static void TrackSocialCustomEvent(std::string_view eventName, std::string_view param = {},
                                       const std::optional<services::ParameterValue>& value = {});
    static void TrackSocialCustomEvent(std::string_view eventName, const services::Parameters& map);
    static void TrackSocialFakePurchaseEvent(float amount, std::string_view currency, const services::Parameters& map);
    static void TrackAppAnalyticsCustomEvent(std::string_view eventName, std::string_view param = {},
                                             const std::optional<services::ParameterValue>& value = {});
    static void TrackAttributionCustomEvent(std::string_view eventName, const services::Parameters& map = {});

private:
    static const Settings& Values();
    static void TrackParts(std::string_view eventName, std::span<const std::string> parts);

    template <class Arg>
    static std::string PartText(const Arg& arg) {
        if constexpr (std::is_floating_point_v<Arg>) {
            return engine::GeneralText(arg, std::is_same_v<Arg, float> ? 7 : 15);
        } else {
            return fmt::to_string(arg);
        }
    }
};
