#include "desktop/Speaker.h"

#include <SDL.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"

using namespace engine;

namespace desktop {

namespace {

/// In frames of sound. The lead outlasts two of the game's slowest frames, and is how late a new sound may start.
constexpr std::size_t kLead = AudioSource::kMixRate / 10;
constexpr Uint16 kDeviceBuffer = 512;

}  // namespace

Speaker::~Speaker() {
    if (IsOpen()) SDL_CloseAudioDevice(mDevice);
    if (mTried) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Speaker::Feed() {
    if (!AudioSource::AnyPlays()) return;
    if (!std::exchange(mTried, true)) Open();
    if (!IsOpen()) return;

    const std::size_t queued = SDL_GetQueuedAudioSize(mDevice) / sizeof(Vec2);
    if (queued >= kLead) return;
    mMix.resize(kLead - queued);
    AudioSource::MixAll(mMix);
    SDL_QueueAudio(mDevice, mMix.data(), static_cast<Uint32>(mMix.size() * sizeof(Vec2)));
}

void Speaker::Open() {
    SDL_AudioSpec wanted{};
    wanted.freq = AudioSource::kMixRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 2;
    wanted.samples = kDeviceBuffer;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) mDevice = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (!IsOpen()) return Log::Warning("The game stays silent: {}", SDL_GetError());
    SDL_PauseAudioDevice(mDevice, 0);
}

}  // namespace desktop
