#include "framework/engine/DebugMgr.h"

#include <utility>

#include "engine/core/Device.h"

using namespace engine;

namespace Veltrix {

void DebugMgr::InitSingleton() {
    AddDebugMenu("60FPS", [] { Device::Current().targetFrameRate = 60; });
}

void DebugMgr::AddDebugMenu(std::string menuName, KeyCode keyCode, std::function<void()> action) {
    mMenus.push_back({std::move(menuName), keyCode, std::move(action)});
}

void DebugMgr::AddDebugMenu(std::string menuName, std::function<void()> action) {
    AddDebugMenu(std::move(menuName), KeyCode::None, std::move(action));
}

void DebugMgr::DebugForever(InfoLine line, bool insertFirst) {
    if (!IsDebug()) return;
    mDebugInfoForever.insert(insertFirst ? mDebugInfoForever.begin() : mDebugInfoForever.end(), std::move(line));
}

}  // namespace Veltrix
