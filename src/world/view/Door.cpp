/*
 * Moves a door by seeking through a single clip, according to whether a physics query finds
 * somebody in its box. LogicUpdate needs SetData first, for the world's speed.
 */
#include "world/view/Door.h"

#include "engine/anim/ClipPlayer.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/SceneObject.h"
#include "framework/util/Clips.h"
#include "world/model/FactoryInfo.h"

using namespace engine;

namespace K417Hospital {

void Door::Describe(Fields<Door>& fields) {
    fields.Required("mCheckCube", &Door::mCheckCube);
    fields.Optional("mCheckLayer", &Door::mCheckLayer);
    fields.Required("mAnim", &Door::mAnim);
    fields.Optional("mAniSpeed", &Door::mAniSpeed);
    fields.Optional("mOpenMaxTime", &Door::mOpenMaxTime, AtLeast(0));
    fields.Optional("mEndTime", &Door::mEndTime, AtLeast(0));
}

void Door::SetData(FactoryInfo& world) {
    mFactoryInfo = &world;
}

void Door::LogicUpdate() {
    const float speedMulti = mFactoryInfo->mSpeedMulti();
    // The exchange also stores the multiplier that UpdateDoorState steps by, so it must run first.
    if (std::exchange(mAniSpeedMul, speedMulti) != speedMulti) Util::SetAnimSpeed(mAnim, speedMulti * mAniSpeed);
    UpdateDoorState(Physics::OverlapsBox(mCheckCube->Object().Position(), mCheckCube->mSize, mCheckLayer));
}

void Door::UpdateDoorState(bool isOpen) {
    const float step = Time::Delta() * mAniSpeedMul * mAniSpeed;
    if (isOpen) {
        // With the default times, a door caught closing at 1.2 runs back towards 0.5, while an
        // opening one runs forward to it.
        const bool underWay = mIsClosing ? mTime > mOpenMaxTime : mTime < mOpenMaxTime;
        if (underWay) return ShowAt(mTime + (mIsClosing ? -step : step));
        mTime = mOpenMaxTime;
    } else {
        // At mEndTime the door counts as shut and returns to 0, ready to open again.
        mIsClosing = mTime > 0 && mTime < mEndTime;
        if (mIsClosing) return ShowAt(mTime + step);
        mTime = 0;
    }
}

void Door::ShowAt(float time) {
    mTime = time;
    Util::SeekPos(mAnim, time);
}

}  // namespace K417Hospital
