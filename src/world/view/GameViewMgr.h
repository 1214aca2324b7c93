#pragma once

#include <optional>
#include <string>

#include "framework/CountDown.h"
#include "framework/Singleton.h"

namespace K417Hospital {

class Factory;
class FactoryInfo;

/// Keeps the view of the current world, and tells it what happens in the model. The children of its object are the
/// worlds' slots, in table order: each holds a view placed in the scene, or takes one from the pool.
class GameViewMgr : public MVSingletonComponent<GameViewMgr> {
public:
    void Init();
    void LogicUpdate();

    void InitFactory();
    /// Null when the world has no slot or no template, which is logged.
    Factory* CreateView(FactoryInfo& info);
    Factory* GetAndCreateFactory(const FactoryInfo& info);
    /// Why the world's view could not be built, naming the file at fault; nothing when it can.
    std::optional<std::string> WhyNotShown(const FactoryInfo& info);
    void OnFactoryChange();
    /// Tears the live view down and builds the current world's.
    void OnUnlockAllView();

    engine::Handle<Factory> mCurFacView;  ///< Empty until start-up has finished.
    /// A half-second beat, on which the view has nothing to refresh.
    std::optional<Veltrix::CountDown> mCountDown;

private:
    void RefreshByFixed() {}

    template <class Event, class Action>
    void Route(Action action);
};

}  // namespace K417Hospital
