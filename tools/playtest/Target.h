#pragma once

#include <stdexcept>
#include <string_view>

#include "engine/scene/SceneObject.h"

namespace playtest {

/// A command that cannot be carried out.
class Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The object of what "Class[n].field.field" names, or null when there is none at the moment.
/// Throws `Failure` for a target that is badly written, or names a field that its class does not have.
engine::SceneObject* FindTarget(std::string_view target);

}  // namespace playtest
