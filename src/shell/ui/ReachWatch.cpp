#include "shell/ui/ReachWatch.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Device.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutRect.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Widget.h"
#include "shell/ui/BaseWindow.h"

using namespace engine;

namespace {

/// "; made by Kit/HudButton.yaml", and then what covers it; for what code made, the window's file.
std::string MadeBy(const SceneObject& button, const SceneObject* cover, std::string_view window) {
    std::string made = button.MadeBy().empty() ? fmt::format("; it stands in the window of {}", window)
                                               : fmt::format("; made by {}", button.MadeBy());
    if (cover && !cover->MadeBy().empty()) made += fmt::format(", and what covers it by {}", cover->MadeBy());
    return made;
}

/// Which way the middle of a rectangle lies beyond the screen, or empty when it lies on it.
std::string_view Beyond(Vec2 middle) {
    const Rect screen = Device::Current().ScreenRect();
    if (middle.x < screen.min.x) return "to the left";
    if (middle.x > screen.max.x) return "to the right";
    if (middle.y < screen.min.y) return "below";
    if (middle.y > screen.max.y) return "above";
    return {};
}

}  // namespace

bool ReachWatch::Look(const BaseWindow& window, std::string_view file) {
    // What a change of the screen moved is placed anew first.
    FlushLayout();
    bool unreachable = false;
    for (const Pressable* pressable : window.Object().GetAllInChildren<Pressable>()) {
        const SceneObject& button = pressable->Object();
        if (!pressable->Interactable() || button.GetInParents<ScrollView>()) continue;
        const auto rect = ScreenRectOf(button);
        // One scaled to nothing, as it pops in or out, is not shown.
        if (!rect || std::min(rect->Size().x, rect->Size().y) < 1) continue;
        // Until it moves: what is shown beside it may grow, or more of a row be shown.
        if (const auto reached = mReached.find(&button); reached != mReached.end()) {
            if (reached->second.button && reached->second.where == *rect) continue;
            mReached.erase(reached);
        }
        if (mTold.contains(button.Path())) continue;
        const SceneObject* cover = nullptr;
        std::string why = Unreachable(button, *rect, window.Object(), cover);
        // What stands so at two looks, where it stood at the first, is no passing step of an animation.
        const auto suspect = mSuspects.find(button.Path());
        const bool stands = suspect != mSuspects.end() && suspect->second.where == *rect && suspect->second.why == why;
        if (why.empty() || !stands) {
            if (why.empty()) {
                if (suspect != mSuspects.end()) mSuspects.erase(suspect);
            } else {
                mSuspects[button.Path()] = {*rect, std::move(why)};
            }
            continue;
        }
        Log::Error("{} {}, so it cannot be pressed{}", button.Path(), why, MadeBy(button, cover, file));
        mTold.insert(button.Path());
        mSuspects.erase(suspect);
        unreachable = true;
    }
    return unreachable;
}

std::string ReachWatch::Unreachable(const SceneObject& button, const Rect& rect, const SceneObject& window,
                                    const SceneObject*& cover) {
    if (const std::string_view side = Beyond(rect.Center()); !side.empty()) {
        return fmt::format("lies off the screen, {}", side);
    }
    const Reach reach = ReachOf(button, rect);
    if (reach) {
        mReached.emplace(&button, Reached{&button, rect});
        return {};
    }
    if (!reach.cover) return "takes no taps: nothing of it catches the pointer";
    // Another window over it, as a pop-up over the main screen, may go; it is looked at again then.
    if (!reach.cover->IsUnder(window) && reach.cover != &window) return {};
    cover = reach.cover;
    return "is covered by " + cover->Path();
}
