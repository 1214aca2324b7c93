/*
 * Declares the one call that registers the economy's components.
 */
#pragma once

#include "engine/scene/Component.h"

void RegisterEconomyComponents(engine::ComponentRegistry& registry);
