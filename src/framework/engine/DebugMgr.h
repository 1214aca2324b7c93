#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "framework/Singleton.h"

namespace Veltrix {

/// The developer commands and overlay lines. Every build registers the commands; only a developer build offers them.
class DebugMgr : public MVSingletonComponent<DebugMgr> {
public:
    struct Command {
        std::string name;
        engine::KeyCode key = engine::KeyCode::None;
        std::function<void()> action;
    };
    using InfoLine = std::function<std::string()>;

    static bool IsDebug() { return engine::Runtime::Current().Setup().developer; }

    void AddDebugMenu(std::string menuName, engine::KeyCode keyCode, std::function<void()> action);
    void AddDebugMenu(std::string menuName, std::function<void()> action);
    /// Adds a permanent overlay line, in a developer build only.
    void DebugForever(InfoLine line, bool insertFirst = false);

    /// In the order they were registered.
    const std::vector<Command>& Commands() const { return mMenus; }
    const std::vector<InfoLine>& InfoLines() const { return mDebugInfoForever; }

private:
    void InitSingleton() override;

    std::vector<Command> mMenus;
    std::vector<InfoLine> mDebugInfoForever;
};

}  // namespace Veltrix
