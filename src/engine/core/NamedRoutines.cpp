#include "engine/core/NamedRoutines.h"

#include <algorithm>
#include <iterator>

namespace engine {

void NamedRoutines::Add(std::string name, RoutineId id, RoutineHandle routine) {
    std::erase_if(mRoutines, [](const Entry& entry) { return !entry.routine.Running(); });
    mRoutines.push_back({std::move(name), id, std::move(routine)});
}

void NamedRoutines::Stop(const std::string& name) {
    if (name.empty()) return;
    // Stopping one may start or stop others, so the matches are taken out first.
    const auto first = std::stable_partition(mRoutines.begin(), mRoutines.end(),
                                             [&](const Entry& entry) { return entry.name != name; });
    std::vector<Entry> stopped(std::make_move_iterator(first), std::make_move_iterator(mRoutines.end()));
    mRoutines.erase(first, mRoutines.end());
    for (Entry& entry : stopped) entry.routine.Stop();
}

void NamedRoutines::Stop(RoutineId id) {
    if (id == RoutineId::None) return;
    const auto entry =
        std::find_if(mRoutines.begin(), mRoutines.end(), [id](const Entry& each) { return each.id == id; });
    if (entry == mRoutines.end()) return;
    RoutineHandle routine = entry->routine;
    mRoutines.erase(entry);
    routine.Stop();
}

}  // namespace engine
