#pragma once

#include <functional>
#include <string_view>

#include "engine/core/Signal.h"

/// The platform's own permission to track ads. Ours has none, so nothing is ever asked or allowed.
class Tracking {
public:
    /// The player has answered the request.
    static engine::Signal<>& callBackEvent();

    static void RequestAuthorizationAppTrackingTransparency(const std::function<void()>& /*callback*/) {}
    static void TryRequestTracking() {}
    static void ATTCallback() {}
    static bool isTrackingAllow() { return false; }
    static bool TryIsAdvertisingTracking() { return false; }

    /// Orders versions such as "1.2.10" and "1.2-beta3": -1, 0 or 1.
    static int CompareVersions(std::string_view a, std::string_view b);
};
