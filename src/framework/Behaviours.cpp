/*
 * Runs one-time setup behind a flag, and switches an object on or off along with its shown state.
 */
#include "framework/Behaviours.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"

void InitBehaviour::CallInit() {
    // The flag is set before `OnInit`, so a call from inside it does nothing.
    if (!std::exchange(mInitialised, true)) OnInit();
}

void LifeCycleBehaviour::Show() {
    if (mShown) {
        engine::Log::Warning("LifeCycleBehaviour {} Show Again", Object().Name());
        return;
    }
    Object().SetActive(true);
    mShown = true;
    OnShow();
}

void LifeCycleBehaviour::Hide() {
    Object().SetActive(false);
    mShown = false;
    OnHide();
}
