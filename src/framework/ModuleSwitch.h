#pragma once

#include "engine/core/Runtime.h"

/// Gives a manager its switch, which starts off in every run. The launcher creates an optional manager only when its
/// switch is on, and a manager's `Init` ends by turning it on.
template <class Manager>
class ModuleSwitch {
public:
    static bool& IsEnabled() { return engine::RunLocal<State>().on; }

private:
    struct State {
        bool on = false;
    };
};
