#pragma once

#include "engine/core/Enum.h"
#include "engine/scene/SceneObject.h"

/// The layer of a window; later ones cover earlier ones.
NAMED_ENUM(WindowType, Normal, Modal, Coins, ModalUpCoins, Tips, System);

NAMED_ENUM(OpenAnimType, None, Position, Scale, Alpha, ScaleAndAlpha, Custom);

namespace MVArt {

/// How a window's template wants to be shown. A window whose template has none does not open, but for the toast,
/// which then opens with these defaults to tell why another cannot.
struct WindowInfo : engine::Component {
    bool mBlockCtrl = true;  ///< The camera cannot be moved while the window is open.
    WindowType windowType = WindowType::Normal;
    OpenAnimType openAnimType = OpenAnimType::None;
    OpenAnimType closeAnimType = OpenAnimType::None;
    float animTime = 0.3f;       ///< Unscaled seconds.
    engine::Vec3 defaultPos{0};  ///< Where a Position animation opens from and closes to.
    engine::Vec3 openPos{0};
    int group = 0;  ///< Windows of one group other than 0 exclude each other.
    /// What moves and scales, when that is not the whole window: a pop-up's backdrop must keep covering the screen.
    engine::Handle<engine::SceneObject> animTarget;

    static void Describe(engine::Fields<WindowInfo>& fields) {
        fields.Optional("mBlockCtrl", &WindowInfo::mBlockCtrl);
        fields.Optional("windowType", &WindowInfo::windowType);
        fields.Optional("openAnimType", &WindowInfo::openAnimType);
        fields.Optional("closeAnimType", &WindowInfo::closeAnimType);
        fields.Optional("animTime", &WindowInfo::animTime, engine::AtLeast(0));
        fields.Optional("defaultPos", &WindowInfo::defaultPos);
        fields.Optional("openPos", &WindowInfo::openPos);
        fields.Optional("group", &WindowInfo::group);
        fields.Optional("animTarget", &WindowInfo::animTarget);
    }
};

}  // namespace MVArt
