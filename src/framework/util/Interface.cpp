/*
 * Gathers small setters for labels, graphics and buttons, and tells whether the pointer is over
 * the interface. Numbers and dates go through the `SetText` that takes a format.
 */
#include "framework/util/Interface.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"

using namespace engine;

namespace Util {
namespace {

// Layers 3 and 5 count as interface; other layers hit by the pointer's ray do not.
constexpr LayerMask kInterfaceLayers = LayerMask::Of(3) | LayerMask::Of(5);

}  // namespace

void SetText(const Handle<Label>& text, float number) {
    SetText(text, "{0}", number);
}

void SetText(const Handle<Label>& text, std::chrono::year_month_day date) {
    SetText(text, "{0}-{1}-{2}", int{date.year()}, unsigned{date.month()}, unsigned{date.day()});
}

void SetColor(Graphic& graphic, Color color) {
    graphic.SetColor(color);
}

void SetAlpha(Graphic& graphic, float alpha) {
    graphic.SetAlpha(alpha);
}

void SetRGB(Graphic& graphic, Color color) {
    // Takes the graphic's present alpha, so the one in `color` is ignored.
    graphic.SetColor(color.WithAlpha(graphic.Alpha()));
}

void SetSprite(Pressable& button, Asset<Sprite> sprite) {
    button.Object().Require<Image>().SetSprite(std::move(sprite));
}

// One hit on an interface layer is enough, wherever it stands among the hits.
bool IsPointerOverUIObject() {
    return std::ranges::any_of(RaycastInterface(Input::Current().Pointer()),
                               [](const SceneObject* hit) { return IsInterfaceLayer(hit->Layer()); });
}

bool IsInterfaceLayer(int layer) {
    return kInterfaceLayers.Has(layer);
}

}  // namespace Util
