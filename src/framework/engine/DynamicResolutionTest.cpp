/*
 * Changes the device's render scale by pointer buttons and prints the scale, the resulting
 * resolution and the frame timings. `Update` handles the buttons before it builds the text, so a
 * change shows in the same frame.
 */
#include "framework/engine/DynamicResolutionTest.h"

#include "engine/input/Input.h"
#include "engine/ui/Label.h"
#include "framework/engine/DynamicFrameMgr.h"

using namespace engine;

void DynamicResolutionTest::Describe(Fields<DynamicResolutionTest>& fields) {
    using Self = DynamicResolutionTest;
    fields.Required("screenText", &Self::screenText);
    // Shares of the screen's pixels.
    fields.Optional("maxResolutionWidthScale", &Self::maxResolutionWidthScale, Between(0, 1));
    fields.Optional("maxResolutionHeightScale", &Self::maxResolutionHeightScale, Between(0, 1));
    fields.Optional("minResolutionWidthScale", &Self::minResolutionWidthScale, Between(0, 1));
    fields.Optional("minResolutionHeightScale", &Self::minResolutionHeightScale, Between(0, 1));
    fields.Optional("scaleWidthIncrement", &Self::scaleWidthIncrement, Between(0, 1));
    fields.Optional("scaleHeightIncrement", &Self::scaleHeightIncrement, Between(0, 1));
}

void DynamicResolutionTest::Start() {
    screenText->SetText(ScaleText());
}

void DynamicResolutionTest::Update() {
    FollowButtons();
    const Device& device = Device::Current();
    // The first frames are skipped, and a frame without a timing keeps the last one on display.
    if (++m_frameCount > Veltrix::kNumFrameTimings) mTiming = device.frameTiming.value_or(mTiming);
    screenText->SetText(fmt::format("{}ScaleFactor: {:.3f}x{:.3f}\nGPU: {:.3f} CPU: {:.3f}", ScaleText(),
                                    device.renderScale.x, device.renderScale.y, mTiming.gpu, mTiming.cpu));
}

void DynamicResolutionTest::FollowButtons() {
    const Vec2 before = mScale;
    const Vec2 step(scaleWidthIncrement, scaleHeightIncrement);
    if (Input::Current().Pressed(PointerButton::Primary)) {
        // Width and height are limited separately. With the defaults, 1 goes to 0.9 and so on down
        // to 0.5, where it stays.
        mScale = glm::max(mScale - step, Vec2(minResolutionWidthScale, minResolutionHeightScale));
    }
    // Not an alternative to the first button: with both at the floor of 0.5, the lowering is
    // clamped and the raising then gives 0.6.
    if (Input::Current().Pressed(PointerButton::Secondary)) {
        mScale = glm::min(mScale + step, Vec2(maxResolutionWidthScale, maxResolutionHeightScale));
    }
    // Writing on a change alone leaves a scale set by other code in place until a button is used.
    if (mScale != before) Device::Current().renderScale = mScale;
}

std::string DynamicResolutionTest::ScaleText() const {
    const Device& device = Device::Current();
    // Uses the device's scale, which can differ from `mScale` if other code set it. Parts of a
    // pixel round up: 0.9 of 1125 is 1012.5, shown as 1013.
    const IVec2 pixels = glm::ceil(device.renderScale * Vec2(device.screen));
    return fmt::format("Scale: {:.3f}x{:.3f}\nResolution: {}x{}\n", mScale.x, mScale.y, pixels.x, pixels.y);
}
