/*
 * Poses an object at one moment of a clip by playing it, setting the time, sampling and stopping.
 * Progress is turned into seconds first, and the shorter overloads fill in the default clip.
 */
#include "framework/util/Clips.h"

using namespace engine;

namespace Util {

void SetAnimSpeed(const Handle<ClipPlayer>& player, float speed) {
    if (player) player->SetClipSpeed(player->DefaultClip(), speed);
}

void SeekPos(const Handle<ClipPlayer>& player, std::string_view clipName, float seconds) {
    if (!player) return;
    if (player->Play(clipName)) player->SetTime(seconds == kClipEnd ? player->FindClip(clipName)->length : seconds);
    // Sampling comes before the stop, while the time just set still holds.
    player->Sample();
    player->Stop();
}

void SeekProgress(const Handle<ClipPlayer>& player, std::string_view clipName, float progress) {
    const AnimationClip* clip = player ? player->FindClip(clipName) : nullptr;
    // A progress of 0.25 in a clip of 2 seconds becomes 0.5. `kClipEnd` is passed on unscaled,
    // since -2 would no longer be recognised as the end.
    SeekPos(player, clipName, clip && progress != kClipEnd ? progress * clip->length : kClipEnd);
}

void SeekPos(const Handle<ClipPlayer>& player, float seconds) {
    if (player) SeekPos(player, player->DefaultClip(), seconds);
}

void SeekProgress(const Handle<ClipPlayer>& player, float progress) {
    if (player) SeekProgress(player, player->DefaultClip(), progress);
}

}  // namespace Util
