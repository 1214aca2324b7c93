#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/ui/LayoutRect.h"

namespace engine {

class Brush;
struct WidgetStyle;

/// Base of the components that live in a rectangle on a canvas.
class Widget : public Component {
public:
    /// The object's rectangle. An object that has none gets one that fills its parent.
    LayoutRect& Transform() const;

protected:
    void OnEnable() override { Transform(); }

    /// Has `Relayout` called before the next picture, if this is active.
    void MarkDirty();

private:
    friend class Canvas;
    friend class LayoutSystem;
    friend class LayoutRect;

    virtual void Relayout() {}
    virtual void OnResized() {}
    virtual void OnChildResized() {}
    /// Changes how this object and all below it are painted and hit.
    virtual void Restyle(WidgetStyle&) const {}
    virtual void Paint(const Brush&) const {}
    virtual bool CatchesPointer() const { return false; }

    mutable Handle<LayoutRect> mTransform;
    bool mDirty = false;
};

/// Brings all layout up to date now, for code that cannot wait for the end of the frame to read a size.
void FlushLayout();

}  // namespace engine
