/*
 * Keeps the list of developer commands and overlay lines that `DebugMenu` reads, and runs commands
 * by their keys. Commands are stored in any build, but `IsDebug` gates the keys, the menu object,
 * the overlay lines and the triangle labels.
 */
#include "framework/engine/DebugMgr.h"

#include <utility>

#include "engine/core/Device.h"
#include "framework/engine/DynamicFrameMgr.h"
#include "framework/engine/TriangleLabels.h"

using namespace engine;

namespace Veltrix {

void DebugMgr::Describe(Fields<DebugMgr>& fields) {
    fields.Optional("mMenu", &DebugMgr::mMenu);
    fields.Optional("mTriangleLabels", &DebugMgr::mTriangleLabels);
}

void DebugMgr::InitSingleton() {
    // Sets the device directly, so the rate holds until `DynamicFrameMgr` next changes its level.
    AddDebugMenu("60FPS", [] { Device::Current().targetFrameRate = 60; });
    AddDebugMenu("Dynamic", [] { DynamicFrameMgr::Instance().IncForceDynamic(); });
}

void DebugMgr::Start() {
    if (mMenu) mMenu->SetActive(IsDebug());
}

void DebugMgr::Update() {
    if (!IsDebug()) return;
    // By index and by copy: a command may register another.
    for (std::size_t i = 0; i < mMenus.size(); ++i) {
        const KeyCode key = mMenus[i].key;
        // Registering may reallocate `mMenus` and destroy the function being run, which the copy
        // outlives. The size is read again on each pass, so a command added here is checked in the
        // same frame.
        if (key != KeyCode::None && Input::Current().KeyPressed(key)) std::function(mMenus[i].action)();
    }
}

void DebugMgr::AddDebugMenu(std::string menuName, KeyCode keyCode, std::function<void()> action) {
    mMenus.push_back({std::move(menuName), keyCode, std::move(action)});
}

void DebugMgr::AddDebugMenu(std::string menuName, std::function<void()> action) {
    AddDebugMenu(std::move(menuName), KeyCode::None, std::move(action));
}

// With lines A and B present, inserting C first gives C, A, B; a later first insertion goes above
// C.
void DebugMgr::DebugForever(InfoLine line, bool insertFirst) {
    if (!IsDebug()) return;
    mDebugInfoForever.insert(insertFirst ? mDebugInfoForever.begin() : mDebugInfoForever.end(), std::move(line));
}

bool DebugMgr::IsShowTriangleNum() const {
    return mTriangleLabels && mTriangleLabels->IsActive();
}

void DebugMgr::SetShowTriangleNum(bool show) {
    mTriangleLabels->Object().SetActive(show && IsDebug());
}

bool DebugMgr::IsShowVertex() const {
    return mTriangleLabels && mTriangleLabels->IsShowVertex();
}

void DebugMgr::SetShowVertex(bool show) {
    mTriangleLabels->SetShowVertex(show);
}

}  // namespace Veltrix
