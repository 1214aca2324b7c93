/*
 * Declares the call that adds the modules' components to a registry.
 */
#pragma once

#include "engine/scene/Component.h"

void RegisterModuleComponents(engine::ComponentRegistry& registry);
