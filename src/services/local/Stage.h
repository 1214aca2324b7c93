#pragma once

#include "engine/scene/Template.h"

namespace services {

/// The place above all windows where the stand-ins put up what real services would draw themselves.
class Stage {
public:
    explicit Stage(engine::SceneObject& object) : mObject(&object) {}

    /// A new copy of the template in content/Services that is named after its component, on top of the others.
    /// Null when the template is missing or faulty, which is logged.
    template <class View>
    View* Open() const {
        engine::SceneObject* object = Instantiate(engine::TypeName<View>());
        return object ? &object->Require<View>() : nullptr;
    }

private:
    engine::SceneObject* Instantiate(std::string_view name) const;

    engine::Handle<engine::SceneObject> mObject;
};

}  // namespace services
