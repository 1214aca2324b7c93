/*
 * Runs the SDK bundle in a sandbox whose ad network is a script. Requests to the network become
 * lines of text, and a test plays the network's part through the callbacks that Inter, Video and
 * Banner return. Wake creates that network, so it has to come before any of them; Boot adds the
 * ready signal and clears the records, and Reboot repeats this as a new run.
 */
#pragma once

#include "engine/prefs/Prefs.h"
#include "sdk/Components.h"
#include "sdk/ads/AdManager.h"
#include "sdk/ads/AdsHandler.h"
#include "services/AdNetwork.h"
#include "services/Components.h"
#include "support/JournalReader.h"
#include "support/Sandbox.h"

/// An ad network that notes what it is asked, and answers only when the test tells it to.
struct ScriptedAds final : services::AdNetwork {
    using Format = services::AdFormat;

    void SetKey(std::string_view key) override { Note("key {}", key); }
    void SetUserConsent(bool value) override { Note("consent {}", value); }
    void SetAgeRestricted(bool value) override { Note("restricted {}", value); }
    void SetDoNotSell(bool value) override { Note("do-not-sell {}", value); }
    void Start() override { Note("start"); }
    void ShowDebugger() override { Note("debugger"); }
    void SetVerboseLogging(bool value) override { Note("verbose {}", value); }
    void Load(Format, std::string_view unit) override { Note("load {}", unit); }
    // Queries are not noted, so the expected lists do not depend on how often the manager asks.
    // One flag answers for every format and unit.
    bool IsReady(Format, std::string_view) const override { return stocked; }
    void Show(Format, std::string_view unit) override { Note("show {}", unit); }
    void CreateBanner(std::string_view unit) override { Note("create {}", unit); }
    void ShowBanner(std::string_view unit) override { Note("show {}", unit); }
    void HideBanner(std::string_view unit) override { Note("hide {}", unit); }
    void DestroyBanner(std::string_view unit) override { Note("destroy {}", unit); }
    // Red alone is noted: a banner coloured 00FFFF gives "red banner 0".
    void SetBannerBackground(std::string_view unit, engine::Color color) override { Note("red {} {}", unit, color.r); }
    float BannerHeight() const override { return 50; }

    template <class... Args>
    void Note(fmt::format_string<Args...> format, Args&&... args) {
        calls.push_back(fmt::format(format, std::forward<Args>(args)...));
    }
    // Leaves the list empty, so the next look sees new calls only.
    std::vector<std::string> TakeCalls() { return std::exchange(calls, {}); }

    std::vector<std::string> calls;
    bool stocked = true;
};

/// The bundle in an otherwise empty scene, on the local services but for the ad network.
struct Bundle : Sandbox {
    // Game analytics stay silent for another installer, so tests that expect game events rely on
    // this default.
    static constexpr std::string_view kStoreInstall = "installer: com.android.vending";

    /// `settings` are further lines of the settings asset.
    explicit Bundle(const std::string& settings = {}) {
        RegisterServiceComponents(*components);
        RegisterSdkComponents(*components);
        // Written here and not in Wake, so a test can still remove or replace the file before the
        // bundle reads it.
        content.Write("SDKBundle/Settings.yaml",
                      "adSDKKey: hush-1\nAttributionAPIkey: hush-2\nAttributionSecretkey: hush-3\n"
                      "androidRewardAdUnitID: video\nandroidInterstitialAdUnitID: inter\n"
                      "androidBannerAdUnitID: banner\n" +
                          settings);
    }

    /// Wakes the bundle, and runs no frame.
    void Wake(std::string_view localServices = kStoreInstall) {
        // The doubled braces are literal: the default gives LocalServices: {installer:
        // com.android.vending}.
        Build(fmt::format("LocalServices: {{{}}}", localServices));
        ads = std::make_shared<ScriptedAds>();
        // Has to follow the local services, whose ad network it replaces, and precede the bundle,
        // which may call the network while it wakes.
        services::Provide<services::AdNetwork>(ads);
        Build("TQSDKBundleBehaviour: {}");
    }

    /// Wakes the bundle, lets every service come up, and forgets what happened on the way.
    void Boot(std::string_view localServices = kStoreInstall) {
        Wake(localServices);
        Wait(0.1s);
        ads->ready.Invoke();
        ads->TakeCalls();
        journal.TakeLines();
    }

    void Reboot() {
        Restart();
        Boot();
    }

    /// Faster than `Wait`, for minutes.
    void Play(std::chrono::seconds time) {
        // A quarter second is exact in binary, so the frames add up without rounding: 60 s are 240
        // frames.
        for (auto frames = time.count() * 4; frames > 0; --frames) Frame(0.25);
    }

    static Tequora::AdManager& Manager() { return Tequora::AdManager::Instance(); }
    static auto& Handler() { return Tequora::Bundles::Internal::AdsHandler::Instance(); }
    static engine::Prefs& Saved() { return engine::Prefs::Current(); }
    services::AdCallbacks& Inter() { return ads->On(services::AdFormat::Interstitial); }
    services::AdCallbacks& Video() { return ads->On(services::AdFormat::Rewarded); }
    services::AdCallbacks& Banner() { return ads->On(services::AdFormat::Banner); }

    // Null until Wake, which makes a new one each time. Callbacks fetched before a Reboot belong
    // to the old network.
    std::shared_ptr<ScriptedAds> ads;
    JournalReader journal{saveFolder.Path()};
};
