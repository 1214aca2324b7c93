/*
 * Gives four analytics services a local form that shares one journal. Each holds a JournalChannel,
 * which adds the service's name to its lines and is shut until the service's start opens it;
 * nothing shuts it again. Events sent before that are lost, not queued. Game analytics and
 * attribution open at once in Start, while the app and social services open on a later frame and
 * only when their Health allows it.
 */
#pragma once

#include <memory>

#include "services/AppAnalytics.h"
#include "services/Attribution.h"
#include "services/GameAnalytics.h"
#include "services/Social.h"
#include "services/local/Journal.h"

/// The stand-ins for the four analytics services. Once started, each writes what it is sent to the journal.
namespace services {

// Failing keeps the channel shut for the whole run, so the service reports itself unavailable or
// not initialised and drops its events.
NAMED_ENUM(Health, Available, Failing);

/// One service's part of the journal, which drops what it is given until it is opened.
class JournalChannel {
public:
    JournalChannel(std::shared_ptr<Journal> journal, std::string service)
        : mJournal(std::move(journal)), mService(std::move(service)) {}

    void Open() { mOpen = true; }
    bool IsOpen() const { return mOpen; }
    // An open channel needs a journal, as the pointer is followed without a test.
    void Append(std::string_view event, const Parameters& parameters = {}) {
        if (mOpen) mJournal->Append(mService, event, parameters);
    }

private:
    std::shared_ptr<Journal> mJournal;
    std::string mService;
    bool mOpen = false;
};

class LocalGameAnalytics final : public GameAnalytics {
public:
    explicit LocalGameAnalytics(std::shared_ptr<Journal> journal) : mChannel(std::move(journal), "game") {}

    void Start() override { mChannel.Open(); }
    void DesignEvent(std::string_view name) override { mChannel.Append(name); }
    void AdShown(AdFormat format, std::string_view network, std::string_view placement) override;
    void ProgressionEvent(Progression status, std::string_view level, std::optional<int> score) override;

private:
    JournalChannel mChannel;
};

// Events reach the journal only after a CheckAvailability that found the service available.
class LocalAppAnalytics final : public AppAnalytics {
public:
    LocalAppAnalytics(std::shared_ptr<Journal> journal, Health health)
        : mChannel(std::move(journal), "app"), mHealth(health) {}

    void CheckAvailability(std::function<void(Availability)> done) override;
    void LogEvent(std::string_view name, const Parameters& parameters) override { mChannel.Append(name, parameters); }

private:
    JournalChannel mChannel;
    Health mHealth;
};

class LocalSocial final : public Social {
public:
    LocalSocial(std::shared_ptr<Journal> journal, Health health)
        : mChannel(std::move(journal), "social"), mHealth(health) {}

    void Start(std::function<void()> done, std::function<void(bool)> gameShown) override;
    // The open channel is the one record of a successful start, so this stays false when the
    // service is set to fail.
    bool IsInitialized() const override { return mChannel.IsOpen(); }
    void SetAutomaticEvents(bool) override {}
    void SetAdvertiserTracking(bool) override {}
    void ActivateApp() override { mChannel.Append("activate_app"); }
    void LogEvent(std::string_view name, const Parameters& parameters) override { mChannel.Append(name, parameters); }
    void LogRevenue(float amount, std::string_view currency, const Parameters& parameters) override;

private:
    JournalChannel mChannel;
    Health mHealth;
};

class LocalAttribution final : public Attribution {
public:
    explicit LocalAttribution(std::shared_ptr<Journal> journal) : mChannel(std::move(journal), "attribution") {}

    void Start(const AttributionKeys&) override { mChannel.Open(); }
    // The property is not kept; the result only tells whether Start has been called.
    bool SetGlobalProperty(std::string_view, std::string_view) override { return mChannel.IsOpen(); }
    void LogEvent(std::string_view name, const Parameters& attributes) override { mChannel.Append(name, attributes); }
    void LogAdRevenue(const AdRevenue& record) override;

private:
    JournalChannel mChannel;
};

}  // namespace services
