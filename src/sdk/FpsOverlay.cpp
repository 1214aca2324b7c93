/*
 * Counts frames and real time until half a second has passed, then writes the average rate and
 * frame time to a label and starts again from zero.
 */
#include "sdk/FpsOverlay.h"

#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Label.h"

namespace Tequora::Bundles::Internal {

namespace {

/// Without a zero before the point.
std::string TwoDecimals(float value) {
    // 0.5 becomes ".50", while 59.88 stays "59.88".
    const std::string text = fmt::format("{:.2f}", value);
    return text.starts_with('0') ? text.substr(1) : text;
}

}  // namespace

void FpsOverlay::Describe(engine::Fields<FpsOverlay>& fields) {
    fields.Required("mTxtFps", &FpsOverlay::mTxtFps);
}

float FpsOverlay::GetIntervalFPS() const {
    return elapsedIntervalTime > 0 ? static_cast<float>(intervalFrameCount) / elapsedIntervalTime : 0;
}

float FpsOverlay::GetIntervalFrameMS() const {
    return intervalFrameCount > 0 ? elapsedIntervalTime * 1000 / static_cast<float>(intervalFrameCount) : 0;
}

void FpsOverlay::Update() {
    ++intervalFrameCount;
    elapsedIntervalTime += engine::Time::UnscaledDelta();
    if (elapsedIntervalTime < updateInterval) return;

    // Must be built before the counters are reset, since both getters divide them. 30 frames in
    // 0.5 seconds give "FPS: 60.00 (16.67 ms)".
    fpsText = fmt::format("FPS: {} ({} ms)", TwoDecimals(GetIntervalFPS()), TwoDecimals(GetIntervalFrameMS()));
    mTxtFps->SetText(fpsText);
    intervalFrameCount = 0;
    elapsedIntervalTime = 0;
}

}  // namespace Tequora::Bundles::Internal
