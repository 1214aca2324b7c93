#pragma once

namespace engine {

class Node;
class SceneObject;

/// The object below `top` that a path in content names, or null. Each name of "Panel/Title" takes the shallowest
/// match below the one before, and "." stays in place. A tie is logged, and the first in child order is taken.
SceneObject* FindBelow(SceneObject& top, const Node& path);

}  // namespace engine
