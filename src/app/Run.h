#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/Build.h"
#include "engine/core/Enum.h"
#include "engine/core/Runtime.h"

namespace app {

NAMED_ENUM(Module, Missions, Research, Achievements, Tips, Report);

struct RunOptions {
    std::filesystem::path contentFolder = Build::ContentFolder();
    std::filesystem::path saveFolder;
    engine::IVec2 screen{540, 960};
    std::vector<std::string> overrides;  ///< Scene values, each as "Class.field=VALUE".
    std::vector<Module> modules;         ///< The optional modules to switch on.
    bool developer = Build::IsDeveloper();
    std::function<engine::LocalTime()> wallClock = engine::SystemLocalTime;
    std::chrono::seconds utcOffset{0};                            ///< How far `wallClock` is ahead of UTC.
    std::function<void(engine::LogLevel, std::string_view)> log;  ///< By default, problems go to standard error.
    /// Unset, a save folder that cannot be used makes `StartRun` throw. Set, the run goes on without a save: the splash
    /// gives the reason, the game does not start, nothing is written, and this is given the reason too.
    std::function<void(const std::string&)> saveRefused;
};

/// Every component class that the game's templates may name.
std::shared_ptr<const engine::ComponentRegistry> Components();

/// Throws with one clear line when there is no content folder; so a run can be refused before a window is asked for.
void CheckContent(const RunOptions& options);

/// Opens the save and loads the scene, ready for the first frame. Throws with one clear line when it cannot, unless it
/// is only the save folder that cannot be used and `RunOptions::saveRefused` is set.
std::unique_ptr<engine::Runtime> StartRun(const RunOptions& options);

}  // namespace app
