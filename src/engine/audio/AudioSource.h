#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace engine {

/// Plays its own clip, and any number of one-shots over it. It falls silent when it is deactivated.
class AudioSource : public Component {
public:
    /// The frames a second of the mix.
    static constexpr int kMixRate = 48'000;

    static bool AnyPlays();
    /// Fills `out` with the next stretch of all that plays. Sounds move on only here, at the pace of whoever listens.
    static void MixAll(std::span<Vec2> out);

    /// Starts `mClip` from its beginning.
    void Play();
    void PlayOneShot(Asset<AudioClip> clip);
    bool IsPlaying() const { return mVoice || !mOneShots.empty(); }

    Asset<AudioClip> mClip;
    bool mLoop = false;  ///< Of `mClip` only.
    float mVolume = 1;

private:
    struct Voice {
        Asset<AudioClip> clip;
        double position = 0;  ///< In frames of the clip.

        /// False once the clip has run out.
        bool AddTo(std::span<Vec2> out, float volume, bool loop);
    };

    void OnEnable() override;
    void OnDisable() override;

    void AddTo(std::span<Vec2> out);

    std::optional<Voice> mVoice;
    std::vector<Voice> mOneShots;
};

}  // namespace engine
