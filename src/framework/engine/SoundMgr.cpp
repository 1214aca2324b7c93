/*
 * Plays through two sources on child objects, one looping for music and one for one-shot sounds,
 * so each kind has its own volume. `PlaySound` notes when each name last started and drops repeats
 * that come sooner than `playCD`.
 */
#include "framework/engine/SoundMgr.h"

#include "engine/audio/AudioSource.h"

using namespace engine;

namespace Veltrix {

/// The sources are made here and not on the first frame, since the first sound is what makes the manager.
void SoundMgr::InitSingleton() {
    bgSource = &SceneObject::Create("musicBg", &Object()).Add<AudioSource>();
    bgSource->mLoop = true;
    soundSource = &SceneObject::Create("soundGo", &Object()).Add<AudioSource>();
}

void SoundMgr::Init(float cd) {
    if (cd != 0) playCD = cd;
}

void SoundMgr::PlayMusic(const std::string& name) {
    const auto clip = Resources::Find<AudioClip>(name);
    // An unknown name leaves the current music as it is.
    if (!clip) return;
    bgSource->mClip = clip;
    bgSource->Play();
}

void SoundMgr::PlaySound(const std::string& name) {
    const auto last = playRecord.find(name);
    // A refused call does not renew the wait: with 0.1 seconds, calls at 0, 0.06 and 0.12 play the
    // first and the third.
    if (last != playRecord.end() && Time::Now() - last->second < playCD) return;
    playRecord[name] = Time::Now();
    soundSource->PlayOneShot(Resources::Find<AudioClip>(name));
}

void SoundMgr::SetMusicVol(float vol, bool close) {
    bgSource->mVolume = close ? 0 : vol;
}

void SoundMgr::SetSoundVo(float vol, bool close) {
    soundSource->mVolume = close ? 0 : vol;
}

float SoundMgr::GetMusicLength() const {
    return bgSource->mClip ? bgSource->mClip->Length() : 0;
}

}  // namespace Veltrix
