/*
 * Fills a component registry with the types that make up the game world: windows and their art
 * classes, the factory view with its blocks and stations, the figures that walk through it, and a
 * few proxies. The one function keeps no state and hands Add nothing but the type, whose
 * definition comes from the includes above. A window and its art class are two separate types and
 * take a line each.
 */
#include "world/Components.h"

#include "world/agents/Cashier.h"
#include "world/agents/Costume.h"
#include "world/agents/Counter.h"
#include "world/agents/Customer.h"
#include "world/agents/Investor.h"
#include "world/leftovers/FxCashProxy.h"
#include "world/leftovers/HeroSelectWindow.h"
#include "world/leftovers/NewFloorWindow.h"
#include "world/leftovers/NewWorldWindow.h"
#include "world/leftovers/ResetFloorWindow.h"
#include "world/ui/EnterNewFactoryWindow.h"
#include "world/ui/FreeBoxWindow.h"
#include "world/ui/InvestorWindow.h"
#include "world/ui/MainWindow.h"
#include "world/ui/UpgradeValsWindow.h"
#include "world/view/BlockPanels.h"
#include "world/view/Door.h"
#include "world/view/Factory.h"
#include "world/view/FxEarnProxy.h"
#include "world/view/GameViewMgr.h"
#include "world/view/Producer.h"
#include "world/view/ProducerBlock.h"
#include "world/view/SeatTip.h"
#include "world/view/SpeechBubble.h"
#include "world/view/UserDrag.h"

void RegisterWorldComponents(engine::ComponentRegistry& registry) {
    registry.Add<K417Hospital::MainWindow>();
    registry.Add<MVArt::ZumMainArtWin>();
    registry.Add<MVArt::TimeBtnArtView>();
    registry.Add<MVArt::TimeProgressArtView>();
    registry.Add<K417Hospital::UpgradeValsWindow>();
    registry.Add<MVArt::ZumUpgradeValsArtWin>();
    registry.Add<MVArt::ZumUpgradeValsItemArtView>();
    registry.Add<K417Hospital::EnterNewFactoryWindow>();
    registry.Add<MVArt::ZumEnterNewFactoryArtWin>();
    registry.Add<K417Hospital::HintNewFactoryWindow>();
    registry.Add<MVArt::ZumHintNewFactoryArtWin>();
    registry.Add<K417Hospital::FreeBoxWindow>();
    registry.Add<K417Hospital::FreeBox>();
    registry.Add<MVArt::ZumFreeBoxArtWin>();
    registry.Add<K417Hospital::InvestorWindow>();
    // Sits outside MVArt, unlike the other Zum classes in this list, so it takes no namespace
    // prefix.
    registry.Add<ZumInvestorArtWin>();
    registry.Add<K417Hospital::GameViewMgr>();
    registry.Add<K417Hospital::UserDrag>();
    registry.Add<K417Hospital::Factory>();
    registry.Add<K417Hospital::ProducerBlock>();
    registry.Add<MVArt::ZumBlockLockArtView>();
    registry.Add<MVArt::ZumBlockUnlockArtView>();
    registry.Add<K417Hospital::SpeechBubble>();
    registry.Add<K417Hospital::Producer>();
    registry.Add<K417Hospital::Door>();
    registry.Add<K417Hospital::SeatTip>();
    registry.Add<K417Hospital::Counter>();
    // Walker, the base that Customer and Cashier share, has no line here: its GetMoveSpeed is pure
    // virtual, so no object of it can exist on its own. Its fields reach both types through
    // Include<Walker>() in their Describe.
    registry.Add<K417Hospital::Customer>();
    registry.Add<K417Hospital::Cashier>();
    registry.Add<K417Hospital::Investor>();
    // The nested Costume::Piece is a plain struct with its own Describe, not a component, so it
    // has no line.
    registry.Add<K417Hospital::Costume>();
    registry.Add<FxEarnProxy>();
    registry.Add<FxCashProxy>();
    registry.Add<MVArt::ModelShowArtView>();
    registry.Add<HeroSelectWindow>();
    registry.Add<MVArt::HeroSelectArtWin>();
    registry.Add<NewFloorWindow>();
    registry.Add<MVArt::NewFloorArtWin>();
    registry.Add<NewFloorGetMoreWindow>();
    registry.Add<MVArt::NewFloorGetMoreArtWin>();
    registry.Add<NewWorldWindow>();
    registry.Add<MVArt::NewWorldArtWin>();
    registry.Add<ResetFloorWindow>();
    registry.Add<MVArt::ResetFloorArtWin>();
}
