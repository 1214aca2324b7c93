/*
 * Finds the settings asset and ties its field names to the members of SDKBundleSettings. Every
 * field is optional, so an asset may leave out what its game does not use, and the initial values
 * in the struct matter as defaults.
 */
#include "sdk/SDKBundleSettings.h"

namespace Tequora::Bundles::Internal {

// Takes no path: the asset is looked up under the fixed resource path. The result can be empty, so
// callers have to test it, as the bootstrap does before it uses the settings.
engine::Asset<SDKBundleSettings> SDKBundleSettings::Load() {
    return engine::Resources::Find<SDKBundleSettings>(SETTING_RESOURCES_PATH);
}

void SDKBundleSettings::Describe(engine::Fields<SDKBundleSettings>& fields) {
    using Self = SDKBundleSettings;
    // Read once by the bootstrap as it awakes, to switch the frame rate overlay on or off.
    fields.Optional("enableFPS", &Self::enableFPS);
    fields.Optional("gameStatsAndroidGameKey", &Self::gameStatsAndroidGameKey);
    fields.Optional("gameStatsAndroidSecretKey", &Self::gameStatsAndroidSecretKey);
    fields.Optional("gameStatsIosGameKey", &Self::gameStatsIosGameKey);
    fields.Optional("gameStatsIosSecretKey", &Self::gameStatsIosSecretKey);
    fields.Optional("socialAppId", &Self::socialAppId);
    fields.Optional("clientToken", &Self::clientToken);
    fields.Optional("enableOpenIntervalTime", &Self::enableOpenIntervalTime);
    // The three intervals have a lower bound of 0, as a wait cannot be negative. Their initial
    // values are 180, 60 and 10 seconds.
    fields.Optional("firstOpenInterstitialIntervalTime", &Self::firstOpenInterstitialIntervalTime, engine::AtLeast(0));
    fields.Optional("OpenInterstitialIntervalTime", &Self::OpenInterstitialIntervalTime, engine::AtLeast(0));
    fields.Optional("interstitialIntervalTime", &Self::interstitialIntervalTime, engine::AtLeast(0));
    fields.Optional("adSDKKey", &Self::adSDKKey);
    fields.Optional("enableAdReview", &Self::enableAdReview);
    fields.Optional("enableDevMode", &Self::enableDevMode);
    // Banners have a separate switch for each platform, and both are off initially.
    fields.Optional("enableBanner", &Self::enableBanner);
    fields.Optional("enableIOSBanner", &Self::enableIOSBanner);
    fields.Optional("androidAdAppID", &Self::androidAdAppID);
    fields.Optional("androidRewardAdUnitID", &Self::androidRewardAdUnitID);
    fields.Optional("androidInterstitialAdUnitID", &Self::androidInterstitialAdUnitID);
    fields.Optional("androidBannerAdUnitID", &Self::androidBannerAdUnitID);
    fields.Optional("iOSAdAppID", &Self::iOSAdAppID);
    fields.Optional("iOSRewardAdUnitID", &Self::iOSRewardAdUnitID);
    fields.Optional("iOSInterstitialAdUnitID", &Self::iOSInterstitialAdUnitID);
    fields.Optional("iOSBannerAdUnitID", &Self::iOSBannerAdUnitID);
    fields.Optional("bannerBGColor", &Self::bannerBGColor);
    fields.Optional("AttributionAPIkey", &Self::AttributionAPIkey);
    fields.Optional("AttributionSecretkey", &Self::AttributionSecretkey);
    fields.Optional("EditorIdfa", &Self::EditorIdfa);
}

}  // namespace Tequora::Bundles::Internal
