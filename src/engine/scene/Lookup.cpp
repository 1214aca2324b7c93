#include "engine/scene/Lookup.h"

#include <fmt/core.h>

#include "engine/assets/Node.h"
#include "engine/core/Strings.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

/// The shallowest object of that name below `top`, or null.
SceneObject* Shallowest(const SceneObject& top, std::string_view name, const Node& use) {
    for (std::vector<const SceneObject*> level{&top}; !level.empty();) {
        std::vector<const SceneObject*> next;
        SceneObject* found = nullptr;
        for (const SceneObject* parent : level) {
            for (const auto& child : parent->Children()) {
                next.push_back(child.get());
                if (child->Name() != name) continue;
                // As a line written twice gives it: the first is as good as the other, and only the tie is told.
                if (found) {
                    use.Report(
                        fmt::format("{} could be {} or {}; the first is taken", name, found->Path(), child->Path()));
                    continue;
                }
                found = child.get();
            }
        }
        if (found) return found;
        level = std::move(next);
    }
    return nullptr;
}

}  // namespace

SceneObject* FindBelow(SceneObject& top, const Node& path) {
    SceneObject* object = &top;
    for (const std::string_view name : Split(path.Text(), "/")) {
        if (object && name != ".") object = Shallowest(*object, name, path);
    }
    return object;
}

}  // namespace engine
