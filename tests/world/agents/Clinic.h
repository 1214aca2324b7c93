#pragma once

#include <functional>

#include "support/Game.h"
#include "world/model/FactoryDataMgr.h"
#include "world/view/Factory.h"
#include "world/view/GameViewMgr.h"

/// The whole game, with short cuts into the world that it shows.
class WorldGame : public Game {
public:
    using Game::Game;

    K417Hospital::Factory& View() const { return *K417Hospital::GameViewMgr::Instance().mCurFacView; }
    K417Hospital::FactoryInfo& Model() const { return K417Hospital::FactoryDataMgr::Instance().CurFactoryInfo(); }
    double Coins() const { return CoinMgr::Instance().mCoin(); }

    /// Those that are active anywhere in the scene.
    template <class T>
    std::vector<T*> All() const {
        return engine::Scene::Current().Root().GetAllInChildren<T>();
    }

    template <class T>
    T& First() const {
        return *All<T>().at(0);
    }

    /// Runs frames until `done`, and gives the game time that took. Throws when it takes over `limit`.
    double Until(const std::function<bool()>& done, playtest::Duration limit = 120s);

    /// Until some agent is in that state.
    template <class T, class State>
    T& UntilIn(State state) {
        T* found = nullptr;
        Until([&] {
            for (T* agent : All<T>()) {
                if (agent->RecordedState() == state) found = agent;
            }
            return found != nullptr;
        });
        return *found;
    }

    /// Opens a department and its first station, for free.
    void OpenDepartment(K417Hospital::ProducerType type);
    void Add(K417Hospital::RobotType type, int count = 1);
    /// Finishes this world, and enters the next within the call.
    void MoveOn();
};

/// Two plain worlds on one template, each with all six departments and a top level of 12, and people with no looks.
/// No ad loads unless `withAds`.
GameSetup Clinic(engine::PrefMap save = {}, bool withAds = false);
