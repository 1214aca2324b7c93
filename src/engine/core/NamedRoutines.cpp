#include "engine/core/NamedRoutines.h"

namespace engine {

void NamedRoutines::Add(std::string name, RoutineHandle routine) {
    if (name.empty()) return;
    std::erase_if(mRoutines, [](const auto& entry) { return !entry.second.Running(); });
    mRoutines.emplace(std::move(name), std::move(routine));
}

void NamedRoutines::Stop(const std::string& name) {
    while (auto entry = mRoutines.extract(name)) entry.mapped().Stop();
}

}  // namespace engine
