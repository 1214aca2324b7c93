/*
 * Moves a set of objects in two steps, timed by mPassTime: straight from where they stand to
 * points on a ring, then in a winding path to its centre. BuildData fixes both sets of points at
 * construction, and PositionOf works out each place afresh from the clock. The owner ends it with
 * ClearData.
 */
#include "world/leftovers/MergeAnimProxy.h"

#include "framework/ObjectPool.h"

using namespace engine;

MergeAnimProxy::MergeAnimProxy(Objects objects, SceneObject* merged, Callback finishCB)
    : MergeAnimProxy(std::move(objects), std::move(finishCB), Spiral{}) {
    // The merged object is kept out of mPellix, so the animation does not move it.
    mNewPellix = merged;
}

MergeAnimProxy::MergeAnimProxy(Objects objects, Callback finishCB, const Spiral& spiral)
    : mPellix(std::move(objects)), mFinishCB(std::move(finishCB)), mSpiral(spiral) {
    BuildData();
}

void MergeAnimProxy::BuildData() {
    constexpr float kDegreesApart = 90;
    for (const auto& object : mPellix) {
        // The list's size serves as the object's index, giving 0, 90, 180 and 270 degrees; a fifth
        // object would share the first one's place.
        const Quat turn = AngleAxis(kDegreesApart * static_cast<float>(mStartStep1.size()), mSpiral.mRotationAxis);
        mStartStep1.push_back(object->Position());
        mStartStep2.push_back(mSpiral.mTarget + turn * mSpiral.mRotationStartDir * mSpiral.mRotationDis);
    }
}

void MergeAnimProxy::LogicUpdate() {
    mPassTime += Time::Delta();
    if (mPassTime > mSpiral.mAnimTimeStep1 + mSpiral.mAnimTimeStep2) {
        // A copy, since the owner may well drop this proxy in it.
        if (const Callback finish = mFinishCB) finish(*this);
        return;
    }
    for (std::size_t i = 0; i < mPellix.size(); ++i) mPellix[i]->SetPosition(PositionOf(i));
}

Vec3 MergeAnimProxy::PositionOf(std::size_t index) const {
    const float spiralling = mPassTime - mSpiral.mAnimTimeStep1;
    // With a first step of 0 seconds this branch is never taken, so nothing is divided by 0.
    if (spiralling < 0) return Lerp(mStartStep1.at(index), mStartStep2.at(index), mPassTime / mSpiral.mAnimTimeStep1);

    const float left = spiralling < mSpiral.mAnimTimeStep2 ? 1 - spiralling / mSpiral.mAnimTimeStep2 : 0;
    // The distance shrinks evenly but the angle follows the root, so the turning quickens towards
    // the centre. With a quarter of the time left, the distance is a quarter of the radius and the
    // angle 750 of 1500 degrees.
    const Quat turn = AngleAxis(mSpiral.mRotationSpeed * std::sqrt(left), mSpiral.mRotationAxis);
    return mSpiral.mTarget + turn * (mStartStep2.at(index) - mSpiral.mTarget) * left;
}

void MergeAnimProxy::ClearData() {
    // Both members are emptied here, so a second call finds only a null, which the loop skips.
    mPellix.push_back(std::exchange(mNewPellix, nullptr));
    for (const auto& object : std::exchange(mPellix, {})) {
        if (object) ObjectPool::Instance().Recycle(*object);
    }
}
