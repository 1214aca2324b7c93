#include "world/Components.h"

#include "world/ui/EnterNewFactoryWindow.h"
#include "world/ui/FreeBoxWindow.h"
#include "world/ui/MainWindow.h"
#include "world/ui/UpgradeValsWindow.h"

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
}
