/*
 * Finds the first main status whose mask shares a bit with the sub status.
 */
#include "shell/GameStatus.h"

GameMainStatus GameStatusExtension::ToGameStatus(GameSubStatus sub) {
    for (const GameMainStatus status : engine::EnumValues<GameMainStatus>()) {
        // Continue is 16 and the Running mask is 20, or 16 + 4, so Continue gives Running.
        if ((static_cast<int>(status) & static_cast<int>(sub)) != 0) return status;
    }
    return GameMainStatus::Idle;
}
