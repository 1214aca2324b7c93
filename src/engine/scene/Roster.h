#pragma once

#include <vector>

#include "engine/core/Runtime.h"

namespace engine {

/// The active components of one class, in the order they became active, for the system that serves them.
/// A component joins in `OnEnable` and leaves in `OnDisable`.
template <class T>
class Roster {
public:
    static void Join(T& member) { RunLocal<Roster>().mMembers.push_back(&member); }
    static void Leave(T& member) { std::erase(RunLocal<Roster>().mMembers, &member); }
    /// Do not call game code while walking this: it may change the list.
    static const std::vector<T*>& All() { return RunLocal<Roster>().mMembers; }

private:
    std::vector<T*> mMembers;
};

}  // namespace engine
