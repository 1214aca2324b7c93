#include "world/view/TapWatch.h"

#include "engine/core/Device.h"
#include "engine/core/Log.h"
#include "engine/locale/Localization.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutRect.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Widget.h"
#include "framework/util/Format.h"
#include "framework/util/Interface.h"
#include "shell/ui/MsgTipWindow.h"
#include "world/view/Factory.h"
#include "world/view/ProducerBlock.h"
#include "world/view/WorldLayer.h"

using namespace engine;

namespace K417Hospital {
namespace {

/// The layers of the interface: what stands on the screen, and the signs that stand in the world.
constexpr int kScreenCanvasLayer = 3;
constexpr int kWorldCanvasLayer = 5;

const BoxCollider* TappedBy(const SceneObject& department) {
    for (const BoxCollider* collider : department.GetAllInChildren<BoxCollider>()) {
        if (collider->Object().Layer() == WorldLayer::kDepartment) return collider;
    }
    return nullptr;
}

/// The object that holds a widget and all that it stands in, which should be a canvas.
const SceneObject& LayoutRoot(const SceneObject& widget) {
    const SceneObject* root = &widget;
    while (root->Parent() && root->Parent()->Get<LayoutRect>()) root = root->Parent();
    return *root;
}

bool IsOpenPanel(const SceneObject& sign) {
    const ProducerBlock* department = sign.GetInParents<ProducerBlock>();
    return department && department->mIsUIShow();
}

}  // namespace

void TapWatch::TellPlayer(const SceneObject& sign) {
    if (MsgTipWindow* toast = MsgTipWindow::Find()) {
        toast->ShowTip(Util::Format(Translate("A part of this hospital cannot be tapped, since {0} is at fault."),
                                    std::string(sign.MadeLastBy())));
    }
}

void TapWatch::Look(const Factory& world) {
    const auto& blocks = world.Blocks();
    if (blocks.empty()) return;
    const ProducerBlock* block = blocks.begin()[mNext++ % blocks.size()].second.Get();
    if (!block) return;
    // What a change of the screen moved is placed anew first.
    FlushLayout();
    LookAtButtons(block->Object());
    LookAtCover(block->Object());
}

void TapWatch::LookAtCover(const SceneObject& department) {
    const Camera* camera = Camera::Main();
    if (!camera) return;
    const Rect screen = Device::Current().ScreenRect();
    const BoxCollider* collider = TappedBy(department);
    if (!collider || mTold.contains(department.Path())) return;
    const auto toScreen = [&](Vec2 offset) {
        const Vec3 local = collider->mCenter + collider->mSize * Vec3(offset.x, 0, offset.y) * 0.5f;
        return Vec2(camera->WorldToScreen(collider->Object().TransformPoint(local)));
    };
    if (!screen.Contains(toScreen(Vec2(0)))) return;

    // Reached when a tap somewhere on it reaches it or a sign of its own; covered when the sign of another part
    // of the world is in the way wherever the interface of the screen, as the bar along the bottom, is not, nor
    // a panel that the player opened, which they close again.
    const SceneObject* cover = nullptr;
    bool reachable = false;
    constexpr float kOffsets[] = {0, -0.4f, 0.4f, -0.8f, 0.8f};
    for (const float y : kOffsets) {
        for (const float x : kOffsets) {
            const Vec2 point = toScreen(Vec2(x, y));
            if (reachable || !screen.Contains(point)) continue;
            const auto hits = RaycastInterface(point);
            const auto shown = std::ranges::find_if(hits, [](const SceneObject* hit) {
                return hit->Layer() == kWorldCanvasLayer || hit->Layer() == kScreenCanvasLayer;
            });
            if (shown == hits.end()) {
                // The hint of another department takes taps in the world too, where it stands on a sign. Another
                // department before this one is only the view.
                const auto hit = Physics::Raycast(camera->ScreenRay(point), LayerMask::Of(WorldLayer::kDepartment));
                if (!hit) continue;
                reachable = hit->object->IsUnder(department);
                const bool onSign = hit->object->GetInParents<Canvas>() != nullptr;
                if (!reachable && onSign && !IsOpenPanel(*hit->object) && !cover) cover = hit->object;
            } else if ((*shown)->IsUnder(department)) {
                reachable = true;
            } else if ((*shown)->Layer() == kScreenCanvasLayer || IsOpenPanel(**shown)) {
                continue;
            } else if (!cover) {
                cover = *shown;
            }
        }
    }
    if (reachable || !cover) return;
    mTold.insert(department.Path());
    // A sign's size is its canvas's scale as much as its own.
    const Canvas* canvas = cover->GetInParents<Canvas>();
    const SceneObject& scaled = canvas ? canvas->Object() : *cover;
    Log::Error("{} cannot be tapped, since {} covers it wherever it shows; that is made by {}{}", department.Path(),
               cover->Path(), cover->MadeBy(),
               &scaled == cover
                   ? ""
                   : fmt::format(", and the canvas it stands on, {}, by {}", scaled.Path(), scaled.MadeBy()));
    TellPlayer(scaled);
}

/// A button of a sign that stands on no canvas is neither drawn nor pressed; one on a layer that is not the
/// interface's is pressed, but the tap reaches the world below as well, which closes the panel that holds it first.
void TapWatch::LookAtButtons(const SceneObject& department) {
    for (const Pressable* button : department.GetAllInChildren<Pressable>()) {
        if (!button->Interactable()) continue;
        const Canvas* canvas = button->Object().GetInParents<Canvas>();
        const SceneObject& sign = canvas ? canvas->Object() : LayoutRoot(button->Object());
        std::string why;
        if (!canvas) {
            why = "stands on no canvas, so it is neither shown nor pressed";
        } else if (!Util::IsInterfaceLayer(button->Object().Layer())) {
            why = fmt::format("is on layer {}, which is not the interface's, so a tap on it taps the world below too",
                              button->Object().Layer());
        }
        if (why.empty() || !mTold.insert(sign.Path()).second) continue;
        Log::Error("{} {}; it stands in {}, which is made by {}", button->Object().Path(), why, sign.Path(),
                   sign.MadeBy());
        TellPlayer(sign);
    }
}

}  // namespace K417Hospital
