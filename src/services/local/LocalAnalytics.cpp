#include "services/local/LocalAnalytics.h"

#include <thread>

#include "services/local/Replies.h"

namespace services {

void LocalGameAnalytics::AdShown(AdFormat format, std::string_view network, std::string_view placement) {
    mChannel.Append("ad", {{"action", "show"},
                           {"type", engine::EnumName(format)},
                           {"network", std::string(network)},
                           {"placement", std::string(placement)}});
}

void LocalGameAnalytics::ProgressionEvent(Progression status, std::string_view level, std::optional<int> score) {
    Parameters parameters{{"status", engine::EnumName(status)}, {"level", std::string(level)}};
    // Without a score the key is left out, so a missing score differs from a score of 0.
    if (score) parameters.push_back({"score", static_cast<double>(*score)});
    mChannel.Append("progression", parameters);
}

// `done` runs on a worker thread while the main thread waits in join, so it must not wait for the
// main thread itself.
void LocalAppAnalytics::CheckAvailability(std::function<void(Availability)> done) {
    Replies::NextFrame([this, done = std::move(done)] {
        if (mHealth == Health::Available) mChannel.Open();
        // Waiting for the worker keeps thread timing from deciding on which frame the game hears of the result.
        std::thread(done, mChannel.IsOpen() ? Availability::Available : Availability::Unavailable).join();
    });
}

// A failing service calls `done` as well, and the caller learns the outcome from IsInitialized.
// `gameShown` is never called, as nothing here covers the game.
void LocalSocial::Start(std::function<void()> done, std::function<void(bool)> /*gameShown*/) {
    Replies::NextFrame([this, done = std::move(done)] {
        if (mHealth == Health::Available) mChannel.Open();
        done();
    });
}

void LocalSocial::LogRevenue(float amount, std::string_view currency, const Parameters& parameters) {
    Parameters all{{"amount", double{amount}}, {"currency", std::string(currency)}};
    all.insert(all.end(), parameters.begin(), parameters.end());
    mChannel.Append("revenue", all);
}

void LocalAttribution::LogAdRevenue(const AdRevenue& record) {
    mChannel.Append("ad_revenue", {{"platform", record.platform},
                                   {"currency", record.currency},
                                   {"revenue", record.revenue},
                                   {"ad_unit", record.unitId},
                                   {"network", record.network},
                                   {"placement", record.placement}});
}

}  // namespace services
