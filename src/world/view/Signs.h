#pragma once

#include <optional>
#include <span>

#include "engine/scene/SceneObject.h"
#include "framework/engine/CameraMgr.h"

namespace K417Hospital {

/// Shows a hint, panel or tutorial finger, turned to the camera, or hides it. One that the template lacks is skipped.
inline void ShowFacingCamera(engine::SceneObject* sign, bool shown = true) {
    if (!sign) return;
    sign->SetActive(shown);
    if (shown) Veltrix::CameraMgr::Instance().LookCamera(*sign);
}

/// Shows one of several variants and hides the rest. An index that names none of them hides them all.
inline void ShowOnly(std::span<const engine::Handle<engine::SceneObject>> variants, std::optional<int> index) {
    for (int i = 0; i < std::ssize(variants); ++i) variants[i]->SetActive(i == index);
}

}  // namespace K417Hospital
