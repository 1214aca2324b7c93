#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "framework/Singleton.h"

namespace Veltrix {

/// A quality level. As a forced level, `None` means automatic and `Disable` stops the governor.
NAMED_ENUM(DynamicType, None, High, Normal, Low, Disable);

/// The frames that pass before the first timing is read.
inline constexpr int kNumFrameTimings = 2;

/// The quality governor: it picks shadows, frame rate and render scale by the GPU time of the last frames.
class DynamicFrameMgr : public MVSingletonComponent<DynamicFrameMgr> {
public:
    static void Describe(engine::Fields<DynamicFrameMgr>& fields);

    /// Cycles the forced level through `None`, `High`, `Normal` and `Low`.
    void IncForceDynamic();
    std::string DebugTxt() const;

    DynamicType mDynamicType() const { return mLevel; }

    int mDynamicStartFrame = 150;
    DynamicType mForceDynamicType = DynamicType::None;

private:
    void Update() override;

    void RecordFrame();
    DynamicType Choose() const;
    void ChangeTo(DynamicType level);

    DynamicType mLevel = DynamicType::None;
    std::int64_t m_frameCount = 0;
    double m_gpuFrameTime = 0;  ///< Milliseconds, as are the two below.
    std::array<double, 30> mAllGpuTimes{};
    double mMeanGpuTimes = 0;
    std::size_t mLastGpuIndex = 0;
};

}  // namespace Veltrix
