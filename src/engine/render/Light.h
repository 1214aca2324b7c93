#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// How models are lit. The three colours add up, so a face that looks at the sky should get about white.
struct Lighting {
    Color direct{0.31f, 0.26f, 0.17f};
    Color sky{0.75f, 0.79f, 0.86f};     ///< The ambient light on faces that look up.
    Color ground{0.72f, 0.71f, 0.76f};  ///< And on those that look down.
};

/// The sun, which shines along its object's forward axis. The first active one counts.
class Light : public Component, public Lighting {
public:
    static void Describe(Fields<Light>& fields);

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
