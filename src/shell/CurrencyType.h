#pragma once

#include "engine/core/Enum.h"

/// The kinds of money. The member names are part of saved keys.
NAMED_ENUM(CurrencyType, Coin, Diamond, Biz, Prestige, A, B, C, D);
