/*
 * Adds the shell's component types to the engine's registry in one call, from the data manager and
 * the launch components to the windows and the art sets that go with them.
 */
#include "shell/Components.h"

#include "shell/DataMgr.h"
#include "shell/launch/Demo.h"
#include "shell/launch/GameLaunch.h"
#include "shell/ui/ArtViews.h"
#include "shell/ui/CoinWindow.h"
#include "shell/ui/FlashTxtWindow.h"
#include "shell/ui/FxCoinProxy.h"
#include "shell/ui/HintWindow.h"
#include "shell/ui/LanguagesWindow.h"
#include "shell/ui/ListView.h"
#include "shell/ui/LoadingWindow.h"
#include "shell/ui/MVButton.h"
#include "shell/ui/MsgTipWindow.h"
#include "shell/ui/OtherArtSets.h"
#include "shell/ui/SettingsWindow.h"
#include "shell/ui/UIRootTwoD.h"
#include "shell/ui/VirtualJoystickWindow.h"
#include "shell/ui/WindowOpener.h"

// Each `Add` names the type itself, so a new component needs a line here and its header among the
// includes. A window and its art set are separate types and take a line each, as `HintWindow` and
// `MVArt::HintArtWin` do.
void RegisterShellComponents(engine::ComponentRegistry& registry) {
    registry.Add<DataMgr>();
    registry.Add<Demo>();
    registry.Add<K417Hospital::GameLaunch>();
    registry.Add<UIRootTwoD>();
    registry.Add<WindowOpener>();
    registry.Add<MVArt::WindowInfo>();
    registry.Add<MVArt::MVButton>();
    registry.Add<MVArt::BaseArtWin>();
    registry.Add<MVArt::BaseArtView>();
    registry.Add<MVArt::RecycleListArtView>();
    registry.Add<MVArt::RecycleGridArtView>();
    registry.Add<MVFramework::UI::CoinWindow>();
    registry.Add<MVArt::CoinArtWin>();
    registry.Add<FxCoinProxy>();
    registry.Add<FlashTxtWindow>();
    registry.Add<MVArt::FlashTxtArtWin>();
    registry.Add<HintWindow>();
    registry.Add<MVArt::HintArtWin>();
    registry.Add<LanguagesWindow>();
    registry.Add<MVArt::LanguagesArtWin>();
    registry.Add<LoadingWindow>();
    registry.Add<MVArt::LoadingArtWin>();
    registry.Add<MsgTipWindow>();
    registry.Add<MVArt::MsgTipArtWin>();
    registry.Add<SettingsWindow>();
    registry.Add<MVArt::SettingsArtWin>();
    registry.Add<ListView>();
    registry.Add<VirtualJoystickWindow>();
    // Gets the same registry, so what it adds joins the types listed above.
    MVArt::RegisterOtherArtSets(registry);
}
