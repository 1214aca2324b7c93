#pragma once

#include "engine/scene/SceneObject.h"
#include "sdk/SDKBundleSettings.h"
#include "sdk/TQLog.h"

namespace Tequora::Bundles::Internal {

/// The bundle's entry point, on an object at the top of the scene. It asks for consent, and starts the analytics
/// services and the ads once that is settled or has taken too long.
class TQSDKBundleBehaviour : public engine::Component {
public:
    /// The plugin class that an `InstallSource` asks on Android.
    static constexpr std::string_view RoutinesClassPath = "com.tq.installsource.TQInstallSource";

    static void Describe(engine::Fields<TQSDKBundleBehaviour>& fields) {
        fields.Optional("TQLogLevel", &TQSDKBundleBehaviour::logLevel);
        fields.Optional("waitCallBackTime", &TQSDKBundleBehaviour::waitCallBackTime, engine::AtLeast(0));
        fields.Optional("mFpsOverlay", &TQSDKBundleBehaviour::mFpsOverlay);
    }

    /// The game was installed from the store.
    static bool IsCheckKey();

    /// Where a tool may draw over the game, in pixels. The frame-rate overlay is placed by its own template.
    engine::Vec2 position{16, 16};

private:
    void Awake() override;
    void Update() override;
    void OnFocus(bool focused) override;

    void OnConsetnCallBack();
    void OnTrackCallBack() { InitSDK(); }
    void InitSDK();
    void CheckKey();

    engine::Asset<SDKBundleSettings> Settings;
    engine::Handle<engine::SceneObject> mFpsOverlay;
    TQLogLevel logLevel = TQLogLevel::DEBUG;
    float waitCallBackTime = 60;  ///< Seconds of game time.
    float curWaitCallBackTime = 0;
    bool isWaitCallBack = false;
    bool isInitialized = false;
};

}  // namespace Tequora::Bundles::Internal
