#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "desktop/Image.h"
#include "engine/core/Runtime.h"

namespace desktop {

/// Starts a run for a picture of that many pixels.
using RunStarter = std::function<std::unique_ptr<engine::Runtime>(engine::IVec2 screen)>;

/// How a run in a window ended.
struct Ending {
    bool saved = true;  ///< False when what was played could not be saved as the run ended.
    int signal = 0;     ///< SIGHUP or SIGQUIT, when one of them ended it.
};

/// Opens a window and plays a run in it, until the window is closed or the process gets SIGINT or SIGTERM, which quit
/// as the window's closing does, or SIGHUP or SIGQUIT. Each saves first, and so does the display going away, which
/// ends the process with `kDisplayLost`. Out of focus the run is suspended. Throws with one line when there is no
/// display, before the run starts. `icon` is a sprite of the run's content.
Ending Play(const std::string& title, std::string_view icon, const RunStarter& start);

/// The window's picture from the sprite `icon` of the run's content. None when the sprite cannot be drawn, which is
/// logged: the window then goes without one.
std::optional<Image> WindowIcon(std::string_view icon);

}  // namespace desktop
