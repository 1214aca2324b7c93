/*
 * Declares the call that fills a ComponentRegistry with the engine's components.
 */
#pragma once

namespace engine {

class ComponentRegistry;

void RegisterComponents(ComponentRegistry& registry);

}  // namespace engine
