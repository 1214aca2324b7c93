#include "sdk/TQCoDelegator.h"

namespace Tequora::Bundles::Internal {

engine::RoutineHandle TQCoDelegator::RunRoutine(engine::Routine routine, std::string name) {
    TQCoDelegator& host = Instance();
    const engine::RoutineHandle handle = host.StartRoutine(std::move(routine));
    std::erase_if(host.mNamed, [](const auto& entry) { return !entry.second.Running(); });
    if (!name.empty()) host.mNamed.emplace(std::move(name), handle);
    return handle;
}

void TQCoDelegator::StopRoutine(const std::string& name) {
    while (auto entry = Instance().mNamed.extract(name)) entry.mapped().Stop();
}

}  // namespace Tequora::Bundles::Internal
