#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Pointer.h"

/// One pooled icon of a burst. It flies out in a random direction, then to the currency bar, and returns to the pool.
class FxCoinProxy : public engine::Component {
public:
    /// The sprite goes to the child "imgIcon", if there is one.
    void SetData(engine::Asset<engine::Sprite> sprite);
    /// Positions and radius are in world units.
    void Spawn(engine::Vec3 spawnPos, engine::Vec3 target, float radius, float size);
    /// Starts the flight to the bar. It does nothing until the icon has flown out.
    void Collect();
    void ClearData();
    void PointerEnter(const engine::PointerEvent&) { Collect(); }

private:
    static constexpr float speed = 5;  ///< World units a second, on the way to the bar.

    engine::Vec3 targetPos{0};
    engine::Tween tweener;
    bool canCollect = false;
};
