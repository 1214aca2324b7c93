/*
 * Seeds the game's random stream with a fixed constant and logs both ends.
 */
#include "shell/launch/Init.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"

using namespace engine;

void Init::BeforeSceneLoad() {
    constexpr int kSeed = 2199032;
    Log::Info("Init Start");
    Random::Game().Seed(kSeed);
    Log::Info("Init End");
}
