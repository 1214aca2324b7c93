/*
 * Finds a widget's rectangle on first use, and queues an active widget for layout unless it is
 * already marked dirty.
 */
#include "engine/ui/Widget.h"

#include "engine/ui/LayoutSystem.h"

namespace engine {

LayoutRect& Widget::Transform() const {
    if (!mTransform) mTransform = &Object().GetOrAdd<LayoutRect>();
    return *mTransform;
}

void Widget::MarkDirty() {
    if (mDirty || !IsActive()) return;
    mDirty = true;
    RunLocal<LayoutSystem>().Enqueue(*this);
}

void FlushLayout() {
    RunLocal<LayoutSystem>().Tick();
}

}  // namespace engine
