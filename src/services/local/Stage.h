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
        if (!object) return nullptr;
        if (View* view = object->Get<View>()) return view;
        Refuse(*object, engine::TypeName<View>());
        return nullptr;
    }

private:
    engine::SceneObject* Instantiate(std::string_view name) const;
    /// A template without its view is told by its file, once, and what it made is taken away.
    static void Refuse(engine::SceneObject& object, std::string_view name);

    engine::Handle<engine::SceneObject> mObject;
};

}  // namespace services
