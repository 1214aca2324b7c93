#include "shell/ui/WindowOpener.h"

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "shell/ui/WindowMgr.h"

using namespace engine;

void WindowOpener::Awake() {
    Object().Require<Button>().OnClick.Add(this, &WindowOpener::Open);
}

void WindowOpener::Open() const {
    if (WindowMgr::Instance().OpenWindow(mWindow)) return;
    Log::ErrorOnce(fmt::format("{}: {} opens {}, which is no window", WindowMgr::Instance().FileOf(Object()),
                               Object().Path(), mWindow));
}
