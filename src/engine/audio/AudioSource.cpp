/*
 * Mixes the sounds of all enabled sources into one stereo stretch. Enabling puts a source on the
 * roster that `MixAll` goes through; each source adds its clip's voice and its one-shots to the
 * buffer, and voices that run out are dropped on the way.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/scene/Roster.h"

namespace engine {

namespace {

/// Beyond this the oldest gives way, so they cannot pile up where nobody listens.
constexpr std::size_t kMostOneShots = 32;

}  // namespace

bool AudioSource::AnyPlays() {
    return std::ranges::any_of(Roster<AudioSource>::All(), &AudioSource::IsPlaying);
}

void AudioSource::MixAll(std::span<Vec2> out) {
    std::ranges::fill(out, Vec2(0));
    for (AudioSource* source : Roster<AudioSource>::All()) source->AddTo(out);
    // Clamped only after everything is summed, so loud sources can still cancel each other out.
    for (Vec2& frame : out) frame = glm::clamp(frame, -1.f, 1.f);
}

void AudioSource::Play() {
    // A fresh voice replaces one that is still playing.
    if (mClip && IsActive()) mVoice = Voice{mClip};
}

void AudioSource::PlayOneShot(Asset<AudioClip> clip) {
    if (!clip || !IsActive()) return;
    if (mOneShots.size() == kMostOneShots) mOneShots.erase(mOneShots.begin());
    mOneShots.push_back({std::move(clip)});
}

void AudioSource::OnEnable() {
    Roster<AudioSource>::Join(*this);
}

void AudioSource::OnDisable() {
    Roster<AudioSource>::Leave(*this);
    mVoice.reset();
    mOneShots.clear();
}

void AudioSource::AddTo(std::span<Vec2> out) {
    const float volume = Clamp01(mVolume);
    if (mVoice && !mVoice->AddTo(out, volume, mLoop)) mVoice.reset();
    std::erase_if(mOneShots, [&](Voice& shot) { return !shot.AddTo(out, volume, false); });
}

bool AudioSource::Voice::AddTo(std::span<Vec2> out, float volume, bool loop) {
    const std::vector<Vec2>& frames = clip->frames;
    const auto length = static_cast<double>(frames.size());
    // A clip of 24,000 frames a second moves half a frame per mixed frame, and `Lerp` fills in
    // between.
    const double step = static_cast<double>(clip->rate) / kMixRate;
    for (Vec2& frame : out) {
        const auto index = static_cast<std::size_t>(position);
        // A loop blends its last frame into its first; otherwise the last frame blends with
        // itself.
        const std::size_t next = loop ? (index + 1) % frames.size() : std::min(index + 1, frames.size() - 1);
        frame += Lerp(frames[index], frames[next], static_cast<float>(position - std::floor(position))) * volume;

        position += step;
        if (position < length) continue;
        if (!loop) return false;
        // The remainder keeps the fraction, so the loop stays in time: 100.5 of 100 frames becomes
        // 0.5.
        position = std::fmod(position, length);
    }
    return true;
}

}  // namespace engine
