#pragma once

#include "engine/core/Enum.h"

NAMED_ENUM(GameSubStatus, Idle = 1, Ready = 2, Running = 4, Continue = 16, Pause = 32, EndSuccess = 64, EndFail = 128);

/// Each value is the mask of the sub statuses it covers.
NAMED_ENUM(GameMainStatus, Idle = 1, Ready = 2, Running = 20, Pause = 32, End = 192);

/// What the listeners of a status change are told.
struct GameStatusData {
    GameMainStatus OldStatus;
    GameMainStatus NewStatus;
    GameSubStatus NewSubStatus;
};

namespace GameStatusExtension {

GameMainStatus ToGameStatus(GameSubStatus sub);

}  // namespace GameStatusExtension
