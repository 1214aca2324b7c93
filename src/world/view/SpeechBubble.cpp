#include "world/view/SpeechBubble.h"

#include "engine/core/Device.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"

using namespace engine;

namespace K417Hospital {

void SpeechBubble::Describe(Fields<SpeechBubble>& fields) {
    fields.Required("body", &SpeechBubble::mBody);
    fields.Required("tail", &SpeechBubble::mTail);
    fields.Required("keepClear", &SpeechBubble::mKeepClear);
    fields.Required("reach", &SpeechBubble::mReach);
}

void SpeechBubble::Update() {
    const Camera* camera = Camera::Main();
    if (!camera) return;
    const Vec2 screen(Device::Current().screen);
    const float pixelsPerInterfaceUnit = screen.x / Canvas::kScreenWidth;
    const float pixelsPerUnit = screen.y / (2 * camera->mOrthographicSize) * Object().LocalScale().y;
    const Vec2 target(camera->WorldToScreen(Object().Position()));
    const auto toLocal = [&](Vec2 point) { return (point * pixelsPerInterfaceUnit - target) / pixelsPerUnit; };

    const Rect room = mKeepClear.Inside({Vec2(0), screen / pixelsPerInterfaceUnit});
    const Rect body = mBody->LocalRect();
    const Vec2 wanted = glm::min(glm::max(Vec2(0), toLocal(room.min) - body.min), toLocal(room.max) - body.max);
    const Vec2 slide = glm::clamp(wanted, -mReach, mReach);
    mBody->SetAnchoredPosition(slide);
    mTail->SetAnchoredPosition({-slide.x, 0});
}

}  // namespace K417Hospital
