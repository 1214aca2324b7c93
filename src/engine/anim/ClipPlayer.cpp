/*
 * Plays clips without advancing a clock: the time within a clip is a stored time plus the
 * playhead's progress since it was stored, multiplied by the clip's own speed. Whatever changes
 * that rate or halts the clip therefore stores the present Time() first. Play selects a clip by
 * index, and Pose puts its current moment on the rig while it runs.
 */
#include "engine/anim/ClipPlayer.h"

#include <algorithm>

namespace engine {
namespace {

constexpr int kNoClip = Rig::Moment::kRest;

}  // namespace

void ClipPlayer::Describe(Fields<ClipPlayer>& fields) {
    fields.Include<Poser>();
    fields.Required("clips", &ClipPlayer::mClips);
    fields.Optional("playOnEnable", &ClipPlayer::mPlayOnEnable);
}

std::string_view ClipPlayer::DefaultClip() const {
    return mClips.empty() ? std::string_view() : mClips.begin()->first;
}

const AnimationClip* ClipPlayer::FindClip(std::string_view name) const {
    const int index = IndexOf(name);
    return index == kNoClip ? nullptr : mClips.begin()[index].second.get();
}

bool ClipPlayer::Play(std::string_view name) {
    const int index = IndexOf(name);
    if (index == kNoClip) return false;
    // Another clip, or one that has ended, starts at 0; repeating the call for a clip in progress
    // leaves its time alone.
    if (index != mCurrent || !IsPlaying()) SetTime(0);
    mCurrent = index;
    mRunning = true;
    return true;
}

void ClipPlayer::Stop() {
    if (!mRunning) return;
    // Must come before mRunning is cleared, since Time() counts no progress for a clip that is not
    // running.
    SetTime(Time());
    mRunning = false;
    Show();
}

bool ClipPlayer::IsPlaying() const {
    // mRunning is tested first because Current() does not check its index; only Play sets
    // mRunning, after choosing a clip.
    return mRunning && (Current().loop || Time() < Current().length);
}

void ClipPlayer::SetClipSpeed(std::string_view name, float speed) {
    const int index = IndexOf(name);
    if (index == kNoClip) return;
    // Stores the progress made at the old speed. Two seconds in, a change from 1 to 3 would
    // otherwise jump to second 6.
    if (index == mCurrent) SetTime(Time());
    mClipSpeeds[index] = speed;
}

float ClipPlayer::Time() const {
    if (mCurrent == kNoClip) return 0;
    const float* clipSpeed = mClipSpeeds.Find(mCurrent);
    const double played = mRunning ? (Playhead() - mTimeSetAt) * (clipSpeed ? *clipSpeed : 1) : 0;
    return Current().MomentAt(mTimeSet + played);
}

void ClipPlayer::SetTime(float seconds) {
    mTimeSet = seconds;
    mTimeSetAt = Playhead();
}

void ClipPlayer::Sample() {
    if (mCurrent != kNoClip) Show();
}

void ClipPlayer::OnEnable() {
    Poser::OnEnable();
    if (mPlayOnEnable && !mRunning) Play();
}

void ClipPlayer::OnDisable() {
    Poser::OnDisable();
    SetTime(Time());
    mRunning = false;
}

std::vector<const AnimationClip*> ClipPlayer::Clips() const {
    std::vector<const AnimationClip*> clips;
    for (const auto& [name, clip] : mClips) clips.push_back(clip.get());
    return clips;
}

void ClipPlayer::Pose() {
    if (mRunning) Show();
}

void ClipPlayer::Show() {
    BoundRig().Show({mCurrent, Time()});
}

int ClipPlayer::IndexOf(std::string_view name) const {
    const auto entry = std::ranges::find_if(mClips, [&](const auto& clip) { return clip.first == name; });
    return entry == mClips.end() ? kNoClip : static_cast<int>(entry - mClips.begin());
}

const AnimationClip& ClipPlayer::Current() const {
    return *mClips.begin()[mCurrent].second;
}

}  // namespace engine
