#pragma once

#include <functional>
#include <map>

#include "engine/core/Runtime.h"

namespace services {

/// Delivers the stand-ins' answers at the start of a later frame. The outside does not follow the game's time scale,
/// so delays are real seconds.
class Replies : public engine::System {
public:
    Replies() : System(engine::Phase::Services) {}

    static void After(double seconds, std::function<void()> reply);
    static void NextFrame(std::function<void()> reply) { After(0, std::move(reply)); }

private:
    void Tick() override;

    std::multimap<double, std::function<void()>> mByDueTime;
};

}  // namespace services
