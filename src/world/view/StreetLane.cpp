#include "world/view/StreetLane.h"

#include "data/ProjectFolder.h"
#include "engine/core/Random.h"
#include "framework/ObjectPool.h"

using namespace engine;

namespace K417Hospital {
namespace {

constexpr float kArrivalDistance = 0.02f;

}  // namespace

void StreetLane::SetData(SceneObject& world, SceneObject* endA, SceneObject* endB, float yawToA) {
    mWorld = &world;
    mEndA = endA;
    mEndB = endB;
    mYawToA = yawToA;
    DrawGap();
}

void StreetLane::LogicUpdate() {
    if (mTraveller) {
        // The gap is drawn afresh on every frame of the way, so the one that counts is that of the last.
        mPassTime = 0;
        DrawGap();
        const Vec3 position = MoveTowards(mTraveller->Position(), mTargetPos, mKind.speed * Time::Delta());
        mTraveller->SetPosition(position);
        if (Distance(position, mTargetPos) < kArrivalDistance) ClearData();
    } else if (mEndA && mEndB) {
        mPassTime += Time::Delta();
        if (mPassTime >= mIntervalTime) SendOff();
    }
}

void StreetLane::ClearData() {
    if (mTraveller) ObjectPool::Instance().Recycle(*std::exchange(mTraveller, nullptr));
}

void StreetLane::DrawGap() {
    mIntervalTime = Random::Game().Range(mKind.minGapSecs, mKind.maxGapSecs);
}

void StreetLane::SendOff() {
    const std::string name = fmt::format("{}{}", mKind.templateStem, Random::Game().Range(1, mKind.variants + 1));
    mTraveller = ObjectPool::Instance().Get(ProjectFolder::ResPath(name), mWorld.Get(), true);
    if (!mTraveller) {
        // A missing template waits a gap, rather than being asked for on every frame.
        mPassTime = 0;
        DrawGap();
        return;
    }

    const bool fromA = Random::Game().Range(0, 2) == 1;
    mTraveller->SetPosition((fromA ? mEndA : mEndB)->Position());
    mTraveller->SetLocalEuler({0, mYawToA + (fromA ? 180 : 0), 0});
    mTargetPos = (fromA ? mEndB : mEndA)->Position();
}

}  // namespace K417Hospital
