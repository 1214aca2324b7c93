#pragma once

#include <map>
#include <string>

#include "framework/Singleton.h"

namespace engine {
class AudioSource;
}

namespace Veltrix {

/// Plays looping music and one-shot sounds by resource path. A path without a clip plays nothing.
class SoundMgr : public MVSingletonComponent<SoundMgr> {
public:
    /// Sets the cooldown, unless it is given as 0.
    void Init(float cd);

    void PlayMusic(const std::string& name);
    /// Does nothing while the same path is cooling down.
    void PlaySound(const std::string& name);
    void SetMusicVol(float vol, bool close);
    void SetSoundVo(float vol, bool close);
    /// In seconds; 0 before any music.
    float GetMusicLength() const;

private:
    void InitSingleton() override;

    engine::Handle<engine::AudioSource> soundSource;
    engine::Handle<engine::AudioSource> bgSource;
    std::map<std::string, double> playRecord;  ///< The game time at which each sound last started.
    float playCD = 0.1f;                       ///< Seconds.
};

}  // namespace Veltrix
