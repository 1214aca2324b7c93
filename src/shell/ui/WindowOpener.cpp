#include "shell/ui/WindowOpener.h"

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "shell/ui/WindowMgr.h"

using namespace engine;

void WindowOpener::Awake() {
    // Without its button, as where the button's include was left out, it opens nothing and costs nothing more.
    if (auto* button = Object().Get<Button>()) button->OnClick.Add(this, &WindowOpener::Open);
}

/// Told once the window that holds it is known, for its file.
void WindowOpener::Start() {
    if (Object().Get<Button>()) return;
    Log::ErrorOnce(fmt::format("{}: {} has no Button to open {} with", WindowMgr::Instance().FileOf(Object()),
                               Object().Path(), mWindow));
}

void WindowOpener::Open() const {
    if (WindowMgr::Instance().OpenWindow(mWindow)) return;
    Log::ErrorOnce(fmt::format("{}: {} opens {}, which is no window", WindowMgr::Instance().FileOf(Object()),
                               Object().Path(), mWindow));
}
