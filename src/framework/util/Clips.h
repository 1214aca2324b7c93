#pragma once

#include <string_view>

#include "engine/anim/ClipPlayer.h"

/// Short cuts for clip players. Each does nothing to a player that is missing.
namespace Util {

/// As a position or progress: the clip's last frame.
inline constexpr float kClipEnd = -1;

/// Of the default clip alone.
void SetAnimSpeed(const engine::Handle<engine::ClipPlayer>& player, float speed);

/// Shows the frame `seconds` into a clip and holds it. A clip that does not exist only stops the player.
void SeekPos(const engine::Handle<engine::ClipPlayer>& player, std::string_view clipName, float seconds);
/// The same with a share of the clip's length.
void SeekProgress(const engine::Handle<engine::ClipPlayer>& player, std::string_view clipName, float progress);

/// The same for the default clip.
void SeekPos(const engine::Handle<engine::ClipPlayer>& player, float seconds);
void SeekProgress(const engine::Handle<engine::ClipPlayer>& player, float progress);

}  // namespace Util
