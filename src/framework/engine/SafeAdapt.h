#pragma once

#include <optional>

#include "engine/scene/Component.h"

/// Moves its rectangle clear of the notch on tall phones whose Android is too old to do so itself.
class SafeAdapt : public engine::Component {
public:
    enum class Device { Phone, PhoneX, Ipad };

    static void Describe(engine::Fields<SafeAdapt>& fields);

    /// The API level, read once from the system's description; -1 when that gives none.
    int AndroidSDKVersion();

    Device device = Device::Phone;
    float AdaptMoveY = -88;

private:
    void Awake() override;

    std::optional<int> _sdkVersion;
};
