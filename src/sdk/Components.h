/*
 * Declares the function that registers the bundle's components with the engine.
 */
#pragma once

#include "engine/scene/Component.h"

void RegisterSdkComponents(engine::ComponentRegistry& registry);
