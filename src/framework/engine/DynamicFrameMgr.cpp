/*
 * Measures GPU time per frame, averages it over a ring of samples and turns the mean into a
 * quality level. `Update` records first and then applies either the forced level or the one from
 * `Choose`. `ChangeTo` writes the device settings when the level differs from the current one, so
 * values set elsewhere last until the next change.
 */
#include "framework/engine/DynamicFrameMgr.h"

#include <algorithm>
#include <numeric>

#include "engine/core/Device.h"
#include "framework/engine/CameraMgr.h"

using namespace engine;

namespace Veltrix {

namespace {

constexpr float kLowWidth = 720;  ///< Pixels.

/// Mean GPU times, in milliseconds: up to `rise` is `High`, and beyond `fall` is `Low`.
struct Thresholds {
    double rise, fall;
};

// The limits depend on the current level so that a mean near a limit does not make it flicker. A
// mean of 18 ms keeps `High`, but from `Normal` the mean must drop to 10 to reach `High`. The
// default case serves `Low`.
Thresholds ThresholdsAt(DynamicType level) {
    switch (level) {
        case DynamicType::None: return {16, 33};
        case DynamicType::High: return {20, 33};
        case DynamicType::Normal: return {10, 40};
        default: return {16, 20};
    }
}

float ReduceResolution() {
    const CameraMgr& cameras = CameraMgr::Instance();
    if (cameras.HasCamera()) cameras.Camera().mDynamicResolution = true;
    // A screen 1440 pixels wide gets 0.5; one narrower than 720 is capped at 1 and never enlarged.
    return std::min(kLowWidth / static_cast<float>(Device::Current().screen.x), 1.0f);
}

}  // namespace

void DynamicFrameMgr::Describe(Fields<DynamicFrameMgr>& fields) {
    fields.Optional("mDynamicStartFrame", &DynamicFrameMgr::mDynamicStartFrame, AtLeast(0));
    fields.Optional("mForceDynamicType", &DynamicFrameMgr::mForceDynamicType);
}

void DynamicFrameMgr::IncForceDynamic() {
    // `Disable` lies beyond `Low`, so it also wraps round to `None`.
    const bool last = mForceDynamicType >= DynamicType::Low;
    mForceDynamicType = last ? DynamicType::None : static_cast<DynamicType>(static_cast<int>(mForceDynamicType) + 1);
}

std::string DynamicFrameMgr::DebugTxt() const {
    const Device& device = Device::Current();
    return fmt::format(" Resolution:{}x{} GPU:{:.1f} Type:{} Force:{} wScale:{}-{}x{}", device.display.x,
                       device.display.y, mMeanGpuTimes, mLevel, mForceDynamicType, device.renderScale.x,
                       device.screen.x, device.screen.y);
}

void DynamicFrameMgr::Update() {
    if (mForceDynamicType == DynamicType::Disable) return;
    RecordFrame();
    // A forced level does not wait for the start frame. Recording goes on meanwhile, so the mean
    // is current when automatic choice resumes.
    if (mForceDynamicType != DynamicType::None) {
        ChangeTo(mForceDynamicType);
    } else if (m_frameCount >= mDynamicStartFrame) {
        ChangeTo(Choose());
    }
}

void DynamicFrameMgr::RecordFrame() {
    if (++m_frameCount <= kNumFrameTimings) return;
    // Without a new timing, the previous GPU time is stored again.
    if (const auto& timing = Device::Current().frameTiming) m_gpuFrameTime = timing->gpu;
    mAllGpuTimes[mLastGpuIndex] = m_gpuFrameTime;
    mLastGpuIndex = (mLastGpuIndex + 1) % mAllGpuTimes.size();
    // Divides by all 30 places even while some still hold zero: ten samples of 15 ms give 5. By
    // the default start frame of 150 the ring has been filled.
    mMeanGpuTimes = std::accumulate(mAllGpuTimes.begin(), mAllGpuTimes.end(), 0.0) / mAllGpuTimes.size();
}

DynamicType DynamicFrameMgr::Choose() const {
    // A mean of exactly zero means no GPU time has been measured, which would otherwise pass for
    // `High`.
    if (mMeanGpuTimes == 0) return DynamicType::Normal;
    const auto [rise, fall] = ThresholdsAt(mLevel);
    if (mMeanGpuTimes <= rise) return DynamicType::High;
    return mMeanGpuTimes > fall ? DynamicType::Low : DynamicType::Normal;
}

void DynamicFrameMgr::ChangeTo(DynamicType level) {
    if (level == mLevel) return;
    mLevel = level;
    Log::Info("On{} mMeanGpuTimes:{}", level, mMeanGpuTimes);
    Device& device = Device::Current();
    device.shadows = level == DynamicType::High;
    device.targetFrameRate = level == DynamicType::High ? 60 : 30;
    device.renderScale = Vec2(level == DynamicType::Low ? ReduceResolution() : 1);
}

}  // namespace Veltrix
