#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace engine {
class Image;
class Label;
struct Sprite;
}  // namespace engine

class IFlyTxtChild {
public:
    virtual void ClearData() = 0;

protected:
    ~IFlyTxtChild() = default;
};

/// Keeps track of floating texts, and clears those that are left before it goes.
class IFlyTxtParent {
public:
    virtual void HideEarn(IFlyTxtChild& text) = 0;

protected:
    ~IFlyTxtParent() = default;
};

NAMED_ENUM(FxEarnType, Default, Gold, Silver, Damage, HP);

/// An amount that floats in the world for two seconds. It is pooled, and any rise or fade is its template's own.
class FxEarnProxy : public engine::Component, public IFlyTxtChild {
public:
    static void Describe(engine::Fields<FxEarnProxy>& fields);

    void SetData(double gain, IFlyTxtParent* parent);
    void SetData(double gain, IFlyTxtParent* parent, FxEarnType type, bool showDecimal);
    void ClearData() override;

    std::string mPreStr = "+";
    engine::Handle<engine::Image> mImg;
    engine::Handle<engine::Label> txtEarn;

private:
    void Awake() override;

    void Fill(double gain, FxEarnType type, bool showDecimal);
    void ShowIcon(const engine::Asset<engine::Sprite>& sprite);
    engine::Routine ClearLater();

    IFlyTxtParent* OnClear = nullptr;
    engine::RoutineHandle mRoutine;
};
