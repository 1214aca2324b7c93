/*
 * Declares the call that adds the game world's component types to a registry.
 */
#pragma once

#include "engine/scene/Component.h"

void RegisterWorldComponents(engine::ComponentRegistry& registry);
