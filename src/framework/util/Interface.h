#pragma once

#include <chrono>
#include <string_view>
#include <utility>

#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Label.h"
#include "framework/util/Format.h"

/// Short cuts for widgets and the pointer.
namespace Util {

/// Fills `format` in as `Format` does. Each `SetText` does nothing to a label that is missing.
template <class... Args>
void SetText(const engine::Handle<engine::Label>& text, std::string_view format, const Args&... args) {
    if (text) text->SetText(Format(format, args...));
}
void SetText(const engine::Handle<engine::Label>& text, float number);
/// As in "2030-1-15".
void SetText(const engine::Handle<engine::Label>& text, std::chrono::year_month_day date);

void SetColor(engine::Graphic& graphic, engine::Color color);
void SetAlpha(engine::Graphic& graphic, float alpha);
/// Keeps the graphic's alpha.
void SetRGB(engine::Graphic& graphic, engine::Color color);
/// Sets the image on the button's own object.
void SetSprite(engine::Pressable& button, engine::Asset<engine::Sprite> sprite);

template <class Owner, class Callback>
engine::Connection AddListener(engine::EventTrigger& trigger, engine::PointerEventKind kind, Owner* owner,
                               Callback callback) {
    return trigger.On(kind).Add(owner, std::move(callback));
}

template <class Method>
void RemoveListener(engine::EventTrigger& trigger, engine::PointerEventKind kind, const engine::Tracked* owner,
                    Method method) {
    trigger.On(kind).Remove(owner, method);
}

/// Whether the pointer is on a target of an interface layer, where the world must not take it.
bool IsPointerOverUIObject();
/// Whether what stands on a layer is the interface, which a tap reaches before the world.
bool IsInterfaceLayer(int layer);

}  // namespace Util
