/*
 * Counts the delay and the flight on one clock, mPassTime, and places the object by the share of
 * the flight that is done. Both setters restart that clock, so a reused object can be sent off
 * again.
 */
#include "world/leftovers/FxCashProxy.h"

#include "engine/core/Random.h"
#include "framework/ObjectPool.h"
#include "framework/util/Geometry.h"

using namespace engine;

void FxCashProxy::SetDataV1(Vec3 start, Vec3 end, float h, float flyTime, float delayTime) {
    // This call sets the type to V2, so V1 has to be written after it.
    SetDataV2(start, end, flyTime, delayTime);
    mCenter = Lerp(start, end, 0.5f) + kUp * h * Random::Game().Range(0.8f, 1.2f);
    mFlyType = FlyType::V1;
}

void FxCashProxy::SetDataV2(Vec3 start, Vec3 end, float flyTime, float delayTime) {
    mStart = start;
    mEnd = end;
    mInterval = flyTime;
    mDelayTime = delayTime;
    mPassTime = 0;
    mFlyType = FlyType::V2;
    Object().SetPosition(start);
    Object().Child(0).SetActive(false);
}

void FxCashProxy::Update() {
    mPassTime += Time::Delta();
    const float flown = mPassTime - mDelayTime;
    if (flown <= 0) return;

    Object().Child(0).SetActive(true);
    // Leaving here also keeps a flight time of 0 from reaching the division below.
    if (flown > mInterval) {
        ObjectPool::Instance().Recycle(Object());
        return;
    }
    const float t = flown / mInterval;
    Object().SetPosition(mFlyType == FlyType::V1 ? Util::GetBezierPoint(mStart, mEnd, mCenter, t)
                                                 : Lerp(mStart, mEnd, t));
}
