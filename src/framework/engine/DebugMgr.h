#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "framework/Singleton.h"

namespace Veltrix {

class TriangleLabels;

/// The developer commands and overlay lines. Every build registers the commands; only a developer build offers them.
class DebugMgr : public MVSingletonComponent<DebugMgr> {
public:
    struct Command {
        std::string name;
        engine::KeyCode key = engine::KeyCode::None;
        std::function<void()> action;
    };
    using InfoLine = std::function<std::string()>;

    static void Describe(engine::Fields<DebugMgr>& fields);
    static bool IsDebug() { return engine::Runtime::Current().Setup().developer; }

    void AddDebugMenu(std::string menuName, engine::KeyCode keyCode, std::function<void()> action);
    void AddDebugMenu(std::string menuName, std::function<void()> action);
    /// Adds a permanent overlay line, in a developer build only.
    void DebugForever(InfoLine line, bool insertFirst = false);

    /// In the order they were registered.
    const std::vector<Command>& Commands() const { return mMenus; }
    const std::vector<InfoLine>& InfoLines() const { return mDebugInfoForever; }

    /// Models are labelled with their triangle counts; never in a release build.
    bool IsShowTriangleNum() const;
    void SetShowTriangleNum(bool show);
    /// The labels count vertices instead.
    bool IsShowVertex() const;
    void SetShowVertex(bool show);

private:
    void InitSingleton() override;
    void Start() override;
    void Update() override;

    engine::Handle<engine::SceneObject> mMenu;
    engine::Handle<TriangleLabels> mTriangleLabels;
    std::vector<Command> mMenus;
    std::vector<InfoLine> mDebugInfoForever;
};

}  // namespace Veltrix
