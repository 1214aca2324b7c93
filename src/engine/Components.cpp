/*
 * Adds the engine's component types to the registry that the caller passes, with one Add call for
 * each type.
 */
#include "engine/Components.h"

#include "engine/anim/Animator.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/anim/ParticleEmitter.h"
#include "engine/anim/Trail.h"
#include "engine/nav/NavObstacle.h"
#include "engine/nav/NavSurface.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Model.h"
#include "engine/render/Projector.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ModelView.h"
#include "engine/ui/ScrollView.h"

namespace engine {

// A type that should be registered by this call needs its own line here and its header above.
// Scenery, LayoutRect and Clip have no header of their own name in that list and come in through
// the others, so an include that looks spare may still be needed. Poser, on which Animator builds,
// is not added itself.
void RegisterComponents(ComponentRegistry& registry) {
    registry.Add<Camera>();
    registry.Add<Light>();
    registry.Add<Model>();
    registry.Add<Projector>();
    registry.Add<Scenery>();
    registry.Add<LayoutRect>();
    registry.Add<Canvas>();
    registry.Add<Image>();
    registry.Add<Label>();
    registry.Add<Button>();
    registry.Add<EventTrigger>();
    registry.Add<AlphaGroup>();
    registry.Add<LayoutGroup>();
    registry.Add<Clip>();
    registry.Add<ScrollView>();
    registry.Add<ModelView>();
    registry.Add<ClipPlayer>();
    registry.Add<Animator>();
    registry.Add<ParticleEmitter>();
    registry.Add<Trail>();
    registry.Add<BoxCollider>();
    registry.Add<NavSurface>();
    registry.Add<NavObstacle>();
}

}  // namespace engine
