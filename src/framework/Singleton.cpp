/*
 * Reports misuse of the singleton templates, kept out of the header so that each instantiation
 * need not repeat it. One path logs and throws when an instance is missing, the other logs and
 * removes a surplus component.
 */
#include "framework/Singleton.h"

#include <stdexcept>

using namespace engine;

namespace SingletonFaults {
namespace {

std::string Identify(const Component& component) {
    return fmt::format("{} ({})", component.Object().Path(), component.Class().name);
}

}  // namespace

void ThrowNotCreated(std::string_view fullTypeName) {
    Log::Error("{} has not InitInstance!", fullTypeName);
    throw std::logic_error(fmt::format("{} was used before it was created", fullTypeName));
}

// Destroys the whole object of the duplicate, including its other components; the registered one
// is only read for the log.
void DestroyDuplicate(Component& duplicate, const Component& registered) {
    SceneObject& object = duplicate.Object();
    Log::Error("MVSingletonComponent this:{}, Instance:{}", Identify(duplicate), Identify(registered));
    Log::Error("MVSingletonComponent this.name:{}, Instance:{}", object.Name(), registered.Object().Name());
    // It stays until the end of the frame, and must not start or update meanwhile.
    duplicate.SetEnabled(false);
    object.Destroy();
    Log::Error("has instance destory typename:{}, name:{}", duplicate.Class().name, object.Name());
}

}  // namespace SingletonFaults
