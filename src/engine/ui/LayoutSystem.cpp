#include "engine/ui/LayoutSystem.h"

#include "engine/core/Device.h"
#include "engine/scene/Roster.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Widget.h"

namespace engine {

namespace {

/// A change climbs or descends one level in each pass. Layouts that chase each other go on in the next frame.
constexpr int kMostPasses = 32;

}  // namespace

void LayoutSystem::Tick() {
    FollowScreen();
    for (int pass = 0; pass < kMostPasses && !mDirty.empty(); ++pass) {
        for (const Handle<Widget>& widget : std::exchange(mDirty, {})) {
            if (!widget) continue;
            widget->mDirty = false;
            if (widget->IsActive()) Guarded("Layout", [&] { widget->Relayout(); });
        }
    }
}

void LayoutSystem::FollowScreen() {
    const IVec2 screen = Device::Current().screen;
    if (std::exchange(mScreen, screen) == screen) return;
    for (Canvas* canvas : Roster<Canvas>::All()) canvas->FitToScreen();
}

}  // namespace engine
