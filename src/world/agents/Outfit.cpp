/*
 * Adds up the buffs of one kind from the current hat and cloth, and turns the sum into a service
 * time or a walking factor.
 */
#include "world/agents/Outfit.h"

#include <algorithm>

#include "economy/skins/SkinLogic.h"
#include "engine/core/Random.h"

namespace K417Hospital::Outfit {
namespace {

float WornBuff(SkinBuffType type) {
    const SkinLogic& skins = SkinLogic::Instance();
    float sum = 0;
    for (const SkinInfo* item : {skins.mCurHat(), skins.mCurCloth()}) {
        if (item && item->mSkinBuffType == type) sum += item->GetBuffVal();
    }
    return sum;
}

}  // namespace

float ServiceSecs(float plainSecs, bool isWorn) {
    const SkinLogic& skins = SkinLogic::Instance();
    if (!isWorn || (!skins.mCurHat() && !skins.mCurCloth())) return plainSecs;

    const float skipChance = WornBuff(SkinBuffType::Goldfinger);
    const float draw = engine::Random::Game().Value();
    // Without the first test, a draw of exactly 0 would skip the service even with no such buff.
    if (skipChance > 0 && draw <= skipChance) return 0;
    // With 10 plain seconds and buffs that sum to 0.25 this gives 7.5; a sum above 1 is held at 0
    // seconds.
    return std::max(0.f, plainSecs - plainSecs * WornBuff(SkinBuffType::ProducerFaster));
}

float Pace(bool isWorn) {
    return isWorn ? 1 + WornBuff(SkinBuffType::MoveFaster) : 1;
}

}  // namespace K417Hospital::Outfit
