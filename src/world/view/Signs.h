#pragma once

#include "engine/scene/SceneObject.h"
#include "framework/engine/CameraMgr.h"

namespace K417Hospital {

/// Shows a hint, panel or tutorial finger, turned to the camera, or hides it. One that the template lacks is skipped.
inline void ShowFacingCamera(engine::SceneObject* sign, bool shown = true) {
    if (!sign) return;
    sign->SetActive(shown);
    if (shown) Veltrix::CameraMgr::Instance().LookCamera(*sign);
}

}  // namespace K417Hospital
