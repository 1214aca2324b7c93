/*
 * Declares the one call that registers the shell's component types.
 */
#pragma once

#include "engine/scene/Component.h"

void RegisterShellComponents(engine::ComponentRegistry& registry);
