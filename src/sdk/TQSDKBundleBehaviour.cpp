/*
 * Starts the bundle: it loads the settings, asks for consent, then for tracking where that
 * applies, and finally starts analytics and ads. Awake sets this going, and the consent and
 * tracking callbacks carry it on. Update is the fallback that starts the services when an answer
 * takes too long. InitSDK can thus be reached by several ways, and lets only the first through.
 */
#include "sdk/TQSDKBundleBehaviour.h"

#include <stdexcept>

#include "sdk/TQCoDelegator.h"
#include "sdk/TQSDKTime.h"
#include "sdk/ads/AdManager.h"
#include "sdk/analytics/AnalyticsManager.h"
#include "sdk/consent/ConsentMgr.h"
#include "sdk/consent/Tracking.h"
#include "services/InstallSource.h"

namespace Tequora::Bundles::Internal {

using namespace engine;
using Analytics::AnalyticsManager;
using GDPR::ConsentMgr;

namespace {

constexpr std::string_view TAG = TQLog::kBundleTag;
constexpr std::string_view kStorePackage = "com.android.vending";

struct Shared {
    Handle<TQSDKBundleBehaviour> instance;
    bool isCheckKey = false;
};

}  // namespace

bool TQSDKBundleBehaviour::IsCheckKey() {
    return RunLocal<Shared>().isCheckKey;
}

void TQSDKBundleBehaviour::Awake() {
    if (Object().Parent()) throw std::runtime_error("The TQSDKBundle object has to be at the root level of the scene.");
    Settings = SDKBundleSettings::Load();
    if (!Settings) throw std::runtime_error("Can't find TQSDKBundle Settings file.");
    auto& instance = RunLocal<Shared>().instance;
    // A second bootstrap removes its own object and leaves the first untouched, before it adds
    // components or subscribes to anything.
    if (instance) {
        Object().Destroy();
        return;
    }

    instance = this;
    Object().Add<TQCoDelegator>();
    Object().Add<TQSDKTime>();
    if (mFpsOverlay) mFpsOverlay->SetActive(Settings->enableFPS);

    TQLog::Log(TAG, "Initializing GDPR");
    isWaitCallBack = true;
    // Subscribed before Init, so that an answer given during Init is not missed.
    ConsentMgr::Instance().ConsentCallBackEvent.Add(this, &TQSDKBundleBehaviour::OnConsetnCallBack);
    ConsentMgr::Instance().Init();
    TQLog::Initialize(logLevel);
    CheckKey();
}

void TQSDKBundleBehaviour::Update() {
    if (!isWaitCallBack) return;
    // Counts only while an answer is awaited. Once waitCallBackTime is reached, the services start
    // without it.
    curWaitCallBackTime += Time::Delta();
    if (curWaitCallBackTime < waitCallBackTime) return;
    curWaitCallBackTime = 0;
    InitSDK();
}

void TQSDKBundleBehaviour::OnFocus(bool focused) {
    if (focused) AnalyticsManager::OnApplicationResume();
}

void TQSDKBundleBehaviour::OnConsetnCallBack() {
    // The tracking request gets a full wait of its own, not what consent has left over.
    curWaitCallBackTime = 0;
    Tracking::callBackEvent().Add(this, &TQSDKBundleBehaviour::OnTrackCallBack);
    if (Tracking::TryIsAdvertisingTracking()) {
        // isWaitCallBack is still set here, so the timer in Update also covers a tracking request
        // that gets no answer.
        Tracking::TryRequestTracking();
    } else {
        InitSDK();
    }
}

void TQSDKBundleBehaviour::InitSDK() {
    if (isInitialized) return;
    // Set before the work begins, so a late callback or a call made during the start returns at
    // once.
    isInitialized = true;
    isWaitCallBack = false;
    AnalyticsManager::Initialize(Settings, true);
    TQLog::Log(TAG, "Initializing Analytics");
    AdManager::Instance().Init();
    TQLog::Log(TAG, "Initializing Ads");
}

void TQSDKBundleBehaviour::CheckKey() {
    bool& isCheckKey = RunLocal<Shared>().isCheckKey;
    try {
        const std::string installer = services::Use<services::InstallSource>().GetPackageInstallerName();
        TQLog::Log(TAG, "Install Source_" + installer);
        // True for installs from Google Play. If the lookup throws, the flag keeps its value,
        // which is false at the start of a run, and the error is only logged.
        isCheckKey = installer.find(kStorePackage) != std::string::npos;
        TQLog::Log(TAG, fmt::format("CheckKey {}", FlagText(isCheckKey)));
    } catch (const std::exception& failure) {
        TQLog::LogE(TAG, failure.what());
    }
    // Game statistics are created for store installs alone. Other installs still get the rest of
    // the analytics through InitSDK.
    if (isCheckKey) AnalyticsManager::InstantiateGameStats();
}

}  // namespace Tequora::Bundles::Internal
