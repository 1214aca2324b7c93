/*
 * Moves one pooled icon in two legs: Spawn flies it out by the given radius at a random angle,
 * then Collect takes it to the target, where ClearData gives it back to the pool.
 */
#include "shell/ui/FxCoinProxy.h"

#include "engine/ui/Image.h"
#include "framework/ObjectPool.h"
#include "framework/util/Geometry.h"
#include "framework/util/Objects.h"
#include "framework/util/Random.h"

using namespace engine;

void FxCoinProxy::SetData(Asset<Sprite> sprite) {
    if (auto* imgCoin = Util::GetChildControl<Image>(Object(), "imgIcon")) imgCoin->SetSprite(std::move(sprite));
    canCollect = false;
    Object().SetActive(true);
}

void FxCoinProxy::Spawn(Vec3 spawnPos, Vec3 target, float radius, float size) {
    constexpr float kSecondsPerUnit = 0.5f;
    Object().SetPosition(spawnPos);
    Object().SetLocalScale(Vec3(size));
    targetPos = target;

    const auto angle = static_cast<float>(Util::RangeWithMax(0, 360));
    const Vec3 flyPos = Util::GetRotPos(spawnPos + kUp * radius, spawnPos, angle, false);
    // A wider burst takes longer: a radius of 2 lasts 2 * 0.5 = 1 second.
    tweener = Tween::Move(Object(), flyPos, radius * kSecondsPerUnit).OnComplete(this, [this] {
        canCollect = true;
        Collect();
    });
}

void FxCoinProxy::Collect() {
    // The flag is cleared as it is tested, so a pointer that enters during the second leg does not
    // restart it.
    if (!std::exchange(canCollect, false)) return;
    tweener.Kill();
    const float seconds = Distance(Object().Position(), targetPos) / speed;
    tweener = Tween::Move(Object(), targetPos, seconds).OnComplete(this, &FxCoinProxy::ClearData);
}

void FxCoinProxy::ClearData() {
    tweener.Kill();
    ObjectPool::Instance().Recycle(Object());
}
