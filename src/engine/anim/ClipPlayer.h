#pragma once

#include <string>
#include <string_view>

#include "engine/anim/Poser.h"

namespace engine {

/// Plays one of its named clips at a time on the objects below it.
class ClipPlayer : public Poser {
public:
    static void Describe(Fields<ClipPlayer>& fields);

    /// The name of the first clip; empty when there is none.
    std::string_view DefaultClip() const;
    /// Null when there is no clip of that name.
    const AnimationClip* FindClip(std::string_view name) const;

    /// Starts a clip from its beginning, unless it is playing already. False when there is no such clip.
    bool Play(std::string_view name);
    bool Play() { return Play(DefaultClip()); }
    /// The parts stay as they are at this moment.
    void Stop();
    /// False once a clip that does not loop has reached its end.
    bool IsPlaying() const;

    /// Multiplies `Speed` while that clip plays. Nothing happens when there is no such clip.
    void SetClipSpeed(std::string_view name, float speed);

    /// Seconds into the current clip.
    float Time() const;
    void SetTime(float seconds);
    /// Poses the parts now, whether or not anything is drawn.
    void Sample();

private:
    void OnEnable() override;
    void OnDisable() override;
    std::vector<const AnimationClip*> Clips() const override;
    void Pose() override;

    void Show();
    int IndexOf(std::string_view name) const;
    const AnimationClip& Current() const;

    OrderedMap<std::string, InlineClip> mClips;
    bool mPlayOnEnable = true;

    OrderedMap<int, float> mClipSpeeds;  ///< By index; 1 for the others.
    int mCurrent = Rig::Moment::kRest;
    bool mRunning = false;
    float mTimeSet = 0;
    double mTimeSetAt = 0;
};

}  // namespace engine
