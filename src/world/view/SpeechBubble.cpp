/*
 * On being enabled and on each update, scales the object so that its units match the interface's
 * under an orthographic camera, then slides the body into the free room and the tail the opposite
 * way.
 */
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
    fields.Required("reach", &SpeechBubble::mReach, AtLeast(0));
    fields.Required("tailReach", &SpeechBubble::mTailReach, AtLeast(0));
}

void SpeechBubble::Update() {
    const Camera* camera = Camera::Main();
    if (!camera) return;
    const Vec2 screen(Device::Current().screen);
    const float pixelsPerUnit = screen.x / Canvas::kScreenWidth;
    Object().SetLocalScale(Vec3(2 * camera->mOrthographicSize / screen.y * pixelsPerUnit));

    const Vec2 target = Vec2(camera->WorldToScreen(Object().Position())) / pixelsPerUnit;
    const Rect room = mKeepClear.Inside({-target, screen / pixelsPerUnit - target});
    const Rect body = mBody->LocalRect();
    // With room from -100 to 400 and a body from -150 to 150, the slide is max(0, 50) = 50, within
    // the upper limit of 250. A body wider than the room keeps its max edge inside.
    const Vec2 wanted = glm::min(glm::max(Vec2(0), room.min - body.min), room.max - body.max);
    const Vec2 slide = glm::clamp(wanted, -mReach, mReach);
    mBody->SetAnchoredPosition(slide);
    mTail->SetAnchoredPosition({glm::clamp(-slide.x, -mTailReach, mTailReach), 0});
}

}  // namespace K417Hospital
