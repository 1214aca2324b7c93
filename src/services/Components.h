#pragma once

#include "engine/scene/Component.h"

void RegisterServiceComponents(engine::ComponentRegistry& registry);
