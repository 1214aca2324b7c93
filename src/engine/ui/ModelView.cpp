/*
 * Paints by handing its own object to the brush's DrawModels().
 */
#include "engine/ui/ModelView.h"

#include "engine/ui/Brush.h"

namespace engine {

void ModelView::Paint(const Brush& brush) const {
    brush.DrawModels(Object());
}

}  // namespace engine
