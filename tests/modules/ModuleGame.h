#pragma once

#include <algorithm>
#include <string>
#include <utility>

#include "framework/EventManager.h"
#include "shell/CoinMgr.h"
#include "support/Game.h"
#include "world/model/FactoryMgr.h"

/// A table for `GameSetup::files`, written with '|' between its cells and the column names first.
inline std::pair<std::string, std::string> Table(const std::string& name, std::string text) {
    std::ranges::replace(text, '|', '\t');
    return {"refdata/" + name + ".tsv", "A test's table\n" + text};
}

/// Stands in for the world's income for the rest of the run.
struct FixedIncome final : IModeIncome {
    explicit FixedIncome(double coins) : perSec(coins) { FactoryMgr::Instance().RegIncome(*this); }
    double IncomeBasePerSec() const override { return perSec; }

    double perSec;
};

template <class Event>
void Post(const Event& event, int times = 1) {
    for (int i = 0; i < times; ++i) Veltrix::EventManager::Broadcast(event);
}

inline CoinMgr& Money() {
    return CoinMgr::Instance();
}

inline void OpenAndSettle(Game& game, std::string_view window) {
    game.Open(window);
    game.Wait(0.3s);
}

constexpr auto kAdLoad = 2s;
constexpr auto kAdLength = 5.5s;
