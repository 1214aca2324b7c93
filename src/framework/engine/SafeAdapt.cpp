/*
 * Sorts the device by the shape of its screen as the component wakes, and shifts the rectangle by
 * `AdaptMoveY` on the tallest class. This happens only where the system's description gives an API
 * level of 27 or less; elsewhere `device` keeps its default.
 */
#include "framework/engine/SafeAdapt.h"

#include "engine/core/Device.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/LayoutRect.h"
#include "framework/util/Numbers.h"

using namespace engine;

namespace {

constexpr int kNoLevel = -1;
constexpr int kLastLevelWithoutSafeArea = 27;

/// The number in the three characters after the first dash, as in "Android OS 10 / API-29 (...)".
int ApiLevel(std::string_view description) {
    const std::size_t dash = description.find('-');
    if (dash == std::string_view::npos) return kNoLevel;
    // Numbers below -1 are folded into -1, so the caller has one value to test for "no level".
    return std::max(Util::ParseInt(description.substr(dash + 1, 3)).value_or(kNoLevel), kNoLevel);
}

SafeAdapt::Device ClassOf(Vec2 screen) {
    // Width over height: 1080 by 2400 gives 0.45 and so `PhoneX`, 1080 by 1920 gives 0.56 and so
    // `Phone`, and 3 by 4 gives 0.75 and so `Ipad`.
    const float ratio = screen.x / screen.y;
    if (ratio > 0.7f) return SafeAdapt::Device::Ipad;
    return ratio > 0.5f ? SafeAdapt::Device::Phone : SafeAdapt::Device::PhoneX;
}

}  // namespace

void SafeAdapt::Describe(Fields<SafeAdapt>& fields) {
    fields.Optional("AdaptMoveY", &SafeAdapt::AdaptMoveY);
}

int SafeAdapt::AndroidSDKVersion() {
    if (!_sdkVersion) _sdkVersion = ApiLevel(engine::Device::Current().systemDescription);
    return *_sdkVersion;
}

void SafeAdapt::Awake() {
    const int level = AndroidSDKVersion();
    if (level == kNoLevel || level > kLastLevelWithoutSafeArea) return;
    device = ClassOf(engine::Device::Current().screen);
    auto* rect = Object().Get<LayoutRect>();
    if (!rect) {
        Log::Error("RectTransfrom is null!");
    } else if (device == Device::PhoneX) {
        rect->SetAnchoredPosition(rect->AnchoredPosition() + Vec2(0, AdaptMoveY));
    }
}
