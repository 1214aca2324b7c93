/*
 * Fits a screen canvas to its camera, and walks the widgets below a canvas for painting and for
 * hit tests. Both walks first ask Viewer for the camera, gather the style of the objects above,
 * and then go down through Visit, so hits come in the order of painting. Each nested active canvas
 * is left out of the walk, as it does its own. The density found for a canvas in the world is kept
 * from frame to frame in `mRaster`.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/Device.h"
#include "engine/core/Log.h"
#include "engine/scene/Roster.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Brush.h"
#include "engine/ui/LayoutSystem.h"
#include "engine/ui/PointerSystem.h"
#include "engine/ui/Widget.h"

namespace engine {

namespace {

constexpr float kScreenDistance = 10;  ///< From the camera, in world units.

template <class Action>
void ForEachActiveWidget(const SceneObject& object, const Action& action) {
    for (const auto& component : object.Components()) {
        if (!component->IsActive()) continue;
        if (const auto* widget = dynamic_cast<const Widget*>(component.get())) action(*widget);
    }
}

// A disabled canvas does not split the tree: its widgets are walked with those of the canvas
// around it.
bool StartsCanvas(const SceneObject& object) {
    const Canvas* canvas = object.Get<Canvas>();
    return canvas && canvas->IsActive();
}

bool Alike(float a, float b) {
    // The tolerance is a share of `b`: for 2 it is 0.001.
    return std::abs(a - b) <= b * 0.0005f;
}

}  // namespace

float Canvas::PixelsPerUnit() {
    // A screen 1125 pixels wide gives 1.5.
    return static_cast<float>(Device::Current().screen.x) / kScreenWidth;
}

void Canvas::Describe(Fields<Canvas>& fields) {
    fields.Optional("camera", &Canvas::mCamera);
    // A sprite effect adds its own order to this one.
    fields.Optional("order", &Canvas::mOrder, Between(-1'000'000, 1'000'000));
}

LayoutRect& Canvas::Transform() const {
    return Object().GetOrAdd<LayoutRect>();
}

Camera* Canvas::Viewer() const {
    const auto sees = [this](const Camera* camera) { return camera && camera->mLayers.Has(Object().Layer()); };
    // A camera of its own, or else the outer canvas's viewer, is final: if it does not see the
    // layer there is no fallback to another.
    if (const Canvas* outer = Outer(); mCamera || outer) {
        Camera* given = mCamera ? mCamera.Get() : outer->Viewer();
        return sees(given) ? given : nullptr;
    }

    Camera* viewer = nullptr;
    for (Camera* camera : Roster<Camera>::All()) {
        // The first camera that sees the layer is taken, and a main one replaces it.
        if (sees(camera) && (!viewer || camera->mMain)) viewer = camera;
    }
    return viewer;
}

void Canvas::SetInsets(Edges insets) {
    mInsets = insets;
    FitToScreen();
}

void Canvas::Paint(Painter& painter, const Camera& camera) const {
    if (&camera != Viewer()) return;
    const float density = Density(camera);
    std::optional<Rect> clip;
    Visit(Object(), InheritedStyle(camera), [&](const Widget& widget, const WidgetStyle& style) {
        if (style.alpha <= 0) return;
        // The painter is told of a clip only when it differs from that of the widget before.
        if (clip != style.clip) painter.SetClip(clip = style.clip);
        widget.Paint(Brush(painter, widget.Object(), style, density));
    });
    // Leaves no clip behind for whatever is painted next.
    if (clip) painter.SetClip(std::nullopt);
}

void Canvas::CollectHits(Vec2 screen, std::vector<SceneObject*>& hits) const {
    const Camera* camera = Viewer();
    if (!camera) return;
    Visit(Object(), InheritedStyle(*camera), [&](const Widget& widget, const WidgetStyle& style) {
        // Alpha is not asked here, so a faded target still catches the pointer, but one clipped
        // away at this position does not.
        if (!widget.CatchesPointer() || (style.clip && !style.clip->Contains(screen))) return;
        const auto point = widget.Transform().ScreenToLocal(screen, *camera);
        if (point && widget.Transform().LocalRect().Contains(*point)) hits.push_back(&widget.Object());
    });
}

void Canvas::OnEnable() {
    Overlay::OnEnable();
    // A layer lost to a slip would otherwise hide a whole screen of windows without a word.
    if (mCamera && !mCamera->mLayers.Has(Object().Layer())) {
        // Named by the scene's file, which holds every screen's canvas itself or by an include.
        const std::string& scene = Scene::Current().FileName();
        Log::ErrorOnce(fmt::format(
            "{}{} is on layer {}, which its camera {} does not draw, so it is neither seen nor tapped",
            scene.empty() ? "" : scene + ": ", Object().Path(), Object().Layer(), mCamera->Object().Path()));
    }
    Roster<Canvas>::Join(*this);
    RunLocal<LayoutSystem>();
    RunLocal<PointerSystem>();
    // Called for its side effect: it adds the LayoutRect if the object has none, which a canvas in
    // the world needs as well.
    Transform();
    FitToScreen();
}

void Canvas::OnDisable() {
    Roster<Canvas>::Leave(*this);
    Overlay::OnDisable();
}

void Canvas::FitToScreen() {
    if (!mCamera) return;
    const Vec2 screen = Device::Current().screen;
    const Vec2 whole(kScreenWidth, kScreenWidth * screen.y / screen.x);
    const Rect area = mInsets.Inside({-whole * 0.5f, whole * 0.5f});
    // World units to an interface unit. On 1125 by 2436 pixels the view is 750 by 1624 units; with
    // an orthographic size of 8.12 a unit is 16.24 / 1624 = 0.01.
    const float unit = 2 * mCamera->mOrthographicSize / whole.y;
    Transform().SetSize(area.Size());

    const SceneObject& eye = mCamera->Object();
    const SceneObject* parent = Object().Parent();
    // Dividing by the parent's scale cancels it, so the canvas fills the view wherever it hangs.
    Object().SetLocalScale(unit / (parent ? parent->WorldScale() : Vec3(1)));
    Object().SetRotation(eye.Rotation());
    // Uneven insets move the centre of the free area off the camera's axis, and the canvas moves
    // with it.
    Object().SetPosition(eye.Position() + eye.Rotation() * Vec3(area.Center() * unit, kScreenDistance));
}

const Canvas* Canvas::Outer() const {
    // Starts at the parent, so that a canvas is not found as its own outer one.
    const SceneObject* parent = Object().Parent();
    return parent ? parent->GetInParents<Canvas>() : nullptr;
}

/// A canvas in the world may itself be growing or shrinking; it keeps its density until it has come to rest.
float Canvas::Density(const Camera& camera) const {
    if (const Canvas* outer = Outer(); outer && !mCamera) return outer->Density(camera);
    const float ofScreen = PixelsPerUnit();
    if (mCamera) return ofScreen;
    // A second call in the same frame, as from a nested canvas, must not measure again: it would
    // find nothing changing and take the new scale in mid-growth.
    if (mRaster.frame == Time::FrameCount()) return mRaster.density;

    const auto project = [&](float x) { return Vec2(camera.WorldToScreen(Object().TransformPoint({x, 0, 0}))); };
    // Measured along the canvas's full width, and never below half the density of the screen.
    const float shown = std::max(Distance(project(0), project(kScreenWidth)) / kScreenWidth, ofScreen / 2);
    const bool changing = mRaster.frame == Time::FrameCount() - 1 && !Alike(shown, mRaster.shown);
    // While the scale runs 1.5, 1.6, 1.7, 1.7 over successive frames, the density stays 1.5 until
    // the second 1.7 and then becomes 1.7. After a frame without a measurement, the new scale is
    // taken at once.
    const bool keep = changing || Alike(shown, mRaster.density);
    mRaster = {keep ? mRaster.density : shown, shown, Time::FrameCount()};
    return mRaster.density;
}

WidgetStyle Canvas::InheritedStyle(const Camera& camera) const {
    WidgetStyle style{camera};
    // The outer canvas's walk stops short of this one, so the effects of the widgets above have to
    // be gathered here.
    for (const SceneObject* above = Object().Parent(); above; above = above->Parent()) {
        ForEachActiveWidget(*above, [&](const Widget& widget) { widget.Restyle(style); });
    }
    return style;
}

template <class Visitor>
void Canvas::Visit(const SceneObject& object, WidgetStyle style, const Visitor& visitor) const {
    // Every widget of the object restyles before the first is visited, so the order of components
    // does not matter. The style is passed by value: changes reach the children but not the
    // siblings.
    ForEachActiveWidget(object, [&](const Widget& widget) { widget.Restyle(style); });
    ForEachActiveWidget(object, [&](const Widget& widget) { visitor(widget, style); });
    for (const auto& child : object.Children()) {
        if (child->IsActive() && !StartsCanvas(*child)) Visit(*child, style, visitor);
    }
}

}  // namespace engine
