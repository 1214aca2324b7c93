/*
 * Declares the one call that registers the framework's component types.
 */
#pragma once

#include "engine/scene/Component.h"

void RegisterFrameworkComponents(engine::ComponentRegistry& registry);
