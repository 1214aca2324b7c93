#pragma once

#include <string>
#include <string_view>

#include "engine/assets/Fields.h"

namespace Tequora::Bundles::Internal {

/// The publisher's settings for one game: ad pacing, ad units and the keys of the outside services.
struct SDKBundleSettings : engine::DataAsset<SDKBundleSettings> {
    static constexpr std::string_view SETTING_RESOURCES_PATH = "SDKBundle/Settings";

    using DataAsset::Load;
    /// Empty when the asset is missing, or faulty, which is logged.
    static engine::Asset<SDKBundleSettings> Load();
    static void Describe(engine::Fields<SDKBundleSettings>& fields);

    bool enableFPS = false;
    std::string gameStatsAndroidGameKey;
    std::string gameStatsAndroidSecretKey;
    std::string gameStatsIosGameKey;
    std::string gameStatsIosSecretKey;
    std::string socialAppId;
    std::string clientToken;

    bool enableOpenIntervalTime = true;
    // Seconds of game time.
    float firstOpenInterstitialIntervalTime = 180;
    float OpenInterstitialIntervalTime = 60;
    float interstitialIntervalTime = 10;

    std::string adSDKKey;
    bool enableAdReview = false;
    bool enableDevMode = false;
    bool enableBanner = false;
    bool enableIOSBanner = false;
    std::string androidAdAppID;
    std::string androidRewardAdUnitID;
    std::string androidInterstitialAdUnitID;
    std::string androidBannerAdUnitID;
    std::string iOSAdAppID;
    std::string iOSRewardAdUnitID;
    std::string iOSInterstitialAdUnitID;
    std::string iOSBannerAdUnitID;
    engine::Color bannerBGColor;

    std::string AttributionAPIkey;
    std::string AttributionSecretkey;
    std::string EditorIdfa;
};

/// Whether a game offers video ads at all.
struct VideoSetting : engine::DataAsset<VideoSetting> {
    static constexpr std::string_view ASSET_PATH = "SDKBundle/VideoSetting";

    static void Describe(engine::Fields<VideoSetting>& fields) {
        fields.Optional("ShowVideo", &VideoSetting::ShowVideo);
    }

    bool ShowVideo = true;
};

}  // namespace Tequora::Bundles::Internal
