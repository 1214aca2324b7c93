#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "services/AdNetwork.h"
#include "services/Parameters.h"

/// What the wrappers of the analytics services share.
namespace Tequora::Bundles::Internal::Analytics {

/// The ad network's name in revenue reports.
inline constexpr char PLATFORM[] = "local";
inline constexpr char kCurrency[] = "USD";

/// An event that waits for its service to become ready.
struct StoredEvent {
    std::string name;
    services::Parameters parameters;
};

/// The one pair, when both halves are given.
inline std::optional<services::Parameters> PairOf(std::string_view param,
                                                  const std::optional<services::ParameterValue>& value) {
    if (param.empty() || !value) return std::nullopt;
    return services::Parameters{{std::string(param), *value}};
}

template <class Listener>
void ListenToAdRevenue(Listener* listener, void (Listener::*onPaid)(const services::AdImpression&)) {
    using enum services::AdFormat;
    for (const auto format : {Rewarded, Interstitial, Banner}) {
        services::Use<services::AdNetwork>().On(format).revenuePaid.Add(listener, onPaid);
    }
}

}  // namespace Tequora::Bundles::Internal::Analytics
