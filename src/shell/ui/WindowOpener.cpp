#include "shell/ui/WindowOpener.h"

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "shell/ui/WindowMgr.h"

using namespace engine;

void WindowOpener::Awake() {
    Object().Require<Button>().OnClick.Add(this, &WindowOpener::Open);
}

void WindowOpener::Open() const {
    if (!WindowMgr::Instance().OpenWindow(mWindow)) Log::Error("{}: {} is no window", Object().Path(), mWindow);
}
